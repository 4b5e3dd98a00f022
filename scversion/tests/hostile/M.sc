sc8: main:
module: M
signals: 2
0: input: I 0 pure: bool: 0 1 previous: -
1: output: O 1 pure: previous: -
end:
variables: 2
0: $0 %sigbool: 0%
1: $0 %sigbool: 0%
end:
actions: 2
0: input: 0
1: output: 1
end:
nets: 3 registers: 0 signals: 2
0: I 0 1/0 inp: 0

1: G 0 1/0
!0

2: O 0 1/0 outp: 1
1

end:
endmodule:
