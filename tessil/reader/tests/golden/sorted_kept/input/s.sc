sc8: main: sorted:
module: s
nets: 2 registers: 0 signals: 0
0: a 0 trace: 1
1: b 0 trace: $0
end:
endmodule:
