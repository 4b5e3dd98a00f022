sc8: main: sorted:
module: G
nets: 3 registers: 0 signals: 0
0: A 0 1/0
$1

2: C 0 1/0
!1

end:
endmodule:
