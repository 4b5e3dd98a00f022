
/* jomba : JAVA CODE OF AUTOMATON: Tiny */

// ======================
// TinyAction definition
// ======================

abstract class TinyAction {

   abstract int  runAction(Tiny mTiny);
}
// Predefined actions
class TinyAction_1 extends TinyAction {
   public int  runAction(Tiny mTiny) {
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
class TinyAction_2 extends TinyAction {
   public int  runAction(Tiny mTiny) {
   int res = -1;
   if (mTiny.IBool_0 == true) {
   res = OcMachine.TRUETEST;
   } else {
   res = OcMachine.FALSETEST;
   }
   return res;
   }
}

// Output actions
class TinyAction_3 extends TinyAction {
   public int  runAction(Tiny mTiny) {
   mTiny.getInterface().outO();
   return OcMachine.ACTION;
   }
}

// ======================
// OcState definition
// ======================


class TinyOcState_0 extends OcState {
   int [] StateCode_0 =  {
   2, 4, 3 ,0, 1, 0, 0
   };

   public int [] getStateCode() {
   return StateCode_0;
   }
}
class TinyOcState_1 extends OcState {
   int [] StateCode_1 =  {
   0, 0
   };

   public int [] getStateCode() {
   return StateCode_1;
   }
}
// ======================
// Tiny class definition
// ======================

public class Tiny extends  OcMachine {
// ---------------------
// Tiny fields declaration
// ---------------------
   private int CurrentState;
   private int InitialState;
   private static OcState[] Automaton;
   private static TinyAction[] ActionArray;
   private TinyInterface Interface;
   private ExecStatus[] ExecStatusArray;

// ---------------------
// Tiny methods definition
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
   public TinyInterface getInterface() { 
   return Interface;
   }
   public void reset() { 
   CurrentState = InitialState;
   resetInput();
   }
   public void resetInput() { 
   IBool_0 = false;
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
// Tiny Constants definition 
// ---------------------

// ---------------------
// Tiny Variables definition 
// ---------------------
protected boolean    IBool_0 = false;

// ---------------------
// Tiny input and sensor functions
// ---------------------
   public void  inputI() {
   IBool_0 = true;
   }

// ---------------------
// class constructor
// ---------------------

public Tiny() {
   InitialState = 0;
   CurrentState = InitialState;
   ActionArray = new TinyAction[4];
   Automaton = new OcState[2];
   Interface = new TinyInterface();
   ExecStatusArray = null;

   // Automaton definition
   Automaton[0] = new TinyOcState_0();
   Automaton[1] = new TinyOcState_1();

   // Action array initialisation
   ActionArray[0] = null;
   ActionArray[1] = new TinyAction_1();
   ActionArray[2] = new TinyAction_2();
   ActionArray[3] = new TinyAction_3();

   }
}