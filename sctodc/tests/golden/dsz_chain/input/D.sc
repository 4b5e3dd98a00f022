sc8: main: sorted:
module: D
signals: 1
0: input: I 0 pure: bool: 0 1 previous: -
end:
variables: 3
0: $0 %sigbool: 0%
1: $0 %sigbool: 0%
2: $1 value: #3 %count:%
end:
actions: 1
0: dsz: 2
end:
nets: 3 registers: 0 signals: 1
0: I 0 1/0 inp: 0

1: Z 0 1/0 ift: 0 0
0

2: Y 0 1/0 ift: 0 1
!0

end:
endmodule:
