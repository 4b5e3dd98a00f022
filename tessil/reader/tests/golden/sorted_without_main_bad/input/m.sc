sc8: sorted:
module: m
endmodule:
