class FullExecStatusQ extends FullExecStatusQ_A {
      void  startExecQ(Full mFull){}
}
