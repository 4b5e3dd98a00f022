sc8: main:
module: vdd
signals: 3
0: input: a 0 pure: bool: 0 0 previous: -
1: input: b 1 pure: bool: 1 1 previous: -
2: output: y 2 pure: previous: -
end:
variables: 2
0: $0 %sigbool: 0%
1: $0 %sigbool: 1%
end:
actions: 3
0: input: 0
1: input: 1
2: output: 2
end:
pauses: 0
end:

nets: 7
registers: 0
signals: 0
0: bexil_k0 0 0/0 K0:
$0
1: bexil_k1 0 0/0 K1:
$0
2: a 0 0/0 inp: 0
3: b 0 0/0 inp: 1
4: ACC_y 0 0/0 
!6
5: y 0 0/0 outp: 0
4
6: _3_ 0 0/0 
and: (3 2)
end:
endmodule:
