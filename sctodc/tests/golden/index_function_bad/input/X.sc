sc8: main: sorted:
module: X
variables: 1
0: $1 value: $60(#1)
end:
endmodule:
