sc8:
module: m
constants: 1
0: c $1 value: # - 2147483649
end:
endmodule:
