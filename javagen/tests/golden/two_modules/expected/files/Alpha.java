
/* jomba : JAVA CODE OF AUTOMATON: Alpha */

// ======================
// AlphaAction definition
// ======================

abstract class AlphaAction {

   abstract int  runAction(Alpha mAlpha);
}
// Predefined actions
class AlphaAction_1 extends AlphaAction {
   public int  runAction(Alpha mAlpha) {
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
class AlphaAction_2 extends AlphaAction {
   public int  runAction(Alpha mAlpha) {
   int res = -1;
   if (mAlpha.IBool_0 == true) {
   res = OcMachine.TRUETEST;
   } else {
   res = OcMachine.FALSETEST;
   }
   return res;
   }
}

// Output actions
class AlphaAction_3 extends AlphaAction {
   public int  runAction(Alpha mAlpha) {
   mAlpha.getInterface().outO();
   return OcMachine.ACTION;
   }
}

// ======================
// OcState definition
// ======================


class AlphaOcState_0 extends OcState {
   int [] StateCode_0 =  {
   2, 4, 3 ,0, 1, 0, 0
   };

   public int [] getStateCode() {
   return StateCode_0;
   }
}
class AlphaOcState_1 extends OcState {
   int [] StateCode_1 =  {
   0, 0
   };

   public int [] getStateCode() {
   return StateCode_1;
   }
}
// ======================
// Alpha class definition
// ======================

public class Alpha extends  OcMachine {
// ---------------------
// Alpha fields declaration
// ---------------------
   private int CurrentState;
   private int InitialState;
   private static OcState[] Automaton;
   private static AlphaAction[] ActionArray;
   private AlphaInterface Interface;
   private ExecStatus[] ExecStatusArray;

// ---------------------
// Alpha methods definition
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
   public AlphaInterface getInterface() { 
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
// Alpha Constants definition 
// ---------------------

// ---------------------
// Alpha Variables definition 
// ---------------------
protected boolean    IBool_0 = false;

// ---------------------
// Alpha input and sensor functions
// ---------------------
   public void  inputI() {
   IBool_0 = true;
   }

// ---------------------
// class constructor
// ---------------------

public Alpha() {
   InitialState = 0;
   CurrentState = InitialState;
   ActionArray = new AlphaAction[4];
   Automaton = new OcState[2];
   Interface = new AlphaInterface();
   ExecStatusArray = null;

   // Automaton definition
   Automaton[0] = new AlphaOcState_0();
   Automaton[1] = new AlphaOcState_1();

   // Action array initialisation
   ActionArray[0] = null;
   ActionArray[1] = new AlphaAction_1();
   ActionArray[2] = new AlphaAction_2();
   ActionArray[3] = new AlphaAction_3();

   }
}