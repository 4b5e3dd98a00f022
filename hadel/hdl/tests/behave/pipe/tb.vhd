-- Reset cycle, then a, s, t on five cycles; prints "<cycle> <o1> ... <o7>".
use std.textio.all;
entity tb is
end tb;
architecture sim of tb is
  signal clk, rst : BIT := '0';
  signal s, t, o4, o6 : BOOLEAN := FALSE;
  signal a, o1, o2, o3, o5, o7 : INTEGER := 0;
  type bools_t is array (1 to 5) of BOOLEAN;
  type ints_t is array (1 to 5) of INTEGER;
  constant sa : ints_t := (3, 5, 2, 7, 10);
  constant ss : bools_t := (TRUE, TRUE, FALSE, FALSE, TRUE);
  constant st : bools_t := (TRUE, FALSE, TRUE, FALSE, TRUE);
begin
  dut: entity work.pipe port map (clk => clk, rst => rst, a => a, s => s, t => t,
                                  o1 => o1, o2 => o2, o3 => o3, o4 => o4, o5 => o5, o6 => o6, o7 => o7);
  process
    variable l : LINE;
  begin
    rst <= '1'; wait for 1 ns; clk <= '1'; wait for 1 ns; clk <= '0'; rst <= '0';
    for i in 1 to 5 loop
      a <= sa(i); s <= ss(i); t <= st(i);
      wait for 1 ns;
      write(l, integer'image(i) & " " & integer'image(o1) & " " & integer'image(o2) & " " &
               integer'image(o3) & " " & integer'image(BOOLEAN'POS(o4)) & " " &
               integer'image(o5) & " " & integer'image(BOOLEAN'POS(o6)) & " " & integer'image(o7));
      writeline(output, l);
      clk <= '1'; wait for 1 ns; clk <= '0';
    end loop;
    wait;
  end process;
end sim;
