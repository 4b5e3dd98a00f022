// FullExecStatusR_A
abstract class FullExecStatusR_A extends ExecStatus {
   int Work_0;
   Obj Work_1 = new Obj();
   public void  returnExec(Full mFull) {
   mFull.inputR();
   }
   abstract void  startExecR(Full mFull, int E1, boolean E2);
   void  startExec(Full mFull) {
   startExecR(mFull,4,true);
   }
}
