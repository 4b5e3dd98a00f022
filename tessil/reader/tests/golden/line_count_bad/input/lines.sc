sc8:
module: m
instances: 1
root: 0
0: m 0 "line one
line two
line three" "x"
end:
pause: 1
0: %multi
line%
end:
oops
