sc8: main: sorted:
module: W
signals: 2
0: input: I 0 pure: bool: 0 1 previous: -
1: output: O 0 multiple: 2 0 - - - $13 previous: -
end:
variables: 3
0: $0 %sigbool: 0%
1: $0 %sigbool: 0%
2: $1 %sigval: 1%
end:
actions: 2
0: combine: 1 #5
1: output: 1
end:
nets: 5 registers: 0 signals: 2
0: I 0 1/0 inp: 0

1: K 0 1/0 act: 0 0
0

2: E 0 1/0 act: 1 0
0

3: O 0 1/0 outp: 1 act: 1 0
access: (0)
1

4: U 0 1/0 outu: 1 act: 1 0
2

end:
endmodule:
