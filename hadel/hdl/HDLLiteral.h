// Text of a real immediate, common to the Verilog and VHDL printers.
#ifndef HADEL_HDL_HDLLITERAL_H
#define HADEL_HDL_HDLLITERAL_H

#include <string>

namespace hadel::hdl {

// Shortest decimal text that reads back as value, always with a point (both
// languages accept "2.0" and "1.5e+20"); a value out of the range of a double
// is an error.
std::string RealLiteral(double value);

}  // namespace hadel::hdl

#endif
