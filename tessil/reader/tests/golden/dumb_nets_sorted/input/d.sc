sc8: main:
module: d
nets: 5 registers: 0 signals: 0
0: a 0 trace: $1
1: b 0 trace: 0
3: c 0 trace: or: (1 2)
end:
endmodule:
