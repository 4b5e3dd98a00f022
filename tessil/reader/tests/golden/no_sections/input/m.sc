sc8:
module: m
endmodule:
