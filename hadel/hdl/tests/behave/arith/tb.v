// Reset cycle, then a, b, k on five cycles; prints "<cycle> <plus> <times>
// <mod> <div> <eq> <lt> <ge> <cond> <count> <nested>".
`timescale 1ns/1ns
module tb;
  reg clk = 0, rst = 1, k = 0;
  reg [0:7] a = 0, b = 0;
  wire [0:7] o_plus, o_minus, o_times, o_mod, o_div, o_neg, o_cond, o_count, o_nested;
  wire o_eq, o_ne, o_lt, o_le, o_gt, o_ge;
  reg [0:7] sa [1:5];
  reg [0:7] sb [1:5];
  reg sk [1:5];
  integer i;
  ints dut(.clk(clk), .rst(rst), .a(a), .b(b), .k(k), .o_plus(o_plus), .o_minus(o_minus),
           .o_times(o_times), .o_mod(o_mod), .o_div(o_div), .o_neg(o_neg), .o_eq(o_eq), .o_ne(o_ne),
           .o_lt(o_lt), .o_le(o_le), .o_gt(o_gt), .o_ge(o_ge), .o_cond(o_cond), .o_count(o_count),
           .o_nested(o_nested));
  initial begin
    sa[1] = 7; sb[1] = 2; sk[1] = 1;
    sa[2] = 9; sb[2] = 3; sk[2] = 0;
    sa[3] = 4; sb[3] = 4; sk[3] = 1;
    sa[4] = 6; sb[4] = 5; sk[4] = 0;
    sa[5] = 2; sb[5] = 3; sk[5] = 0;
    #1 clk = 1; #1 clk = 0; rst = 0;
    for (i = 1; i <= 5; i = i + 1) begin
      a = sa[i]; b = sb[i]; k = sk[i];
      #1 $display("%0d %0d %0d %0d %0d %0d %0d %0d %0d %0d %0d", i, o_plus, o_times, o_mod, o_div,
                  o_eq, o_lt, o_ge, o_cond, o_count, o_nested);
      clk = 1; #1 clk = 0;
    end
    $finish;
  end
endmodule
