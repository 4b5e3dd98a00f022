sc8: main: sorted:
module: a
pauses: 1
0:
end:
endmodule:
sc8: main:
module: b
nets: 1 registers: 0 signals: 0
0: g 2 3/4 go:
end:
endmodule:
