sc8: main: sorted:
module: L
constants: 2
0: greeting $2 value: #"on"
1: odd $2 value: #"a b
;endpackage:"
end:
signals: 1
0: input: I 0 pure: bool: 0 1 previous: -
end:
variables: 3
0: $0 %sigbool: 0%
1: $0 %sigbool: 0%
2: $2 value: #"on"
end:
nets: 0 registers: 0 signals: 0
end:
endmodule:
