sc8: main:
module: one
endmodule:
sc8: main:
module: two
nets: 1 registers: 0 signals: 0
0: n 0 trace: foo:
end:
endmodule:
