// Status of one exec of a generated machine. The machine's actions raise the
// flags during a reaction; resetExecStatus clears them before the next one.
public class ExecStatus {
   public int Start;
   public int Active;
   public int Kill;
   public int Suspended;

   public void resetExecStatus() {
      Start = 0;
      Active = 0;
      Kill = 0;
      Suspended = 0;
   }
}
