sc8: main: sorted:
module: X
actions: 1
0: call: $1 (5) (#1)
end:
nets: 1 registers: 0 signals: 0
0: A 0 1/0 act: 0 0
$1

end:
endmodule:
