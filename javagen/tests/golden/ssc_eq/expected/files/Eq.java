
/* jomba : JAVA CODE OF SORTED EQUATIONS: Eq */

// ======================
// EqAction definition
// ======================

abstract class EqAction {

   abstract boolean  runAction(Eq mEq);
}
// Predefined actions
class EqAction_1 extends EqAction {
   public boolean  runAction(Eq mEq) {
   return false;
   }
}

// Present signal actions
class EqAction_2 extends EqAction {
   public boolean  runAction(Eq mEq) {
   return mEq.ABool_0;
   }
}

// Output actions
class EqAction_3 extends EqAction {
   public boolean  runAction(Eq mEq) {
   mEq.getInterface().outB();
   return false;
   }
}

// ======================
// Eq class definition
// ======================

public class Eq {
// ---------------------
// Eq fields declaration
// ---------------------
   private static EqAction[] ActionArray;
   private EqInterface Interface;
   private ExecStatus[] ExecStatusArray;
   private EqEquations Equations;

   public boolean [] W;
   public boolean [] R;


// ---------------------
// Eq methods definition
// ---------------------
   public boolean callAction(int actionref) { 
   return ActionArray[actionref].runAction(this);
   }
   public ExecStatus getExecStatus(int i) { 
   return ExecStatusArray[i];
   }
   public EqInterface getInterface() { 
   return Interface;
   }
   public void reset() { 
   R[0] = false;
   resetInput();
   }
   public void  resetWires() {
   for (int i=0; i<1; i++) {
   W[i] = false;
   }
}
   public void resetInput() { 
   ABool_0 = false;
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
// Eq Constants definition 
// ---------------------

// ---------------------
// Eq Variables definition 
// ---------------------
protected boolean    ABool_0 = false;

// ---------------------
// Eq input and sensor functions
// ---------------------
   public void  inputA() {
   ABool_0 = true;
   }

// ---------------------
// class constructor
// ---------------------

public Eq() {
   ActionArray = new EqAction[4];
   Equations = new EqEquations();
   Interface = new EqInterface();
   ExecStatusArray = null;
   W = new boolean [1];
   R = new boolean [1];

   // Action array initialisation
   ActionArray[0] = null;
   ActionArray[1] = new EqAction_1();
   ActionArray[2] = new EqAction_2();
   ActionArray[3] = new EqAction_3();

   // Ssc arrays initialisation
   R[0] = false;

   for (int i=0; i<1; i++) {
   W[i] = false;
   }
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

class EqEquations {
// ---------------------
// Constructor
// ---------------------
   EqEquations(){ }
// ---------------------
// runEquations method
// ---------------------
   public boolean  runEquations(Eq mEq) {
   mEq.resetWires();
   mEq.W[0] = mEq.callAction(2);
   if (((mEq.W[0] && !(mEq.R[0])))) {mEq.callAction(3);}
   mEq.R[0] = mEq.W[0];
   return mEq.R[0];
   }
}