sc8:
module: m
pauses: 99999999999999999999999
end:
endmodule:
