-- Reset cycle, then a, b, k on five cycles; prints "<cycle> <plus> <times>
-- <mod> <div> <eq> <lt> <ge> <cond> <count> <nested>".
use std.textio.all;
entity tb is
end tb;
architecture sim of tb is
  signal clk, rst : BIT := '0';
  signal k : BOOLEAN := FALSE;
  signal a, b : INTEGER := 0;
  signal o_plus, o_minus, o_times, o_mod, o_div, o_neg, o_cond, o_count, o_nested : INTEGER;
  signal o_eq, o_ne, o_lt, o_le, o_gt, o_ge : BOOLEAN;
  type bools_t is array (1 to 5) of BOOLEAN;
  type ints_t is array (1 to 5) of INTEGER;
  constant sa : ints_t := (7, 9, 4, 6, 2);
  constant sb : ints_t := (2, 3, 4, 5, 3);
  constant sk : bools_t := (TRUE, FALSE, TRUE, FALSE, FALSE);
  function img(v : BOOLEAN) return STRING is
  begin
    if v then return "1"; else return "0"; end if;
  end function;
begin
  dut: entity work.ints port map (clk => clk, rst => rst, a => a, b => b, k => k, o_plus => o_plus,
    o_minus => o_minus, o_times => o_times, o_mod => o_mod, o_div => o_div, o_neg => o_neg,
    o_eq => o_eq, o_ne => o_ne, o_lt => o_lt, o_le => o_le, o_gt => o_gt, o_ge => o_ge,
    o_cond => o_cond, o_count => o_count, o_nested => o_nested);
  process
    variable l : LINE;
  begin
    rst <= '1'; wait for 1 ns; clk <= '1'; wait for 1 ns; clk <= '0'; rst <= '0';
    for i in 1 to 5 loop
      a <= sa(i); b <= sb(i); k <= sk(i);
      wait for 1 ns;
      write(l, integer'image(i) & " " & integer'image(o_plus) & " " & integer'image(o_times) & " " &
               integer'image(o_mod) & " " & integer'image(o_div) & " " & img(o_eq) & " " & img(o_lt) & " " &
               img(o_ge) & " " & integer'image(o_cond) & " " & integer'image(o_count) & " " &
               integer'image(o_nested));
      writeline(output, l);
      clk <= '1'; wait for 1 ns; clk <= '0';
    end loop;
    wait;
  end process;
end sim;
