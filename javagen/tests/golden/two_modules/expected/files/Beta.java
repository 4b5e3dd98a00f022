
/* jomba : JAVA CODE OF AUTOMATON: Beta */

// ======================
// BetaAction definition
// ======================

abstract class BetaAction {

   abstract int  runAction(Beta mBeta);
}
// Predefined actions
class BetaAction_1 extends BetaAction {
   public int  runAction(Beta mBeta) {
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
class BetaAction_2 extends BetaAction {
   public int  runAction(Beta mBeta) {
   int res = -1;
   if (mBeta.IBool_0 == true) {
   res = OcMachine.TRUETEST;
   } else {
   res = OcMachine.FALSETEST;
   }
   return res;
   }
}

// Output actions
class BetaAction_3 extends BetaAction {
   public int  runAction(Beta mBeta) {
   mBeta.getInterface().outO();
   return OcMachine.ACTION;
   }
}

// ======================
// OcState definition
// ======================


class BetaOcState_0 extends OcState {
   int [] StateCode_0 =  {
   2, 4, 3 ,0, 1, 0, 0
   };

   public int [] getStateCode() {
   return StateCode_0;
   }
}
class BetaOcState_1 extends OcState {
   int [] StateCode_1 =  {
   0, 0
   };

   public int [] getStateCode() {
   return StateCode_1;
   }
}
// ======================
// Beta class definition
// ======================

public class Beta extends  OcMachine {
// ---------------------
// Beta fields declaration
// ---------------------
   private int CurrentState;
   private int InitialState;
   private static OcState[] Automaton;
   private static BetaAction[] ActionArray;
   private BetaInterface Interface;
   private ExecStatus[] ExecStatusArray;

// ---------------------
// Beta methods definition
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
   public BetaInterface getInterface() { 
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
// Beta Constants definition 
// ---------------------

// ---------------------
// Beta Variables definition 
// ---------------------
protected boolean    IBool_0 = false;

// ---------------------
// Beta input and sensor functions
// ---------------------
   public void  inputI() {
   IBool_0 = true;
   }

// ---------------------
// class constructor
// ---------------------

public Beta() {
   InitialState = 0;
   CurrentState = InitialState;
   ActionArray = new BetaAction[4];
   Automaton = new OcState[2];
   Interface = new BetaInterface();
   ExecStatusArray = null;

   // Automaton definition
   Automaton[0] = new BetaOcState_0();
   Automaton[1] = new BetaOcState_1();

   // Action array initialisation
   ActionArray[0] = null;
   ActionArray[1] = new BetaAction_1();
   ActionArray[2] = new BetaAction_2();
   ActionArray[3] = new BetaAction_3();

   }
}