// Helpers of the kit's tests: truth tables of BDDs over a few variables.
#ifndef PRUV_KIT_TESTS_TGRTESTSUPPORT_H
#define PRUV_KIT_TESTS_TGRTESTSUPPORT_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <random>
#include <vector>

#include "pruv/kit/TgrKit.h"

namespace pruv::kit {

// Truth tables over vars.size() <= 6 variables: bit m is the value at minterm m,
// where bit k of m is the value of vars[k].
struct TruthSpace {
  std::vector<Tgr_Label> vars;
  explicit TruthSpace(int n) {
    Tgr_UtilLibInit();
    Tgr_TgrLibInit();
    for (int k = 0; k < n; ++k) vars.push_back(Tgr_LabelCreate());
  }
  int Size() const { return 1 << vars.size(); }
  uint64_t Mask() const { return Size() == 64 ? ~0ull : ((1ull << Size()) - 1); }
  Tgr_Bdd Minterm(int m) const {
    Tgr_LiteralList cube;
    for (std::size_t k = 0; k < vars.size(); ++k) cube.push_back({vars[k], (m >> k) & 1});
    return Tgr_LiteralListAnd(cube);
  }
  Tgr_Bdd FromTable(uint64_t table) const {
    Tgr_Bdd f = Tgr_BddZero();
    for (int m = 0; m < Size(); ++m)
      if ((table >> m) & 1) f = Tgr_BddOr(f, Minterm(m));
    return f;
  }
  uint64_t ToTable(const Tgr_Bdd& f) const {
    uint64_t t = 0;
    for (int m = 0; m < Size(); ++m)
      if (!Tgr_BddAnd(f, Minterm(m)).IsZero()) t |= 1ull << m;
    return t;
  }
  // The table of variable k.
  uint64_t Var(int k) const {
    uint64_t t = 0;
    for (int m = 0; m < Size(); ++m)
      if ((m >> k) & 1) t |= 1ull << m;
    return t;
  }
};

// Runs a reader on text through a FILE.
template <typename Reader>
auto ReadText(const std::string& text, Reader reader) {
  FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  auto result = reader(f);
  std::fclose(f);
  return result;
}

// A failure handler for death tests: says so on the standard error stream and exits with 1.
inline void InstallExitingFailureHandler() {
  Tgr_SetFailureHandler([] {
    std::fprintf(stderr, "failure handler ran\n");
    std::exit(1);
  });
}

// Every proper prefix of good, then good with one character replaced by each of
// replacements, at every position.
inline std::vector<std::string> DamagedCopies(const std::string& good, const std::string& replacements) {
  std::vector<std::string> damaged;
  for (std::size_t n = 0; n < good.size(); ++n) damaged.push_back(good.substr(0, n));
  for (std::size_t n = 0; n < good.size(); ++n)
    for (char c : replacements) {
      std::string t = good;
      t[n] = c;
      damaged.push_back(t);
    }
  return damaged;
}

inline Tgr_Network* ReadBlifText(const std::string& text) { return ReadText(text, Tgr_BlifFileRead); }
inline Tgr_Fsm* ReadBddf(const std::string& text) { return ReadText(text, Tgr_BddfFileRead); }

// The bddf text of a machine; status receives the writer's result.
inline std::string WriteBddf(Tgr_Fsm* fsm, int* status = nullptr) {
  char* data = nullptr;
  std::size_t size = 0;
  FILE* f = open_memstream(&data, &size);
  int s = Tgr_BddfFileWrite(f, fsm);
  std::fclose(f);
  if (status != nullptr) *status = s;
  std::string text(data, size);
  std::free(data);
  return text;
}

}  // namespace pruv::kit

#endif
