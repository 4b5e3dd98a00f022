sc8: main: sorted:
module: S
types: 1
0: T - - - -
end:
signals: 8
0: input: A 0 pure: bool: 0 1 previous: -
1: output: O 0 single: 2 - - - - previous: -
2: local: L pure: previous: -
3: inputoutput: IO 0 0 pure: bool: 3 4 previous: -
4: sensor: SN single: 5 - - - - bool: 6 7 previous: -
5: output: P 0 single: 8 - - - - previous: -
6: return: R 0 single: 9 - - - - bool: 10 11 previous: -
7: trap: X pure:
end:
variables: 12
0: $0 %sigbool: 0%
1: $0 %sigbool: 0%
2: $1 %sigval: 1%
3: $0 %sigbool: 3%
4: $0 %sigbool: 3%
5: $4 %sigval: 4%
6: $0 %sigbool: 4%
7: $0 %sigbool: 4%
8: 0 %sigval: 5%
9: $1 %sigval: 6%
10: $0 %sigbool: 6%
11: $0 %sigbool: 6%
end:
nets: 0 registers: 0 signals: 0
end:
endmodule:
