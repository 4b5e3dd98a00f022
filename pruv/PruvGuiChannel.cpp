// GUI lines and the quoting of their arguments.
#include "pruv/PruvGuiChannel.h"

#include "pruv/PruvAbort.h"

namespace pruv {

// Passes Tcl lines to one shared stream, if set, and quotes text so that Tcl parses it as a single
// word.
std::ostream* toGui = nullptr;

void SendToGui(const std::string& line) {
  // Progress lines are sent between steps of the long computations.
  if (PruvGuiLinesAreSafePoints()) PruvSafePoint();
  // Tested after the safe point, so an abort can take effect even without a channel.
  if (!toGui) return;
  *toGui << line << '\n';
  toGui->flush();
}

namespace {
bool IsSpecial(char c) {
  switch (c) {
    case ' ': case '\t': case '\n': case '\r': case '\v': case '\f':
    case '"': case '{': case '}': case '[': case ']': case '$': case '\\': case ';':
      return true;
    default:
      return false;
  }
}
}  // namespace

std::string TclQuoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      // Spaces, braces and semicolons are literal inside double quotes; a$b becomes "a\$b".
      case '"': case '\\': case '$': case '[': case ']':
        out += '\\';
        out += c;
        break;
      // The GUI reads line by line, so a raw newline would cut the command in two.
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  out += '"';
  return out;
}

std::string TclWord(const std::string& text) {
  // An empty word would vanish and shift the arguments after it.
  if (text.empty()) return "{}";
  for (char c : text)
    if (IsSpecial(c)) return TclQuoted(text);
  return text;
}

}  // namespace pruv
