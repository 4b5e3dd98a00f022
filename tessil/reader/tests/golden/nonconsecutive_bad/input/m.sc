sc8:
module: m
pauses: 2
1:
0:
2:
3:
5:
end:
endmodule:
