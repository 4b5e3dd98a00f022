// Layout of dc text: the output stream, the indentation and the options that the
// writer consults (pragmas written or not, dependences filtered through aliases).
#ifndef SCTODC_DCLAYOUT_H
#define SCTODC_DCLAYOUT_H

#include <ostream>

namespace sctodc {

class DCLayout {
 public:
  explicit DCLayout(std::ostream* out = nullptr) : out_(out) {}
  virtual ~DCLayout() = default;

  std::ostream& out() { return *out_; }
  void setStream(std::ostream* out) { out_ = out; }
  void incrIndent() { indentation_ += 3; }
  void decrIndent() { indentation_ = indentation_ < 3 ? 0 : indentation_ - 3; }
  void printIndent();
  void nl(int count = 1);                 // count ends of line, then the indentation
  void endEntry();                        // ";", an end of line, the indentation
  void endSection(const char* name);      // "end:  --" and the name, an end of line

  bool pragmaFlag() const { return pragmaFlag_ != 0; }
  bool inlineFlag() const { return inlineFlag_ != 0; }
  void setPragmaFlag(bool on) { pragmaFlag_ = on ? 1 : 0; }
  void setInlineFlag(bool on) { inlineFlag_ = on ? 1 : 0; }

 protected:
  std::ostream* out_;
  int pragmaFlag_ = 1;  // cleared by -nopragma: flow and definition pragmas not written
  int inlineFlag_ = 0;  // set by -inline
  int indentation_ = 0;
};

}  // namespace sctodc

#endif
