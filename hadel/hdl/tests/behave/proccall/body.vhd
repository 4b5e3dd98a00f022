package body count_data_pkg is
procedure Inc(Inc_0:in INTEGER; Inc_1:out INTEGER) is begin Inc_1 := Inc_0 + 1; end procedure;
end count_data_pkg;
