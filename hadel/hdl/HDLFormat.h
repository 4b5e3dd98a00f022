// Output stream with indentation shared by the Verilog and VHDL printers.
#ifndef HADEL_HDL_HDLFORMAT_H
#define HADEL_HDL_HDLFORMAT_H

#include <ostream>
#include <string>

namespace hadel::hdl {

class HDLFormat {
 public:
  explicit HDLFormat(std::ostream& out) : out_stream_(out) {}

  void nl() { out_stream_ << '\n' << std::flush; }
  void space() { out_stream_ << ' '; }
  void token(const std::string& text) { out_stream_ << text; }
  void indent() { out_stream_ << std::string(static_cast<size_t>(indent_ > 0 ? indent_ : 0), ' '); }
  void incrIndent(int n) {
    indent_ += n;
    incr_ = n;
  }
  // Undoes only the last increment.
  void decrIndent() {
    indent_ -= incr_;
    incr_ = 0;
  }
  void reset() { indent_ = incr_ = 0; }

 private:
  std::ostream& out_stream_;
  int indent_ = 0;  // current indentation in blanks
  int incr_ = 0;    // the last increment
};

}  // namespace hadel::hdl

#endif
