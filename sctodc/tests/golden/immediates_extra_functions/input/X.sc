sc8: main: sorted:
module: X
constants: 1
0: k $1 value: #-7
end:
signals: 1
0: input: I 0 pure: bool: 0 1 previous: -
end:
variables: 6
0: $0 %sigbool: 0%
1: $0 %sigbool: 0%
2: $2 value: #"x"
3: $0
4: $3 value: #-1.5f
5: $4 value: #2.25
end:
actions: 3
0: call: $0 (3) ($22(2,#"x"))
1: call: $3 (4) ($32(4,#0.5f))
2: call: $4 (5) (#-2.)
end:
nets: 4 registers: 0 signals: 1
0: I 0 1/0 inp: 0

1: A 0 1/0 act: 0 0
0

2: B 0 1/0 act: 1 0
0

3: C 0 1/0 act: 2 0
!0

end:
endmodule:
