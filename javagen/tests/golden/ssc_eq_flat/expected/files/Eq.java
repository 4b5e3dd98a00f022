
/* jomba : JAVA CODE OF SORTED EQUATIONS: Eq */

import java.io.*;
import java.util.*;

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
   R0 = false;
   resetInput();
   }
   public void  resetWires() {
   W0 = false;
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
// Eq Register variables definition 
// ---------------------
protected boolean     R0 = false;

// ---------------------
// Eq Wires variables definition 
// ---------------------
   protected boolean  W0;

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

   // Action array initialisation
   ActionArray[0] = null;
   ActionArray[1] = new EqAction_1();
   ActionArray[2] = new EqAction_2();
   ActionArray[3] = new EqAction_3();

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
   mEq.W0 = mEq.callAction(2);
   if (((mEq.W0 && !(mEq.R0)))) {mEq.callAction(3);}
   mEq.R0 = mEq.W0;
   return mEq.R0;
   }
}