-- Reset cycle, then a on five cycles; prints "<cycle> <b>" before each edge.
use std.textio.all;
entity tb is
end tb;
architecture sim of tb is
  signal clk, rst : BIT := '0';
  signal a, b : BOOLEAN := FALSE;
  type stim_t is array (1 to 5) of BOOLEAN;
  constant stim : stim_t := (TRUE, FALSE, FALSE, TRUE, TRUE);
  function img(v : BOOLEAN) return STRING is
  begin
    if v then return "1"; else return "0"; end if;
  end function;
begin
  dut: entity work.toggle port map (clk => clk, rst => rst, a => a, b => b);
  process
    variable l : LINE;
  begin
    rst <= '1'; wait for 1 ns; clk <= '1'; wait for 1 ns; clk <= '0'; rst <= '0';
    for i in 1 to 5 loop
      a <= stim(i);
      wait for 1 ns;
      write(l, integer'image(i) & " " & img(b)); writeline(output, l);
      clk <= '1'; wait for 1 ns; clk <= '0';
    end loop;
    wait;
  end process;
end sim;
