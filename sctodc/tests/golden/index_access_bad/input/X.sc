sc8: main: sorted:
module: X
nets: 1 registers: 0 signals: 0
0: A 0 1/0
access: (4)
$1

end:
endmodule:
