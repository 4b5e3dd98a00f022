sc8: main: sorted:
module: R
signals: 1
0: input: I 0 pure: bool: 0 1 previous: -
end:
variables: 2
0: $0 %sigbool: 0%
1: $0 %sigbool: 0%
end:
nets: 6 registers: 2 signals: 1
0: I 0 1/0 inp: 0

1: A 0 1/0
!0

2: R 0 1/0
access: (1)
reg: $0 1

3: K 0 1/0
!$1

4: S 0 1/0
reg: $1 !3

5: T 0 1/0
access: (1 3 2)
or: (2 4)

end:
endmodule:
