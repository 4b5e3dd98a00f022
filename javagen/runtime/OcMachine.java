// Run-time base class of a generated automaton: it interprets the code of the
// current state, runs actions by number, follows tests and jumps, and ends
// each reaction in the state named by the branch taken.
//
// A state code is a flat array of integers:
//   a      (a > 0)  run action a;
//   0, n            go to state n and end the reaction;
//   t, k            after test action t: on true go on with the next entry,
//                   on false skip the k entries that start at k itself.
// A jump over an else part is the pair p, k with p the predefined test action,
// which always answers false.
public abstract class OcMachine {
   // Results of runAction: a plain action, or the outcome of a test.
   public static final int ACTION = 0;
   public static final int TRUETEST = 1;
   public static final int FALSETEST = 2;

   public abstract OcState getCurrentState();
   public abstract void setCurrentState(int i);
   public abstract int callAction(int actionref);
   public abstract void resetInput();
   public abstract void resetExec();

   // One reaction: exec flags cleared, the current state's code run to its
   // new-state pair, the input presences cleared. A code that runs off its
   // end or answers an unknown result is an error of the generated class.
   public void run() {
      resetExec();
      int[] code = getCurrentState().getStateCode();
      int pc = 0;
      for (;;) {
         if (pc < 0 || pc >= code.length) {
            throw new IllegalStateException("state code ran off its end at " + pc);
         }
         int entry = code[pc];
         if (entry == 0) {
            setCurrentState(code[pc + 1]);
            break;
         }
         int result = callAction(entry);
         if (result == ACTION || result == TRUETEST) {
            pc += (result == ACTION) ? 1 : 2;
         } else if (result == FALSETEST) {
            pc += 1 + code[pc + 1];
         } else {
            throw new IllegalStateException("action " + entry + " answered " + result);
         }
      }
      resetInput();
   }
}
