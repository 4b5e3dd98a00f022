// Reset cycle, then a, s on five cycles; prints "<cycle> <o>".
`timescale 1ns/1ns
module tb;
  reg clk = 0, rst = 1, s = 0;
  reg [0:7] a = 0;
  wire [0:7] o;
  reg ss [1:5];
  reg [0:7] sa [1:5];
  integer i;
  guard dut(.clk(clk), .rst(rst), .a(a), .s(s), .o(o));
  initial begin
    sa[1] = 3; ss[1] = 1;
    sa[2] = 5; ss[2] = 1;
    sa[3] = 2; ss[3] = 0;
    sa[4] = 7; ss[4] = 1;
    sa[5] = 10; ss[5] = 0;
    #1 clk = 1; #1 clk = 0; rst = 0;
    for (i = 1; i <= 5; i = i + 1) begin
      a = sa[i]; s = ss[i];
      #1 $display("%0d %0d", i, o);
      clk = 1; #1 clk = 0;
    end
    $finish;
  end
endmodule
