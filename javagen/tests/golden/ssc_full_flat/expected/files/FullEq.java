
/* jomba : JAVA CODE OF SORTED EQUATIONS: FullEq */

// ======================
// FullEqAction definition
// ======================

abstract class FullEqAction {

   abstract boolean  runAction(FullEq mFullEq);
}
// Predefined actions
class FullEqAction_1 extends FullEqAction {
   public boolean  runAction(FullEq mFullEq) {
   return false;
   }
}

// Present signal actions
class FullEqAction_2 extends FullEqAction {
   public boolean  runAction(FullEq mFullEq) {
   return mFullEq.ABool_0;
   }
}

// Output actions
class FullEqAction_3 extends FullEqAction {
   public boolean  runAction(FullEq mFullEq) {
   mFullEq.getInterface().outO(mFullEq.OVal_3);
   return false;
   }
}

// Assignment actions
class FullEqAction_4 extends FullEqAction {
   public boolean  runAction(FullEq mFullEq) {
   mFullEq.OVal_3 = (mFullEq.OVal_3 + mFullEq.NVal_2);
   return false;
   }
}
class FullEqAction_5 extends FullEqAction {
   public boolean  runAction(FullEq mFullEq) {
   if (mFullEq.MBool_5 == true) {
   mFullEq.MVal_4 = mFullEq.MVal_4 + mFullEq.NVal_2;
   } else {mFullEq.MVal_4 = mFullEq.NVal_2;
   }
   mFullEq.MBool_5 = true;
   return false;
   }
}

// Condition actions
class FullEqAction_6 extends FullEqAction {
   public boolean  runAction(FullEq mFullEq) {
   return (mFullEq.NVal_2 < 5);
   }
}

// Decrement actions
class FullEqAction_7 extends FullEqAction {
   public boolean  runAction(FullEq mFullEq) {
   return (--mFullEq.V7Counter <= 0);
   }
}

// Start task actions
class FullEqAction_8 extends FullEqAction {
   public boolean  runAction(FullEq mFullEq) {
   ((FullEqExecStatusR)(mFullEq.getExecStatus(0))).Job_0 = mFullEq.OVal_3;
   mFullEq.getExecStatus(0).Start = 1;
   mFullEq.getExecStatus(0).Active = 1;
   ((FullEqExecStatusR)(mFullEq.getExecStatus(0))).startExec(mFullEq);
   return false;
   }
}

// Kill task actions
class FullEqAction_9 extends FullEqAction {
   public boolean  runAction(FullEq mFullEq) {
   mFullEq.getExecStatus(0).Kill = 1;
   return false;
   }
}

// Return task actions
class FullEqAction_10 extends FullEqAction {
   public boolean  runAction(FullEq mFullEq) {
   mFullEq.OVal_3 = ((FullEqExecStatusR)(mFullEq.getExecStatus(0))).Job_0;
   return false;
   }
}

// Reset actions
class FullEqAction_11 extends FullEqAction {
   public boolean  runAction(FullEq mFullEq) {
mFullEq.V7Counter = 2;
   return false;
   }
}

// Composed actions
class FullEqAction_12 extends FullEqAction {
   public boolean  runAction(FullEq mFullEq) {
   mFullEq.callAction(3);
   mFullEq.getInterface().outM(mFullEq.MVal_4);
   return false;
   }
}
class FullEqAction_13 extends FullEqAction {
   public boolean  runAction(FullEq mFullEq) {
   mFullEq.getExecStatus(0).Active = 1;
   mFullEq.getExecStatus(0).Suspended = 1;
   mFullEq.getExecStatus(0).Active = 1;
   return false;
   }
}

// ======================
// FullEq class definition
// ======================

public class FullEq {
// ---------------------
// FullEq fields declaration
// ---------------------
   private static FullEqAction[] ActionArray;
   private FullEqInterface Interface;
   private ExecStatus[] ExecStatusArray;
   private FullEqEquations Equations;


// ---------------------
// FullEq methods definition
// ---------------------
   public boolean callAction(int actionref) { 
   return ActionArray[actionref].runAction(this);
   }
   public ExecStatus getExecStatus(int i) { 
   return ExecStatusArray[i];
   }
   public FullEqInterface getInterface() { 
   return Interface;
   }
   public void reset() { 
   R0 = true;
   R1 = false;
   resetInput();
   }
   public void  resetWires() {
   W0 = false;
   W1 = false;
   W2 = false;
}
   public void resetInput() { 
   ABool_0 = false;
   NBool_1 = false;
   MBool_5 = false;
   RBool_6 = false;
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
// FullEq Constants definition 
// ---------------------

// ---------------------
// FullEq Variables definition 
// ---------------------
protected boolean    ABool_0 = false;
protected boolean    NBool_1 = false;
protected int    NVal_2 = 0;
protected int    OVal_3 = 0;
protected int    MVal_4 = 0;
protected boolean    MBool_5 = false;
protected boolean    RBool_6 = false;
protected int    V7Counter = 0;

// ---------------------
// FullEq Register variables definition 
// ---------------------
protected boolean     R0 = true;
protected boolean     R1 = false;

// ---------------------
// FullEq Wires variables definition 
// ---------------------
   protected boolean  W0;
   protected boolean  W1;
   protected boolean  W2;

// ---------------------
// FullEq input and sensor functions
// ---------------------
   public void  inputA() {
   ABool_0 = true;
   }

   public void  inputN(int val) {
   NBool_1 = true;
   NVal_2 = val;
   }

   public void  inputR() {
   RBool_6 = true;
   }

// ---------------------
// class constructor
// ---------------------

public FullEq() {
   ActionArray = new FullEqAction[14];
   Equations = new FullEqEquations();
   Interface = new FullEqInterface();
   ExecStatusArray = new ExecStatus[1];
   FullEq mFullEq = this;
   OVal_3 = 0;
   V7Counter = 2;

   // Action array initialisation
   ActionArray[0] = null;
   ActionArray[1] = new FullEqAction_1();
   ActionArray[2] = new FullEqAction_2();
   ActionArray[3] = new FullEqAction_3();
   ActionArray[4] = new FullEqAction_4();
   ActionArray[5] = new FullEqAction_5();
   ActionArray[6] = new FullEqAction_6();
   ActionArray[7] = new FullEqAction_7();
   ActionArray[8] = new FullEqAction_8();
   ActionArray[9] = new FullEqAction_9();
   ActionArray[10] = new FullEqAction_10();
   ActionArray[11] = new FullEqAction_11();
   ActionArray[12] = new FullEqAction_12();
   ActionArray[13] = new FullEqAction_13();

   // Exec status array initialisation
   ExecStatusArray[0] = new FullEqExecStatusR();

   }
// ---------------------
// class run method
// ---------------------

public boolean  run() {
   boolean  returnedvalue;
   resetExec();
   returnedvalue = Equations.runEquations(this);
   resetInput();
   return returnedvalue;
   }
}

class FullEqEquations {
// ---------------------
// Constructor
// ---------------------
   FullEqEquations(){ }
// ---------------------
// runEquations method
// ---------------------
   public boolean  runEquations(FullEq mFullEq) {
   mFullEq.resetWires();
   mFullEq.W0 = mFullEq.callAction(2);
   mFullEq.W1 = (mFullEq.callAction(6) || !(mFullEq.W0));
   if (mFullEq.W1) {mFullEq.callAction(4);}
   if (mFullEq.W0) {mFullEq.callAction(5);}
   mFullEq.W2 = ((mFullEq.W1 && mFullEq.callAction(7)) && true);
   if (mFullEq.W2) {mFullEq.callAction(12);}
   if (!(mFullEq.W2)) {mFullEq.callAction(11);}
   mFullEq.R0 = !(mFullEq.R0);
   mFullEq.R1 = (mFullEq.W1 && mFullEq.W0);
   return mFullEq.R1;
   }
}