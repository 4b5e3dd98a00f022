sc8: main:
module: first
pauses: 1
0:
end:
endmodule:&
sc8:
module: second
endmodule:
