sc8: main:
module: SC8
constants: 5
0: run $1 value: #007 %% %lc: 1 2 3%%count:%
1: _a1 $3 value: #12.f %a.b%
2: x $4 value: #- 12.
3: y $3 value: # -0.5f
4: z $ 1 value: #"a
b"
end:
endmodule:
