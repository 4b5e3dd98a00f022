library IEEE;

package v_data_pkg is
function seed return Integer ;

procedure p(a:in INTEGER) ;

end v_data_pkg ;
use WORK.v_data_pkg.all;

entity n is
port(
    clk:in BIT ;
    rst:in BIT ;
    k_1:in  BOOLEAN ;
    i:in  INTEGER ;
    x:out  INTEGER ;
    f:out  REAL) ;
end n ;

architecture n_RTL of n is
signal r:INTEGER := 3 ;
signal FLOW_5:INTEGER ;
begin 
x <= i when (k_1) else seed ;
f <= REAL(i) ;
FLOW_5 <= i mod (r + BOOLEAN'POS(r = 0)) when (k_1) else FLOW_5 ;

REGISTERS_UPDATING:process  (clk)
begin 
if (clk'event and clk = '1') then 
if (rst /= '1' ) then if (k_1) then r <= i + r; end if ; else r <= 3;end if  ;
end if  ;
end process  ;
end n_RTL ;
use WORK.v_data_pkg.all;

entity empty is
port(
    clk:in BIT ;
    rst:in BIT) ;
end empty ;

architecture empty_RTL of empty is
begin 

REGISTERS_UPDATING:process  (clk)
begin 
if (clk'event and clk = '1') then 
end if  ;
end process  ;
end empty_RTL ;
