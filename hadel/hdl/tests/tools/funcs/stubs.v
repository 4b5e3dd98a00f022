// Sub-modules for the package's functions and procedure.
module inc(x, res);
  input [0:7] x;
  output [0:7] res;
  assign res = x + 8'd1;
endmodule

module mix(a, b, res);
  input [0:7] a;
  input b;
  output [0:7] res;
  assign res = b ? a : a + 8'd2;
endmodule

module split(en, v, hi, lo);
  input en;
  input [0:7] v;
  output [0:7] hi;
  output [0:7] lo;
  assign hi = en ? v / 8'd16 : 8'd0;
  assign lo = en ? v % 8'd16 : 8'd0;
endmodule
