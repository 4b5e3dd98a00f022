class JobExecStatusR extends JobExecStatusR_A {
      void  startExecR(Job mJob, int E1, boolean E2){}
}
