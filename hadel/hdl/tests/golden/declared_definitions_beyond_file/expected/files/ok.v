module ok(clk,rst,
          a,
          b);

input clk ;
input rst ;
input a ;

output b ;

reg b ;





always  @(
   a)
begin 
   b = a ;
end 

always  @(posedge clk)begin 
end 


endmodule //ok
