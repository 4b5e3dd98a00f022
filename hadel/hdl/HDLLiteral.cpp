// Text of real immediates.
#include "hadel/hdl/HDLLiteral.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "hadel/VORSAK/errors.h"

namespace hadel::hdl {

// Tries rising precisions until the text reads back as the same double; 17 significant digits are
// enough for every finite one.
std::string RealLiteral(double value) {
  if (!std::isfinite(value)) vorsak::Error("HDL: a real immediate is out of range\n");
  std::string text;
  for (int precision = 1; precision <= 17; ++precision) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", precision, value);
    text = buf;
    if (std::strtod(buf, nullptr) == value) break;
  }
  size_t e = text.find_first_of("eE");
  std::string mantissa = text.substr(0, e);
  // The point must go before the exponent: 1e20 prints as "1e+20" and becomes "1.0e+20".
  if (mantissa.find('.') == std::string::npos) mantissa += ".0";
  return e == std::string::npos ? mantissa : mantissa + text.substr(e);
}

}  // namespace hadel::hdl
