sc8: main: sorted:
module: X
nets: 2 registers: 0 signals: 0
0: A 0 1/0
$1

1: B 0 1/0
7

end:
endmodule:
