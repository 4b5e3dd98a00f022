module n(clk,rst,
         a,
         g,
         b);

input clk ;
input rst ;
input a ;
input g ;

output `Integer b ;

reg `Integer x ;
wire `Integer q ;

reg r ;



assign b = a ;
always @(*) if (g) x = (q + 1) / (q ? q : 1) ;
assign q = (a ? g : r) ? 2 : 7 % (q ? q : 1) ;

always  @(posedge clk)begin 
r <= rst ? 0 : a ;
end 


endmodule //n
module none(clk,rst);

input clk ;
input rst ;







always  @(posedge clk)begin 
end 


endmodule //none
