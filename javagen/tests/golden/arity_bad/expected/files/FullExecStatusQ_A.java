// FullExecStatusQ_A
abstract class FullExecStatusQ_A extends ExecStatus {
   public void  returnExec(Full mFull) {
   mFull.inputQ();
   }
   abstract void  startExecQ(Full mFull);
   void  startExec(Full mFull) {
   startExecQ(mFull);
   }
}
