// Reset cycle, then g, x, k on five cycles; prints "<cycle> <held> <acc>".
`timescale 1ns/1ns
module tb;
  reg clk = 0, rst = 1, g = 0, k = 0;
  reg [0:7] x = 0;
  wire [0:7] held, acc;
  reg sg [1:5];
  reg sk [1:5];
  reg [0:7] sx [1:5];
  integer i;
  guards dut(.clk(clk), .rst(rst), .g(g), .x(x), .k(k), .held(held), .acc(acc));
  initial begin
    sg[1] = 1; sx[1] = 2; sk[1] = 1;
    sg[2] = 0; sx[2] = 9; sk[2] = 0;
    sg[3] = 1; sx[3] = 4; sk[3] = 0;
    sg[4] = 1; sx[4] = 1; sk[4] = 1;
    sg[5] = 0; sx[5] = 0; sk[5] = 1;
    #1 clk = 1; #1 clk = 0; rst = 0;
    for (i = 1; i <= 5; i = i + 1) begin
      g = sg[i]; x = sx[i]; k = sk[i];
      #1 $display("%0d %0d %0d", i, held, acc);
      clk = 1; #1 clk = 0;
    end
    $finish;
  end
endmodule
