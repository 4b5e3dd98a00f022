// One state of a generated automaton: only its code, which OcMachine runs.
public abstract class OcState {
   public abstract int[] getStateCode();
}
