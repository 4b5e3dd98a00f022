sc8:
module: m
nets: 4194305 registers: 0 signals: 0
end:
endmodule:
