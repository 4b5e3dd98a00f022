sc8: main: sorted:
module: B
nets: 4 registers: 3 signals: 0
0: BOOT_REGISTER 0 1/0
reg: $1 $0

1: BOOT_REGISTER 0 2/0
reg: $0 !0

2: R 0 3/1
access: (0 1)
reg: $0 1

3: T 0 trace:
or: (0 !1 2)

end:
endmodule:
