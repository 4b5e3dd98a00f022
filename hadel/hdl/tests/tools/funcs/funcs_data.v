// Macros that the package's Verilog takes from its data file.
`define limit 100
