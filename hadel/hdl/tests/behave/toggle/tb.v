// Reset cycle, then a on five cycles; prints "<cycle> <b>" before each edge.
`timescale 1ns/1ns
module tb;
  reg clk = 0, rst = 1, a = 0;
  wire b;
  reg stim [1:5];
  integer i;
  toggle dut(.clk(clk), .rst(rst), .a(a), .b(b));
  initial begin
    stim[1] = 1; stim[2] = 0; stim[3] = 0; stim[4] = 1; stim[5] = 1;
    #1 clk = 1; #1 clk = 0; rst = 0;
    for (i = 1; i <= 5; i = i + 1) begin
      a = stim[i];
      #1 $display("%0d %0d", i, b);
      clk = 1; #1 clk = 0;
    end
    $finish;
  end
endmodule
