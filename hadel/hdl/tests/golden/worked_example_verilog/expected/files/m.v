module m(clk,rst,
         a,
         b);

input clk ;
input rst ;
input a ;

output b ;

reg b ;


reg r ;



always  @(
   a or
   r)
begin 
   b = ! r ;
end 

always  @(posedge clk)begin 
r <= rst ? 0 : a ;
end 


endmodule //m
