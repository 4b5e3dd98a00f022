class FullExecStatusR extends FullExecStatusR_A {
      void  startExecR(Full mFull, int E1, boolean E2){}
}
