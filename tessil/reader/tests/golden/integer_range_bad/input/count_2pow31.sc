sc8:
module: m
pauses: 2147483648
end:
endmodule:
