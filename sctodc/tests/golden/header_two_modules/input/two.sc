sc8: main: sorted:
module: A
signals: 2
0: input: I 0 pure: bool: 0 1 previous: -
1: output: O 1 pure: previous: -
end:
variables: 2
0: $0 %sigbool: 0%
1: $0 %sigbool: 0%
end:
endmodule:
sc8: main: sorted:
module: B
nets: 1 registers: 0 signals: 0
0: GO 0 0/1 go:

end:
endmodule:
