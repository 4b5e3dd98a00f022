sc8:
module: m
constants: 1
0: c $4 value: #1.5e3
end:
endmodule:
