library IEEE;

package q_data_pkg is
type pt is record x:INTEGER ; y:BOOLEAN ; end record ;
constant ptInitVal : pt ;
type ext ;
constant extInitVal ;

function half(v:REAL)return REAL ;

end q_data_pkg ;
use WORK.q_data_pkg.all;

entity q is
port(
    clk:in BIT ;
    rst:in BIT ;
    a:in  INTEGER ;
    k:in  BOOLEAN ;
    x:out  INTEGER := 2 ;
    y:out  INTEGER) ;
end q ;

architecture q_RTL of q is
signal r:INTEGER ;
begin 
x <= a + 1 ;
y <= x when (k and (a > 2)) else a when (k) else 0 ;

REGISTERS_UPDATING:process  (clk)
begin 
if (clk'event and clk = '1') then 
if (rst /= '1' ) then if (k) then r <= x;  else r <= r; end if ; else r <= 0;end if  ;
end if  ;
end process  ;
end q_RTL ;
