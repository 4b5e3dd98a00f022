sc8: main: sorted:
module: K
signals: 1
0: input: I 0 pure: bool: 0 1 previous: -
end:
variables: 3
0: $0 %sigbool: 0%
1: $0 %sigbool: 0%
2: $1 %count:%
end:
actions: 10
0: goto: 0
1: if: #1
2: reset: 0
3: start: 0
4: kill: 0
5: return: 0
6: suspend: 0
7: activate: 0
8: dsz: 2
9: input: 0
end:
nets: 11 registers: 0 signals: 1
0: I 0 1/0 inp: 0

1: G 0 1/0 act: 0 0
0

2: I 0 1/0 act: 1 0
0

3: R 0 1/0 act: 2 0
0

4: S 0 1/0 act: 3 0
0

5: K 0 1/0 act: 4 0
0

6: T 0 1/0 act: 5 0
0

7: U 0 1/0 act: 6 0
0

8: V 0 1/0 act: 7 0
0

9: D 0 1/0 act: 8 0
0

10: N 0 1/0 act: 9 0
0

end:
endmodule:
