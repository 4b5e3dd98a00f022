// Pragmas: classification of a pragma text and the canonical form each kind writes.
#include "tessil/Pragma.h"

#include <string>

#include "tessil/Ident.h"
#include "tessil/Report.h"

namespace tessil {

UnknownPragma::UnknownPragma(const char* text) : _text(CopyText(text)) {}

UnknownPragma::~UnknownPragma() { delete[] _text; }
void UnknownPragma::Print(std::ostream& os) const { os << '%' << _text << '%'; }
Pragma* UnknownPragma::Clone() const { return new UnknownPragma(_text); }

void SourceRefPragma::Print(std::ostream& os) const {
  os << "%lc: " << _x << ' ' << _y << ' ' << _z << '%';
}
Pragma* SourceRefPragma::Clone() const { return new SourceRefPragma(_x, _y, _z); }

void SourceEndRefPragma::Print(std::ostream& os) const {
  os << "%lc_end: " << _x << ' ' << _y << ' ' << _z << '%';
}
Pragma* SourceEndRefPragma::Clone() const { return new SourceEndRefPragma(_x, _y, _z); }

// The kind is the position in this table, in the same order as incarnNames in ParsePragma, so both
// tables must change together. Kind 2 gives "sies: "; a kind outside 0 to 5 gives an empty word.
const char* SignalIncarnRefPragma::KindWord(int kind) {
  static const char* const words[] = {"sip: ", "siu: ", "sies: ", "sius: ", "sips: ", "sias: "};
  return (kind >= 0 && kind < 6) ? words[kind] : "";
}

void SignalIncarnRefPragma::Print(std::ostream& os) const {
  os << '%' << KindWord(_kind) << _u << ' ' << _w << ' ' << _x << ' ' << _y << ' ' << _z
     << '%';
}
Pragma* SignalIncarnRefPragma::Clone() const {
  return new SignalIncarnRefPragma(_kind, _u, _w, _x, _y, _z);
}

void CountPragma::Print(std::ostream& os) const { os << "%count:%"; }
void EqualPragma::Print(std::ostream& os) const { os << "%equal:%"; }
void SigValPragma::Print(std::ostream& os) const { os << "%sigval: " << _signal << '%'; }
void PreValPragma::Print(std::ostream& os) const { os << "%preval: " << _signal << '%'; }
void SigBoolPragma::Print(std::ostream& os) const { os << "%sigbool: " << _signal << '%'; }

namespace {

// Plain comparisons do not depend on the locale and accept negative char values.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips white space and reads the following digits (none reads 0); a number too large
// for an int is an error rather than a wrapped value.
int ReadNumber(const char*& p) {
  while (IsSpace(*p)) ++p;
  const char* start = p;
  while (IsDigit(*p)) ++p;
  // Without a digit the cursor stays on the offending character, so later reads stop there too:
  // "lc: 3 x 5" yields 3, 0, 0.
  if (p == start) return 0;
  return CheckedInt(std::string(start, p - start).c_str());
}

}  // namespace

Pragma* ParsePragma(const char* text) {
  if (!text) text = "";
  const char* p = text;
  while ((*p >= 'a' && *p <= 'z') || *p == '_') ++p;
  // The colon must directly follow the keyword, so empty text, "Lc: 1 2 3" and a leading blank all
  // end up as UnknownPragma.
  if (*p != ':') return new UnknownPragma(text);
  const std::string name(text, p - text);
  const char* rest = p + 1;
  if (name == "lc" || name == "lc_end") {
    // Each number is read in its own statement because C++ does not fix the order in which call
    // arguments are evaluated, and every read moves the shared cursor.
    int x = ReadNumber(rest);
    int y = ReadNumber(rest);
    int z = ReadNumber(rest);
    if (name == "lc") return new SourceRefPragma(x, y, z);
    return new SourceEndRefPragma(x, y, z);
  }
  static const char* const incarnNames[] = {"sip", "siu", "sies", "sius", "sips", "sias"};
  for (int kind = 0; kind < 6; ++kind) {
    if (name == incarnNames[kind]) {
      int u = ReadNumber(rest);
      int w = ReadNumber(rest);
      int x = ReadNumber(rest);
      int y = ReadNumber(rest);
      int z = ReadNumber(rest);
      return new SignalIncarnRefPragma(kind, u, w, x, y, z);
    }
  }
  if (name == "sigval") return new SigValPragma(ReadNumber(rest));
  if (name == "preval") return new PreValPragma(ReadNumber(rest));
  if (name == "sigbool") return new SigBoolPragma(ReadNumber(rest));
  if (name == "count") return new CountPragma();
  if (name == "equal") return new EqualPragma();
  return new UnknownPragma(text);
}

// Returns the first match, still held by the list, or null when the list is null or has no match.
SigBoolPragma* FindSigBoolPragma(const PragmaList* list) {
  if (!list) return nullptr;
  for (Pragma* pragma : *list)
    if (pragma->IsSigBool()) return static_cast<SigBoolPragma*>(pragma);
  return nullptr;
}

SigValPragma* FindSigValPragma(const PragmaList* list) {
  if (!list) return nullptr;
  for (Pragma* pragma : *list)
    if (pragma->IsSigVal()) return static_cast<SigValPragma*>(pragma);
  return nullptr;
}

bool HasEqualPragma(const PragmaList* list) {
  if (!list) return false;
  for (Pragma* pragma : *list)
    if (pragma->IsEqual()) return true;
  return false;
}

// The colon belongs to the word: " sc8: x" returns "sc8:" and leaves the cursor on the blank
// before x. On any other character the result is empty and the cursor stops there, so a loop must
// test for an empty word.
std::string ReadPragmaWord(const char** cursor) {
  const char* p = *cursor;
  while (IsSpace(*p)) ++p;
  const char* start = p;
  while ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || IsDigit(*p) || *p == ':' ||
         *p == '_')
    ++p;
  *cursor = p;
  return std::string(start, p - start);
}

std::ostream& operator<<(std::ostream& os, const Pragma& pragma) {
  pragma.Print(os);
  return os;
}

}  // namespace tessil
