sc8: main:
module: U
nets: 3 registers: 0 signals: 0
0: X 0 1/0
$1

1: Y 0 1/0
0

2: Z 0 1/0
!0

end:
endmodule:
