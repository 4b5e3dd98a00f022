-- Body of the data package: the constant's value, the functions and the procedure.
package body funcs_data_pkg is
  constant limit: INTEGER := 100;
  function inc(x:INTEGER) return INTEGER is
  begin
    return x + 1;
  end function;
  function mix(a:INTEGER; b:BOOLEAN) return INTEGER is
  begin
    if b then return a; else return a + 2; end if;
  end function;
  procedure split(v:in INTEGER; hi:out INTEGER; lo:out INTEGER) is
  begin
    hi := v / 16;
    lo := v mod 16;
  end procedure;
end package body;
