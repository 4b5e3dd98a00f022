sc8:
module: m
nets: 1 registers: 0 signals: 0
0: n 0 4294967296/0 go:
end:
endmodule:
