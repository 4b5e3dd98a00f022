sc8: main:
module: m
tasks: 0
end:
signals: 0
end:
endmodule:
