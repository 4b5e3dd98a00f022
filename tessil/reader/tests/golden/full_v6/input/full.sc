-- a module holding every section, every kind and every form the reader accepts
sc8: main: sorted:
module: full
instances: 2
root: 0
0: full 0 "full.strl" "main module"
1: sub / subm 0 "sub.strl" "u1" %lc: 3 4 5%
end:
types: 1
0: t - $ 0 - $2 %lc_end: 1 2 3%
end:
constants: 4
0: c0 $1
1: c1 $1 value: #-12
2: c2 $3 value: #-1.5f
3: c3 $4 value: #12. %count:%
end:
functions: 2
0: f ($1,0): $1
1: g (): $0 %equal: anything%
end:
procedures: 1
0: p (0) ($1,$2)
end:
signals: 10
0: input: I 0 pure: bool: 0 1 previous: - %sigbool: 0%
1: output: O 1 single: 1 - - - - bool: 2 3 previous: 0
2: output: O2 2 pure: previous: -
3: inputoutput: IO 3 4 multiple: 4 5 - - - $13 bool: 5 6 previous: 3 %sip: 1 2 3 4 5%
4: return: R 5 pure: bool: 7 8 previous: -
5: sensor: S single: 9 - - - - bool: 10 11 previous: -
6: local: L pure: previous: 7
7: local: L2 single: 12 - - - - bool: 13 14 previous: -
8: trap: T single: 15 - - - -
9: trap: T2 pure: bool: 16 17 %siu: 0 0 1 1 1% %sies: 1 1 1 1 1%
end:
implications: 1
0: 1 0
end:
exclusions: 2
0: (0,4,$1)
1: ()
end:
variables: 5
0: $1
1: $1 value: # - 3
2: $2 value: #"two words"
3: $4 value: #-0.25 %sigval: 3%
4: $3 value: #2.5f %sius: 1 1 1 1 1%
end:
tasks: 1
0: tk () ($1) %preval: 2%
end:
execs: 1
0: 0 1 (2,3) (#5,6,@$0,?4,$13(6,#1)) %lc:12   3 4%
end:
actions: 13
0: goto: 1 -- a comment after an entry
1: if: $9(0,#3)
2: call: 0 (1,2) (#1,@$0)
3: output: 1
4: reset: 2
5: combine: 3 $13(2,#1)
6: start: 0
7: kill: 0
8: return: 0
9: suspend: 0
10: activate: 0
11: dsz: 4
12: input: 0
end:
pause: 2
0:
1: %sips: 1 2 3 4 5%
end:
nets: 37
registers: 3
signals: 10
0: g 0 trace: go: %sias: 5 4 3 2 1%
1: r 0 1/0 res:
2: k 0 trace: kill:
3: s 0 trace: stay:
4: x 1 1/2 access: (0 $1) or: (0 !1 $1)
5: y 0 trace: and: (2 !3)
6: z 0 trace: !4
7: a 0 trace: act: 3 0 access: (6) 6
8: aq 0 2/1 ina: 4 act: 12 1 and: ()
9: i 0 1/1 ift: 1 2 5
10: t0 0 trace: K0: 9
11: t1 0 trace: K1: access: (1 2) !9
12: p 0 2/0 sp: 0 or: (4 5)
13: ps 0 trace: sp: 1 single: 12
14: u 0 trace: su: 1 13
15: ip 0 trace: inp: 0
16: ipf 0 trace: inp: 0 ift: 1 0
17: iu 0 trace: inu: 0
18: op 0 trace: outp: 1 12
19: opa 0 trace: outp: 1 act: 3 0 13
20: ou 0 trace: outu: 1 act: 5 1 14
21: reg0 0 trace: reg: $0 !20
22: pa 0 1/0 pauses: 0 reg: $1 21
23: pr 0 trace: pre: 1 reg: $0 22
24: e 0 trace: ext: 0
25: sr 0 trace: selroot: 24
26: si 0 trace: selinc: 25
27: sl 0 trace: sel: 26
28-34: Run: subm / sub [types: t=0; constants: c=#1, d=@$0; functions: ; signals: S=1, T=2; first:]
  {1 trace: : res: 1 stay: 3 sel: 28 kill: 2 K0: 29 K1: 30
     0/1: go: 0 kill: 2 K0: 31 K1: 32
     1/1: go: 0 kill: $0 K0: 33 K1: 34 } %lc: 9 9 9%
36: last 0 trace: 27 %my pragma% %mode: fast% %a-b% %Foo: bar%
end:
endmodule:
