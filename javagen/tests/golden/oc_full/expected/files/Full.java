
/* jomba : JAVA CODE OF AUTOMATON: Full */

// ======================
// FullAction definition
// ======================

abstract class FullAction {

   abstract int  runAction(Full mFull);
}
// Predefined actions
class FullAction_1 extends FullAction {
   public int  runAction(Full mFull) {
   int res = -1;
   if (false == true) {
   res = OcMachine.TRUETEST;
   } else {
   res = OcMachine.FALSETEST;
   }
   return res;
   }
}

// Present signal actions
class FullAction_2 extends FullAction {
   public int  runAction(Full mFull) {
   int res = -1;
   if (mFull.IBool_0 == true) {
   res = OcMachine.TRUETEST;
   } else {
   res = OcMachine.FALSETEST;
   }
   return res;
   }
}
class FullAction_3 extends FullAction {
   public int  runAction(Full mFull) {
   int res = -1;
   if (mFull.IOBool_4 == true) {
   res = OcMachine.TRUETEST;
   } else {
   res = OcMachine.FALSETEST;
   }
   return res;
   }
}
class FullAction_4 extends FullAction {
   public int  runAction(Full mFull) {
   int res = -1;
   if (mFull.RBool_9 == true) {
   res = OcMachine.TRUETEST;
   } else {
   res = OcMachine.FALSETEST;
   }
   return res;
   }
}

// Output actions
class FullAction_5 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.getInterface().outO();
   return OcMachine.ACTION;
   }
}
class FullAction_6 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.getInterface().outV(mFull.VVal_3);
   return OcMachine.ACTION;
   }
}
class FullAction_7 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.getInterface().outS(mFull.SVal_11);
   return OcMachine.ACTION;
   }
}
class FullAction_8 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.getInterface().outP(mFull.PVal_12);
   return OcMachine.ACTION;
   }
}
class FullAction_9 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.getInterface().outM(mFull.MVal_7);
   return OcMachine.ACTION;
   }
}

// Assignment actions
class FullAction_10 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.VVal_3 = (mFull.NVal_2 + (2 * mFull.k_17));
   return OcMachine.ACTION;
   }
}
class FullAction_11 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.obj_16 = mFull.Origin;
   return OcMachine.ACTION;
   }
}
class FullAction_12 extends FullAction {
   public int  runAction(Full mFull) {
   if (mFull.MBool_8 == true) {
   mFull.MVal_7 = mFull.MVal_7 + mFull.exprSensorT();
   } else {mFull.MVal_7 = mFull.exprSensorT();
   }
   mFull.MBool_8 = true;
   return OcMachine.ACTION;
   }
}
class FullAction_13 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.k_17 = ((true == mFull.IBool_0) ? -(mFull.k_17) : (mFull.k_17 % 3));
   return OcMachine.ACTION;
   }
}
class FullAction_14 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.ratio_14 = (mFull.ratio_14 / mFull.ratio_14);
   return OcMachine.ACTION;
   }
}
class FullAction_15 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.big_15 = (mFull.big_15 - mFull.big_15);
   return OcMachine.ACTION;
   }
}
class FullAction_16 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.SVal_11 = "x\\y";
   return OcMachine.ACTION;
   }
}
class FullAction_17 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.k_17 = mFull.getInterface().scale(mFull.k_17);
   return OcMachine.ACTION;
   }
}
class FullAction_18 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.IBool_0 = false;
   return OcMachine.ACTION;
   }
}

// Procedure call actions
class FullAction_19 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.getInterface().bump(mFull.k_17, 1);
   return OcMachine.ACTION;
   }
}

// Condition actions
class FullAction_20 extends FullAction {
   public int  runAction(Full mFull) {
   int res = -1;
   if ((mFull.NVal_2 > mFull.Limit) == true) {
   res = OcMachine.TRUETEST;
   } else {
   res = OcMachine.FALSETEST;
   }
   return res;
   }
}
class FullAction_21 extends FullAction {
   public int  runAction(Full mFull) {
   int res = -1;
   if (mFull.getInterface().same(mFull.obj_16, mFull.obj_16) == true) {
   res = OcMachine.TRUETEST;
   } else {
   res = OcMachine.FALSETEST;
   }
   return res;
   }
}
class FullAction_22 extends FullAction {
   public int  runAction(Full mFull) {
   int res = -1;
   if (((mFull.IBool_0 && mFull.NBool_1) || !(mFull.IOBool_4)) == true) {
   res = OcMachine.TRUETEST;
   } else {
   res = OcMachine.FALSETEST;
   }
   return res;
   }
}
class FullAction_23 extends FullAction {
   public int  runAction(Full mFull) {
   int res = -1;
   if (java.util.Objects.equals(mFull.SVal_11, mFull.SVal_11) == true) {
   res = OcMachine.TRUETEST;
   } else {
   res = OcMachine.FALSETEST;
   }
   return res;
   }
}

// Decrement actions
class FullAction_24 extends FullAction {
   public int  runAction(Full mFull) {
   int res = -1;
   if (--mFull.V13Counter <= 0 == true) {
   res = OcMachine.TRUETEST;
   } else {
   res = OcMachine.FALSETEST;
   }
   return res;
   }
}

// Start task actions
class FullAction_25 extends FullAction {
   public int  runAction(Full mFull) {
   ((FullExecStatusR)(mFull.getExecStatus(0))).Work_0 = mFull.k_17;
   ((FullExecStatusR)(mFull.getExecStatus(0))).Work_1 = mFull.obj_16;
   mFull.getExecStatus(0).Start = 1;
   mFull.getExecStatus(0).Active = 1;
   ((FullExecStatusR)(mFull.getExecStatus(0))).startExec(mFull);
   return OcMachine.ACTION;
   }
}
class FullAction_26 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.getExecStatus(1).Start = 1;
   mFull.getExecStatus(1).Active = 1;
   ((FullExecStatusQ)(mFull.getExecStatus(1))).startExec(mFull);
   return OcMachine.ACTION;
   }
}

// Kill task actions
class FullAction_27 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.getExecStatus(0).Kill = 1;
   return OcMachine.ACTION;
   }
}

// Suspend task actions
class FullAction_28 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.getExecStatus(1).Active = 1;
   mFull.getExecStatus(1).Suspended = 1;
   return OcMachine.ACTION;
   }
}

// Activate task actions
class FullAction_29 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.getExecStatus(1).Active = 1;
   return OcMachine.ACTION;
   }
}

// Return task actions
class FullAction_30 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.k_17 = ((FullExecStatusR)(mFull.getExecStatus(0))).Work_0;
   mFull.obj_16 = ((FullExecStatusR)(mFull.getExecStatus(0))).Work_1;
   return OcMachine.ACTION;
   }
}
class FullAction_31 extends FullAction {
   public int  runAction(Full mFull) {
   return OcMachine.ACTION;
   }
}

// Composed actions
class FullAction_32 extends FullAction {
   public int  runAction(Full mFull) {
   mFull.callAction(5);
   mFull.getInterface().outV(mFull.VVal_3);
   mFull.k_17 = (mFull.k_17 + 1);
   return OcMachine.ACTION;
   }
}

// ======================
// OcState definition
// ======================


class FullOcState_0 extends OcState {
   int [] StateCode_0 =  {
   2, 25, 5 ,6 ,7 ,10 ,19 ,11 ,12 ,25 ,27 ,28 ,29 ,30 ,13 ,14 ,15 ,16 ,
   8 ,26 ,31 ,9 ,17 ,32 ,0, 1, 3, 3, 0, 0, 20, 24, 24, 20, 21, 16, 
   22, 12, 23, 8, 4, 4, 18 ,0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 
   1, 0, 0
   };

   public int [] getStateCode() {
   return StateCode_0;
   }
}
class FullOcState_1 extends OcState {
   int [] StateCode_1 =  {
   2, 3, 1, 4, 5 ,0, 1, 6 ,0, 0
   };

   public int [] getStateCode() {
   return StateCode_1;
   }
}
// ======================
// Full class definition
// ======================

public class Full extends  OcMachine {
// ---------------------
// Full fields declaration
// ---------------------
   private int CurrentState;
   private int InitialState;
   private static OcState[] Automaton;
   private static FullAction[] ActionArray;
   private FullInterface Interface;
   private ExecStatus[] ExecStatusArray;

// ---------------------
// Full methods definition
// ---------------------
   public OcState getCurrentState() { 
   return Automaton[CurrentState];
   }
   public void setCurrentState(int i) { 
   CurrentState=i;
   }

   public int callAction(int actionref) { 
   return ActionArray[actionref].runAction(this);
   }
   public ExecStatus getExecStatus(int i) { 
   return ExecStatusArray[i];
   }
   public FullInterface getInterface() { 
   return Interface;
   }
   public void reset() { 
   CurrentState = InitialState;
   resetInput();
   }
   public void resetInput() { 
   IBool_0 = false;
   NBool_1 = false;
   IOBool_4 = false;
   MBool_8 = false;
   RBool_9 = false;
   QBool_10 = false;
   }
   public void resetExec() { 
   if (ExecStatusArray == null) {
   return;
   }
   for (int i=0; i<ExecStatusArray.length; i++) {
   ExecStatusArray[i].resetExecStatus();
   }
   }


// ---------------------
// Full Constants definition 
// ---------------------
public int Limit;
public Obj Origin;

// ---------------------
// Full Variables definition 
// ---------------------
protected boolean    IBool_0 = false;
protected boolean    NBool_1 = false;
protected int    NVal_2 = 0;
protected int    VVal_3 = 0;
protected boolean    IOBool_4 = false;
protected int    TVal_5 = 0;
protected boolean    TBool_6 = false;
protected int    MVal_7 = 0;
protected boolean    MBool_8 = false;
protected boolean    RBool_9 = false;
protected boolean    QBool_10 = false;
protected String    SVal_11 = new String();
protected Obj    PVal_12 = new Obj();
protected int    V13Counter = 0;
protected float    ratio_14 = 0;
protected double    big_15 = 0;
protected Obj    obj_16 = new Obj();
protected int    k_17 = 0;

// ---------------------
// Full input and sensor functions
// ---------------------
   public void  inputI() {
   IBool_0 = true;
   }

   public void  inputN(int val) {
   NBool_1 = true;
   NVal_2 = val;
   }

   public void  inputIO() {
   IOBool_4 = true;
   }

   public int exprSensorT() {
   if ( TBool_6 == false) {
   TBool_6 = false;
   TVal_5 = getInterface().sensorT();
   }
   return TVal_5;
   }

   public void  inputR() {
   RBool_9 = true;
   }

   public void  inputQ() {
   QBool_10 = true;
   }

// ---------------------
// class constructor
// ---------------------

public Full() {
   InitialState = 0;
   CurrentState = InitialState;
   ActionArray = new FullAction[33];
   Automaton = new OcState[2];
   Interface = new FullInterface();
   ExecStatusArray = new ExecStatus[2];
   Full mFull = this;
   VVal_3 = 1;
   SVal_11 = "p\"q\\r";
   V13Counter = 3;
   ratio_14 = (float)1.5;
   big_15 = -2.5e3;
   k_17 = (mFull.Limit + 1);

   // Automaton definition
   Automaton[0] = new FullOcState_0();
   Automaton[1] = new FullOcState_1();

   // Action array initialisation
   ActionArray[0] = null;
   ActionArray[1] = new FullAction_1();
   ActionArray[2] = new FullAction_2();
   ActionArray[3] = new FullAction_3();
   ActionArray[4] = new FullAction_4();
   ActionArray[5] = new FullAction_5();
   ActionArray[6] = new FullAction_6();
   ActionArray[7] = new FullAction_7();
   ActionArray[8] = new FullAction_8();
   ActionArray[9] = new FullAction_9();
   ActionArray[10] = new FullAction_10();
   ActionArray[11] = new FullAction_11();
   ActionArray[12] = new FullAction_12();
   ActionArray[13] = new FullAction_13();
   ActionArray[14] = new FullAction_14();
   ActionArray[15] = new FullAction_15();
   ActionArray[16] = new FullAction_16();
   ActionArray[17] = new FullAction_17();
   ActionArray[18] = new FullAction_18();
   ActionArray[19] = new FullAction_19();
   ActionArray[20] = new FullAction_20();
   ActionArray[21] = new FullAction_21();
   ActionArray[22] = new FullAction_22();
   ActionArray[23] = new FullAction_23();
   ActionArray[24] = new FullAction_24();
   ActionArray[25] = new FullAction_25();
   ActionArray[26] = new FullAction_26();
   ActionArray[27] = new FullAction_27();
   ActionArray[28] = new FullAction_28();
   ActionArray[29] = new FullAction_29();
   ActionArray[30] = new FullAction_30();
   ActionArray[31] = new FullAction_31();
   ActionArray[32] = new FullAction_32();

   // Exec status array initialisation
   ExecStatusArray[0] = new FullExecStatusR();
   ExecStatusArray[1] = new FullExecStatusQ();

   }
}