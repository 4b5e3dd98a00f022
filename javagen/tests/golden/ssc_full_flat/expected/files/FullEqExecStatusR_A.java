// FullEqExecStatusR_A
abstract class FullEqExecStatusR_A extends ExecStatus {
   int Job_0;
   public void  returnExec(FullEq mFullEq) {
   mFullEq.inputR();
   }
   abstract void  startExecR(FullEq mFullEq);
   void  startExec(FullEq mFullEq) {
   startExecR(mFullEq);
   }
}
