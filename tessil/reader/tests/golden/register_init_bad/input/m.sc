sc8:
module: m
nets: 2 registers: 2 signals: 0
0: r 0 trace: reg: $1 1
1: s 0 trace: reg: $2 0
end:
endmodule:
