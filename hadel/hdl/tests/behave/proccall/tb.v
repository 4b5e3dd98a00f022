// Reset cycle, then I on five cycles; prints "<cycle> <O>" before each edge.
`timescale 1ns/1ns
module tb;
  reg clk = 0, rst = 1, I = 0;
  wire [0:7] O;
  reg stim [1:5];
  integer i;
  count dut(.clk(clk), .rst(rst), .I(I), .O(O));
  initial begin
    stim[1] = 1; stim[2] = 0; stim[3] = 1; stim[4] = 1; stim[5] = 0;
    #1 clk = 1; #1 clk = 0; rst = 0;
    for (i = 1; i <= 5; i = i + 1) begin
      I = stim[i];
      #1 $display("%0d %0d", i, O);
      clk = 1; #1 clk = 0;
    end
    $finish;
  end
endmodule
