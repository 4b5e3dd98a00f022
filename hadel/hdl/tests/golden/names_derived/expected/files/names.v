// flow 'clk' is named 'clk_1': clk and rst are the module's own ports
// flow 'rst' is named 'rst_1': clk and rst are the module's own ports
module nm(clk,rst,
          clk_1,
          a,
          A,
          a_b,
          rst_1,
          \y: ,
          a__b);

input clk ;
input rst ;
input clk_1 ;
input a ;
input A ;
input a_b ;

output rst_1 ;
output \y:  ;
output a__b ;

reg rst_1 ;
reg \y:  ;
reg a__b ;

reg _3__2_0_0_0 ;
reg entity ;

reg r ;



always  @(
   clk_1 or
   a or
   A or
   a_b or
   r)
begin 
   _3__2_0_0_0 = a && A ;
   entity = _3__2_0_0_0 || a_b ;
   rst_1 = ! entity ;
   \y:  = (clk_1 ? entity : \y: ) ;
   a__b = r ;
end 

always  @(posedge clk)begin 
r <= rst ? 0 : entity && clk_1 ;
end 


endmodule //nm
