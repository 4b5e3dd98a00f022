sc8: main: sorted:
module: Z
nets: 3 registers: 0 signals: 0
0: A 0 1/0
!$0

1: B 0 1/0
0

2: C 0 1/0
or: (1 $1)

end:
endmodule:
