-- Reset cycle, then I on five cycles; prints "<cycle> <O>" before each edge.
use std.textio.all;
entity tb is
end tb;
architecture sim of tb is
  signal clk, rst : BIT := '0';
  signal I : BOOLEAN := FALSE;
  signal O : INTEGER := 0;
  type stim_t is array (1 to 5) of BOOLEAN;
  constant stim : stim_t := (TRUE, FALSE, TRUE, TRUE, FALSE);
begin
  dut: entity work.count port map (clk => clk, rst => rst, I => I, O => O);
  process
    variable l : LINE;
  begin
    rst <= '1'; wait for 1 ns; clk <= '1'; wait for 1 ns; clk <= '0'; rst <= '0';
    for k in 1 to 5 loop
      I <= stim(k);
      wait for 1 ns;
      write(l, integer'image(k) & " " & integer'image(O)); writeline(output, l);
      clk <= '1'; wait for 1 ns; clk <= '0';
    end loop;
    wait;
  end process;
end sim;
