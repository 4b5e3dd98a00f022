sc8: main: sorted:
module: E19
nets: 3 registers: 0 signals: 0
0: X 0 1/0
$1

1: B 0 1/0
2

2: C 0 1/0
and: (0 0)

end:
endmodule:
