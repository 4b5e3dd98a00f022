// JobExecStatusR_A
abstract class JobExecStatusR_A extends ExecStatus {
   int Work_0;
   Box Work_1 = new Box();
   public void  returnExec(Job mJob) {
   mJob.inputR();
   }
   abstract void  startExecR(Job mJob, int E1, boolean E2);
   void  startExec(Job mJob) {
   startExecR(mJob,4,true);
   }
}
