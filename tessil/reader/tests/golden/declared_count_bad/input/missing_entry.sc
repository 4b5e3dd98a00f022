sc8:
module: m
types: 3
0: t - - - -
2: u - - - -
end:
endmodule:
