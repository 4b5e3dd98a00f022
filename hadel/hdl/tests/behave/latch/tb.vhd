-- Reset cycle, then g, x, k on five cycles; prints "<cycle> <held> <acc>".
use std.textio.all;
entity tb is
end tb;
architecture sim of tb is
  signal clk, rst : BIT := '0';
  signal g, k : BOOLEAN := FALSE;
  signal x, held, acc : INTEGER := 0;
  type bools_t is array (1 to 5) of BOOLEAN;
  type ints_t is array (1 to 5) of INTEGER;
  constant sg : bools_t := (TRUE, FALSE, TRUE, TRUE, FALSE);
  constant sx : ints_t := (2, 9, 4, 1, 0);
  constant sk : bools_t := (TRUE, FALSE, FALSE, TRUE, TRUE);
begin
  dut: entity work.guards port map (clk => clk, rst => rst, g => g, x => x, k => k, held => held, acc => acc);
  process
    variable l : LINE;
  begin
    rst <= '1'; wait for 1 ns; clk <= '1'; wait for 1 ns; clk <= '0'; rst <= '0';
    for i in 1 to 5 loop
      g <= sg(i); x <= sx(i); k <= sk(i);
      wait for 1 ns;
      write(l, integer'image(i) & " " & integer'image(held) & " " & integer'image(acc));
      writeline(output, l);
      clk <= '1'; wait for 1 ns; clk <= '0';
    end loop;
    wait;
  end process;
end sim;
