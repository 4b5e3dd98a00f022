library IEEE;

entity x is
port(
    clk:in BIT ;
    rst:in BIT ;
    a:in  BOOLEAN ;
    b:in  BOOLEAN ;
    c:out  BOOLEAN) ;
end x ;

architecture x_RTL of x is
begin 
COMBINATIONAL:process  (
   clk,
   a,
   b)

begin 
