library IEEE;

package m_data_pkg is
type t ;
constant tInitVal ;

end m_data_pkg ;
use WORK.m_data_pkg.all;

entity m is
port(
    clk:in BIT ;
    rst:in BIT ;
    a:in  BOOLEAN ;
    b:out  BOOLEAN) ;
end m ;

architecture m_RTL of m is
signal r:BOOLEAN := FALSE ;
begin 
COMBINATIONAL:process  (
   clk,
   a,
   r)

begin 
b <= not r ;
end process  ;
REGISTERS_UPDATING:process  (clk)
begin 
if (clk'event and clk = '1') then 
if (rst /= '1' ) then r <= a; else r <= FALSE;end if  ;
end if  ;
end process  ;
end m_RTL ;
