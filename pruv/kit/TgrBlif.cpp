// The BLIF reader of the kit: one model with inputs, outputs, clocks, tables
// and latches; comments, continuation lines and lines of any length.
#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "pruv/kit/TgrInternal.h"
#include "pruv/kit/TgrNetwork.h"

namespace pruv::kit {

namespace {

// Directives whose meaning the reader cannot keep: a netlist using them would be
// read as another circuit. Other unknown directives (timing, don't-care sets)
// change nothing of the circuit and are skipped.
bool ChangesTheCircuit(const std::string& directive) {
  static const char* const kRefused[] = {".subckt", ".gate", ".mlatch", ".search", ".start_kiss", ".blackbox"};
  for (const char* d : kRefused)
    if (directive == d) return true;
  return false;
}

// Read drives the parse: it takes logical lines from NextLine and dispatches on the first word.
// ReadNames has to read one line too far to find the end of its table, so it hands that line back
// through next and more. One object reads one text: pos_, net_ and failed_ are not reset.
class BlifReader {
 public:
  explicit BlifReader(std::string text) : text_(std::move(text)) {}
  Tgr_Network* Read();

 private:
  // The next logical line split into words (comments cut, continuations joined);
  // false at the end of the text. line_ is where the logical line began.
  bool NextLine(std::vector<std::string>& words);
  // Returns false in every case, so a caller can report and leave in one return statement.
  bool Fail(const std::string& message);
  Tgr_Vertex* Vertex(const std::string& name);
  bool Define(Tgr_Vertex* v);
  bool ReadNames(const std::vector<std::string>& words, std::vector<std::string>& next, bool& more);
  static Tgr_CubeSet Complement(const Tgr_CubeSet& cubes, const Tgr_LabelList& labels);

  std::string text_;
  std::size_t pos_ = 0;
  unsigned long lineNumber_ = 0;  // lines consumed so far
  unsigned long line_ = 0;
  Tgr_Network* net_ = nullptr;
  // Vertices driven by an input declaration, a table or a latch. Kept apart from the network's
  // vertices because Vertex creates one at the first mention, which lets a signal be used before
  // the line that drives it.
  std::unordered_set<Tgr_Vertex*> defined_;
  bool failed_ = false;
};

bool BlifReader::NextLine(std::vector<std::string>& words) {
  words.clear();
  // True while a logical line is open, so that line_ keeps the number of its first physical line.
  bool any = false;
  while (pos_ < text_.size()) {
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string::npos) end = text_.size();
    std::string physical = text_.substr(pos_, end - pos_);
    pos_ = end < text_.size() ? end + 1 : end;
    ++lineNumber_;
    if (!any) line_ = lineNumber_;
    std::size_t hash = physical.find('#');
    if (hash != std::string::npos) physical.erase(hash);
    while (!physical.empty() && std::strchr(" \t\r\f\v", physical.back()) != nullptr) physical.pop_back();
    bool continued = !physical.empty() && physical.back() == '\\';
    if (continued) physical.pop_back();
    std::size_t i = 0;
    // Words never span a continuation: "ab\" followed by "cd" gives the two words "ab" and "cd".
    // strchr also matches the terminating zero, so a NUL byte separates words like a blank.
    while (i < physical.size()) {
      while (i < physical.size() && std::strchr(" \t\r\f\v", physical[i]) != nullptr) ++i;
      std::size_t j = i;
      while (j < physical.size() && std::strchr(" \t\r\f\v", physical[j]) == nullptr) ++j;
      // Removing a continuation backslash can leave trailing blanks, and then i and j both reach
      // the end with no word between them.
      if (j > i) words.push_back(physical.substr(i, j - i));
      i = j;
    }
    any = true;
    if (continued) continue;
    if (!words.empty()) return true;
    // A blank or comment-only line ends here, and the next physical line starts a new logical line
    // with its own number.
    any = false;
  }
  // Reached with words when the last line of the text ends in a continuation; they still count as
  // a line.
  return !words.empty();
}

bool BlifReader::Fail(const std::string& message) {
  // Only the first error is printed. failed_ also ends the main loop in Read, so a break out of an
  // inner loop is enough after a failure.
  if (!failed_) std::fprintf(stderr, "BLIF error at line %lu: %s\n", line_, message.c_str());
  failed_ = true;
  return false;
}

Tgr_Vertex* BlifReader::Vertex(const std::string& name) {
  Tgr_Vertex* v = Tgr_NetworkGetVertexByName(net_, name.c_str());
  return v != nullptr ? v : Tgr_NetworkCreateVertex(net_, name.c_str());
}

bool BlifReader::Define(Tgr_Vertex* v) {
  if (!defined_.insert(v).second) return Fail("signal " + TgrShown(v->name) + " is defined twice");
  return true;
}

// Complement of a sum of cubes by splitting on its variables (tables are small).
Tgr_CubeSet BlifReader::Complement(const Tgr_CubeSet& cubes, const Tgr_LabelList& labels) {
  // No cubes is constant 0, whose complement is the single empty cube, constant 1. The next test
  // is the reverse case, and it also guarantees that the first cube has a literal to split on.
  if (cubes.empty()) return {Tgr_LiteralList{}};
  for (const auto& c : cubes)
    if (c.empty()) return {};
  Tgr_Label split = cubes.front().front().label;
  Tgr_CubeSet pos, neg;
  for (const auto& c : cubes) {
    Tgr_LiteralList rest;
    int polarity = -1;  // -1 free, 0 or 1, 2 both (a table naming an input twice): an empty cube
    for (const auto& lit : c) {
      if (lit.label != split)
        rest.push_back(lit);
      else
        polarity = polarity < 0 || polarity == lit.polarity ? lit.polarity : 2;
    }
    // A cube free of the split variable belongs to both halves, and one with both polarities to
    // neither. The split variable is gone from each rest, so the recursion ends.
    if (polarity == -1 || polarity == 1) pos.push_back(rest);
    if (polarity == -1 || polarity == 0) neg.push_back(rest);
  }
  Tgr_CubeSet result;
  // The complement is (not x and the complement of the x=0 half) or (x and the complement of the
  // x=1 half). For the single cube "11" over a and b, the x=0 half is empty and gives "0-"; the
  // x=1 half is b and gives "10".
  for (auto& c : Complement(neg, labels)) {
    c.insert(c.begin(), Tgr_Literal{split, 0});
    result.push_back(c);
  }
  for (auto& c : Complement(pos, labels)) {
    c.insert(c.begin(), Tgr_Literal{split, 1});
    result.push_back(c);
  }
  return result;
}

bool BlifReader::ReadNames(const std::vector<std::string>& words, std::vector<std::string>& next, bool& more) {
  if (words.size() < 2) return Fail(".names needs an output");
  Tgr_Vertex* out = Vertex(words.back());
  if (!Define(out)) return false;
  Tgr_LabelList inputs;
  // The words between .names and the last one are inputs; with two words there are none and the
  // table is a constant.
  for (std::size_t k = 1; k + 1 < words.size(); ++k) inputs.push_back(Vertex(words[k])->label);
  Tgr_CubeSet cubes;
  int outputValue = -1;
  more = false;
  while (NextLine(next)) {
    // The directive stays in next for the caller to handle; at the end of the text more stays
    // false.
    if (next[0][0] == '.') {
      more = true;
      break;
    }
    std::string plane, value;
    if (inputs.empty()) {
      if (next.size() != 1) return Fail("a constant table row has one value");
      value = next[0];
    } else {
      if (next.size() != 2) return Fail("a table row has an input part and an output value");
      plane = next[0];
      value = next[1];
    }
    if (plane.size() != inputs.size())
      return Fail("a table row of " + TgrShown(words.back()) + " has the wrong width");
    if (value != "0" && value != "1") return Fail("a table output value is 0 or 1");
    int v = value[0] - '0';
    // The rows of one table must all have the same output value, because the cubes are
    // complemented as a whole or not at all.
    if (outputValue >= 0 && v != outputValue)
      return Fail("table " + TgrShown(words.back()) + " mixes on-set and off-set rows");
    outputValue = v;
    Tgr_LiteralList cube;
    for (std::size_t k = 0; k < plane.size(); ++k) {
      if (plane[k] == '1')
        cube.push_back({inputs[k], 1});
      else if (plane[k] == '0')
        cube.push_back({inputs[k], 0});
      else if (plane[k] != '-')
        return Fail("bad character '" + TgrShown(std::string(1, plane[k])) + "' in a table row");
    }
    cubes.push_back(cube);
  }
  // Rows with value 0 list the off-set, so the on-set is their complement. A table without rows
  // keeps outputValue at -1 and its empty cube list, which is constant 0.
  if (outputValue == 0) cubes = Complement(cubes, inputs);
  Tgr_NetworkSetCombinational(net_, out, cubes);
  return true;
}

Tgr_Network* BlifReader::Read() {
  std::vector<std::string> words, next;
  net_ = Tgr_NetworkCreate("");
  bool haveModel = false, pending = false, anyLogic = false;
  while (!failed_ && (pending || NextLine(words))) {
    if (pending) {
      words.swap(next);
      pending = false;
    }
    // d refers into words, so the branches below read ahead into next and leave words alone until
    // the swap.
    const std::string& d = words[0];
    if (d == ".inputs" || d == ".outputs" || d == ".clock" || d == ".names" || d == ".latch") anyLogic = true;
    if (d == ".model") {
      if (haveModel) break;  // the first model only
      haveModel = true;
      if (words.size() >= 2) net_->name = words[1];
    } else if (d == ".inputs" || d == ".outputs" || d == ".clock") {
      for (std::size_t k = 1; k < words.size(); ++k) {
        Tgr_Vertex* v = Vertex(words[k]);
        if (d == ".inputs") {
          if (!Define(v)) break;
          Tgr_NetworkDeclareInput(net_, v);
        } else if (d == ".outputs") {
          if (v->output) {
            Fail("output " + TgrShown(words[k]) + " is declared twice");
            break;
          }
          Tgr_NetworkDeclareOutput(net_, v);
        } else {
          // A clock does not go through Define: naming it here drives nothing, and an input
          // declaration of the same signal is no duplicate.
          Tgr_NetworkDeclareClock(net_, v);
        }
      }
    } else if (d == ".names") {
      bool more = false;
      if (!ReadNames(words, next, more)) break;
      pending = more;
    } else if (d == ".latch") {
      // .latch input output [type control] [init]
      if (words.size() < 3 || words.size() > 6) {
        Fail(".latch needs an input, an output and optionally a type, a control and an initial value");
        break;
      }
      int init = TGR_LATCH_INIT_UNKNOWN;
      Tgr_Vertex* control = nullptr;
      // The count of optional words tells them apart: 1 is an initial value, 2 a type and control,
      // 3 all of them. In ".latch d q re clk 2" rest is 3 and init becomes 2; without the "2" rest
      // is 2 and "clk" is not taken for an initial value.
      std::size_t rest = words.size() - 3;
      if (rest == 1 || rest == 3) {
        const std::string& iv = words.back();
        if (iv.size() != 1 || iv[0] < '0' || iv[0] > '3') {
          Fail("latch initial value " + TgrShown(iv) + " is not 0, 1, 2 or 3");
          break;
        }
        init = iv[0] - '0';
      }
      if (rest >= 2) {
        static const char* types[] = {"fe", "re", "ah", "al", "as"};
        bool known = false;
        for (const char* t : types) known = known || words[3] == t;
        if (!known) {
          Fail("latch type " + TgrShown(words[3]) + " is not fe, re, ah, al or as");
          break;
        }
        // The type is only checked for validity; the network receives the control vertex, or null
        // for "NIL".
        if (words[4] != "NIL") control = Vertex(words[4]);
      }
      Tgr_Vertex* out = Vertex(words[2]);
      if (!Define(out)) break;
      Tgr_NetworkSetLatch(net_, out, Vertex(words[1]), control, init);
    } else if (d == ".end") {
      break;
    } else if (ChangesTheCircuit(d)) {
      // This test must stay ahead of the general one for a leading dot, which would merely warn
      // and go on.
      Fail("directive " + d + " is not supported: the netlist must be one flat model of tables and latches");
    } else if (d[0] == '.') {
      std::fprintf(stderr, "BLIF warning at line %lu: directive %s is not supported, ignored\n", line_,
                   TgrShown(d).c_str());
      // Skip the rows that belong to the directive; the external don't-care
      // network of ".exdc" runs to the end of the model.
      bool toEnd = d == ".exdc";
      while (NextLine(next)) {
        // Tables inside the .exdc part must not reach the network, so their directives are skipped
        // too; the .end is handed back through pending and stops the main loop.
        if (toEnd && next[0] != ".end") continue;
        if (next[0][0] == '.') {
          pending = true;
          break;
        }
      }
    } else {
      Fail("unexpected text " + TgrShown(d) + " outside a table");
    }
  }
  // A .model line alone is accepted as an empty network, and logic without a .model line is
  // accepted too.
  if (!failed_ && !haveModel && !anyLogic) {
    line_ = std::max(1ul, lineNumber_);
    Fail("the file holds no model and no logic");
  }
  if (!failed_) {
    // A signal that nothing drives reads as constant 0, as other BLIF tools
    // read it; clocks stay undefined: they name the latches' control, not logic.
    for (Tgr_Vertex* v : net_->vertices) {
      // This has to wait until the whole model is read, since a signal may be used before the line
      // that drives it.
      if (v->kind == TGR_VERTEX_UNDEFINED && !v->clock) {
        std::fprintf(stderr, "BLIF warning: signal %s is never driven, read as constant 0\n",
                     TgrShown(v->name).c_str());
        Tgr_NetworkSetCombinational(net_, v, {});
      }
    }
  }
  if (failed_) {
    // The partly built network is freed here; on success the caller receives it.
    Tgr_NetworkDelete(net_);
    return nullptr;
  }
  if (net_->name.empty()) net_->name = "model";
  return net_;
}

}  // namespace

// Input text as it is quoted in a message: bytes that are not printable ASCII
// escaped as \xNN, and long texts cut.
std::string TgrShown(const std::string& text) {
  constexpr std::size_t kShownLength = 80;
  std::string shown;
  for (std::size_t k = 0; k < text.size(); ++k) {
    // The limit counts input bytes, not escaped characters; a text of exactly 80 bytes gets no
    // dots.
    if (k == kShownLength) {
      shown += "...";
      break;
    }
    // Without the cast a signed char such as 0xe9 would be negative, pass for a control character
    // and print as more than two hex digits.
    unsigned char c = static_cast<unsigned char>(text[k]);
    if (c < 0x20 || c >= 0x7f) {
      // Holds the backslash, the x, two digits and the terminating zero.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      shown += hex;
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

// Appends to text without clearing it; after a read error text holds what came before the error.
bool TgrReadWholeFile(FILE* file, std::string& text) {
  char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, n);
  // fread returns 0 both at the end of the file and on an error, and only ferror tells them apart.
  return std::ferror(file) == 0;
}

Tgr_Network* Tgr_BlifFileRead(FILE* file) {
  std::string text;
  // A null or unreadable file returns null without a message, unlike a syntax error. The file
  // stays open for the caller to close.
  if (file == nullptr || !TgrReadWholeFile(file, text)) return nullptr;
  BlifReader reader(std::move(text));
  return reader.Read();
}

Tgr_Network* Tgr_BlifFileReadPath(const char* path) {
  FILE* f = std::fopen(path, "r");
  if (f == nullptr) return nullptr;
  Tgr_Network* n = Tgr_BlifFileRead(f);
  std::fclose(f);
  return n;
}

}  // namespace pruv::kit
