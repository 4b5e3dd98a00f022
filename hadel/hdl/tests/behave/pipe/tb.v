// Reset cycle, then a, s, t on five cycles; prints "<cycle> <o1> ... <o7>".
`timescale 1ns/1ns
module tb;
  reg clk = 0, rst = 1, s = 0, t = 0;
  reg [0:7] a = 0;
  wire [0:7] o1, o2, o3, o5, o7;
  wire o4, o6;
  reg ss [1:5];
  reg st [1:5];
  reg [0:7] sa [1:5];
  integer i;
  pipe dut(.clk(clk), .rst(rst), .a(a), .s(s), .t(t), .o1(o1), .o2(o2), .o3(o3), .o4(o4), .o5(o5), .o6(o6), .o7(o7));
  initial begin
    sa[1] = 3;  ss[1] = 1; st[1] = 1;
    sa[2] = 5;  ss[2] = 1; st[2] = 0;
    sa[3] = 2;  ss[3] = 0; st[3] = 1;
    sa[4] = 7;  ss[4] = 0; st[4] = 0;
    sa[5] = 10; ss[5] = 1; st[5] = 1;
    #1 clk = 1; #1 clk = 0; rst = 0;
    for (i = 1; i <= 5; i = i + 1) begin
      a = sa[i]; s = ss[i]; t = st[i];
      #1 $display("%0d %0d %0d %0d %0d %0d %0d %0d", i, o1, o2, o3, o4, o5, o6, o7);
      clk = 1; #1 clk = 0;
    end
    $finish;
  end
endmodule
