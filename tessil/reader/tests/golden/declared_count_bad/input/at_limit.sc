sc8:
module: m
variables: 4194304
end:
endmodule:
