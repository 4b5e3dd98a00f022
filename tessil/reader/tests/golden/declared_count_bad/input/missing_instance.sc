sc8:
module: m
instances: 1
root: 0
end:
endmodule:
