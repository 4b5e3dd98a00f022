#!/usr/bin/env bash
# The run-time classes and the harness compile cleanly, and OcMachine follows
# a hand-written state code: actions, a test both ways, a jump, a new state.
set -u
runtime=$1 harness=$2 work=$3
rm -rf "$work"; mkdir -p "$work/classes"
cat > "$work/Probe.java" <<'JAVA'
// Actions 1 and 2 log their number; 3 is a test answering `answer`; 4 always
// answers false (the jump). The code, with k counted from the k entry itself:
//   1 ; test 3 (k=4) ; then: 2, jump 4 (k=2) over else: 1 ; 0, 7
public class Probe extends OcMachine {
   static StringBuilder log = new StringBuilder();
   static boolean answer;
   int state;
   int[] code = {1, 3, 4, 2, 4, 2, 1, 0, 7};
   public OcState getCurrentState() {
      return new OcState() {
         public int[] getStateCode() { return code; }
      };
   }
   public void setCurrentState(int i) { state = i; }
   public int callAction(int a) {
      log.append(a).append(' ');
      if (a == 3) return answer ? TRUETEST : FALSETEST;
      if (a == 4) return FALSETEST;
      return ACTION;
   }
   public void resetInput() { log.append("ri "); }
   public void resetExec() { log.append("re "); }
   public static void main(String[] argv) {
      Probe p = new Probe();
      answer = true;
      p.run();
      log.append("| ").append(p.state).append(" | ");
      answer = false;
      p.run();
      log.append("| ").append(p.state);
      ExecStatus e = new ExecStatus();
      e.Start = 1; e.Active = 1; e.Kill = 1; e.Suspended = 1;
      e.resetExecStatus();
      log.append(" | ").append(e.Start + e.Active + e.Kill + e.Suspended);
      System.out.println(log);
   }
}
JAVA
javac -Xlint:all -Werror -d "$work/classes" "$runtime"/*.java "$harness" "$work/Probe.java" || exit 1
got=$(java -cp "$work/classes" Probe)
want="re 1 3 2 4 ri | 7 | re 1 3 1 ri | 7 | 0"
if [ "$got" != "$want" ]; then echo "FAIL: OcMachine ran '$got', expected '$want'"; exit 1; fi
echo ok
