sc8:
module: m
endmodule:
-- no newline