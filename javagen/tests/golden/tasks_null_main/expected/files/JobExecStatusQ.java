class JobExecStatusQ extends JobExecStatusQ_A {
      void  startExecQ(Job mJob){}
}
