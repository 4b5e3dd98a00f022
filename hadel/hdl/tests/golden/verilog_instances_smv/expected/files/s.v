module main(clk,rst,
         a,
         go,
         y,
         z);

input clk ;
input rst ;
input `Integer a ;
input go ;

output `Integer y ;
output `Integer z ;

reg `Integer z ;

wire `Integer h ;
wire `Integer lo ;

reg r ;

wire `Integer FUN_RES_0_0 ;
wire `Integer FUN_RES_1_1 ;

initial begin 
r <= 1 ;
end 

assign y = FUN_RES_0_0 ;
always @(*) begin if (go) z = h + lo;end 

always  @(posedge clk)begin 
r <= rst ? 1 : ! r ;
end 

//====== sub module call for function:mix
mix mix1_2(a, go, FUN_RES_1_1) ;
//====== sub module call for function:inc
inc inc0_3(FUN_RES_1_1, FUN_RES_0_0) ;
//====== sub module call for procedure:split
split split0_4(go, a, h, lo) ;

endmodule //s
