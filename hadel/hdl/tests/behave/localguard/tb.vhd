-- Reset cycle, then a, s on five cycles; prints "<cycle> <o>".
use std.textio.all;
entity tb is
end tb;
architecture sim of tb is
  signal clk, rst : BIT := '0';
  signal s : BOOLEAN := FALSE;
  signal a, o : INTEGER := 0;
  type bools_t is array (1 to 5) of BOOLEAN;
  type ints_t is array (1 to 5) of INTEGER;
  constant sa : ints_t := (3, 5, 2, 7, 10);
  constant ss : bools_t := (TRUE, TRUE, FALSE, TRUE, FALSE);
begin
  dut: entity work.guard port map (clk => clk, rst => rst, a => a, s => s, o => o);
  process
    variable l : LINE;
  begin
    rst <= '1'; wait for 1 ns; clk <= '1'; wait for 1 ns; clk <= '0'; rst <= '0';
    for i in 1 to 5 loop
      a <= sa(i); s <= ss(i);
      wait for 1 ns;
      write(l, integer'image(i) & " " & integer'image(o));
      writeline(output, l);
      clk <= '1'; wait for 1 ns; clk <= '0';
    end loop;
    wait;
  end process;
end sim;
