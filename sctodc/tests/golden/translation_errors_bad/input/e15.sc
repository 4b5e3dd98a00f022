sc8: main: sorted:
module: E15
signals: 1
0: local: L pure: previous: -
end:
nets: 1 registers: 0 signals: 1
0: O 0 1/0 outp: 0
$1

end:
endmodule:
