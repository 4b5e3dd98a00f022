library IEEE;

entity n is
port(
    clk:in BIT ;
    rst:in BIT ;
    a:in  BOOLEAN ;
    b:out  INTEGER) ;
end n ;

architecture n_RTL of n is
begin 
COMBINATIONAL:process  (
   clk,
   a)

begin 
if (a) then b <= 1;  else b <= 0; end if  ;
end process  ;
REGISTERS_UPDATING:process  (clk)
begin 
if (clk'event and clk = '1') then 
end if  ;
end process  ;
end n_RTL ;
