sc8:
module: m
variables: 2000000000
end:
endmodule:
