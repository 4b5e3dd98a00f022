sc8: main:
module: m
actions: 1
0: present: 0
end:
endmodule:
