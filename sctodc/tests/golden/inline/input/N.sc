sc8: main: sorted:
module: N
signals: 2
0: input: I 0 pure: bool: 0 1 previous: -
1: output: O 1 pure: previous: -
end:
variables: 2
0: $0 %sigbool: 0%
1: $0 %sigbool: 0%
end:
nets: 8 registers: 0 signals: 2
0: I 0 1/0 inp: 0

1: A 0 1/0
0

2: B 0 1/0
and: (0 1)

3: C 0 1/0
!2

4: D 0 1/0
!$0

5: E 0 1/0
3

6: F 0 1/0
access: (5)
or: (5 4)

7: O 0 1/0 outp: 1
access: (2 5)
!6

end:
endmodule:
