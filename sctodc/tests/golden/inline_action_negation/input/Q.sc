sc8: main: sorted:
module: Q
signals: 1
0: input: I 0 pure: bool: 0 1 previous: -
end:
variables: 3
0: $0 %sigbool: 0%
1: $0 %sigbool: 0%
2: $1
end:
actions: 2
0: call: $1 (2) (#1)
1: call: $1 (2) (#2)
end:
nets: 4 registers: 0 signals: 1
0: I 0 1/0 inp: 0

1: S 0 1/0
0

2: A 0 1/0 act: 0 0
!1

3: B 0 1/0 act: 1 0
1

end:
endmodule:
