class FullEqExecStatusR extends FullEqExecStatusR_A {
      void  startExecR(FullEq mFullEq){}
}
