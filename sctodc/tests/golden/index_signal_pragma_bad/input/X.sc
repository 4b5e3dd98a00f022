sc8: main: sorted:
module: X
variables: 1
0: $1 %sigval: 9%
end:
endmodule:
