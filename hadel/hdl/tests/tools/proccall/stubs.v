// The procedure's sub-module: its activation, the value argument, the reference argument.
module Inc(en, x, res);
  input en;
  input [0:7] x;
  output [0:7] res;
  assign res = en ? x + 8'd1 : x;
endmodule
