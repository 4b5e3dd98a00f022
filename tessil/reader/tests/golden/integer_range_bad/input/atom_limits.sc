sc8:
module: m
constants: 2
0: lo $1 value: #-2147483648
1: hi $1 value: #2147483647
end:
endmodule:
