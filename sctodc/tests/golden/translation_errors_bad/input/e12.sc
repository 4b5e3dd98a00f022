sc8: main: sorted:
module: E12
signals: 1
0: input: I 0 pure: bool: 0 1 previous: -
end:
variables: 3
0: $0 %sigbool: 0%
1: $0 %sigbool: 0%
2: $1 %sigval: 0%
end:
actions: 1
0: call: $1 (2) (#1)
end:
nets: 2 registers: 0 signals: 1
0: I 0 1/0 inp: 0

1: A 0 1/0 act: 0 0
0

end:
endmodule:
