// JobExecStatusQ_A
abstract class JobExecStatusQ_A extends ExecStatus {
   public void  returnExec(Job mJob) {
   mJob.inputQ();
   }
   abstract void  startExecQ(Job mJob);
   void  startExec(Job mJob) {
   startExecQ(mJob);
   }
}
