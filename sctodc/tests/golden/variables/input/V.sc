sc8: main: sorted:
module: V
signals: 1
0: input: GO 0 pure: bool: 0 1 previous: -
end:
variables: 5
0: $0 %sigbool: 0%
1: $0 %sigbool: 0%
2: $1 value: #0
3: $1
4: $1 %count:%
end:
actions: 3
0: call: $1 (3) (#1)
1: call: $1 (3) ($13(3,#1))
2: call: $1 (2) (4)
end:
nets: 4 registers: 0 signals: 1
0: GO 0 1/0 inp: 0

1: A 0 1/0 act: 0 0
0

2: B 0 1/0 act: 1 0
0

3: C 0 1/0 act: 2 0
!0

end:
endmodule:
