sc8: main: sorted:
module: m
endmodule:
