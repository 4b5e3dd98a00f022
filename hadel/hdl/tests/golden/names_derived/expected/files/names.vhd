library IEEE;

-- flow 'clk' is named 'clk_1'
-- flow 'A' is named 'A_1'
-- flow 'rst' is named 'rst_1'
-- flow 'y:' is named 'y'
-- flow 'a__b' is named 'a_b_1'
-- flow '_3__2_0_0_0' is named 'F_3_2_0_0_0'
-- flow 'entity' is named 'F_entity'
entity nm is
port(
    clk:in BIT ;
    rst:in BIT ;
    clk_1:in  BOOLEAN ;
    a:in  BOOLEAN ;
    A_1:in  BOOLEAN ;
    a_b:in  BOOLEAN ;
    rst_1:out  BOOLEAN ;
    y:out  BOOLEAN ;
    a_b_1:out  BOOLEAN) ;
end nm ;

architecture nm_RTL of nm is
signal F_entity:BOOLEAN ;
signal r:BOOLEAN := FALSE ;
begin 
COMBINATIONAL:process  (
   clk,
   clk_1,
   a,
   A_1,
   a_b,
   F_entity,
   r)
variable F_3_2_0_0_0:BOOLEAN ;

begin 
F_3_2_0_0_0 := a and A_1 ;
F_entity <= F_3_2_0_0_0 or a_b ;
rst_1 <= not F_entity ;
if (clk_1) then y <= F_entity ;end if  ;
a_b_1 <= r ;
end process  ;
REGISTERS_UPDATING:process  (clk)
begin 
if (clk'event and clk = '1') then 
if (rst /= '1' ) then r <= F_entity and clk_1; else r <= FALSE;end if  ;
end if  ;
end process  ;
end nm_RTL ;
