// BDD handles and operations of the kit on BuDDy, with what BuDDy lacks written
// on it: minterm counts over a variable list, ordered cube enumeration, the
// irredundant sum of products, compatible projection, images of function vectors.
#include "pruv/kit/TgrBdd.h"

#include "pruv/kit/TgrBuddy.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "pruv/kit/TgrInternal.h"
#include "pruv/kit/TgrRuntime.h"

namespace pruv::kit {

// ---------------------------------------------------------------- labels
namespace {

// Labels are plain pointers to these records, so the store must not move them: a deque keeps its
// elements in place when it grows at the end, where a vector would leave every label dangling.
std::deque<Tgr_LabelRec>& LabelStore() {
  static std::deque<Tgr_LabelRec> store;
  return store;
}
// Indexed by package variable. A null entry is a variable without a label, such as a spare, and
// TgrLabelOfVar passes that null on to its caller.
std::vector<Tgr_Label>& VarLabels() {
  static std::vector<Tgr_Label> labels;
  return labels;
}

// The package sizes its internal stack of protected nodes from its variable
// count (two entries per variable), while some of its operations nest two
// recursions and need four entries per level of their operands. Only variables
// that carry a label can hold nodes, so the package's count is kept at least
// twice the number of labelled variables (plus some slack), so that no operation
// can run past the end of that stack. Spare variables count once: every
// variable costs the package's reordering time, and more than linearly.
constexpr int kReserveSlack = 64;

// Counts labelled variables and spares alike and doubles as the number of the next free variable.
// The package may hold more variables than this because of the stack reserve.
int& UsedVars() {
  static int used = 0;
  return used;
}
// Spares are left out until Tgr_LabelCreateAfter turns one into a labelled variable; ReserveVars
// doubles this count.
int& LabelledVars() {
  static int labelled = 0;
  return labelled;
}

// Dead nodes not yet collected still count as in use, so this figure can rise after bdd_gbc
// without any growth of the table.
int FreeNodes() { return bdd_getallocnum() - bdd_getnodenum(); }

// Adds count variables to the package. An extension makes two nodes per
// variable and pushes each new node on the package's stack before it is
// stored there, so a collection during the extension marks from a slot not yet
// written. Room for the new nodes is therefore made beforehand (a collection,
// then growth of the node table), and the extension is cut into pieces that fit
// the free nodes and the package's limit per call.
void ExtendPackage(int count) {
  constexpr int kMaxPerCall = 0x3FFF;
  while (count > 0) {
    // Two nodes per variable plus the slack: for 100 variables, 264 free nodes are wanted.
    int wanted = 2 * std::min(count, kMaxPerCall) + kReserveSlack;
    if (FreeNodes() < wanted) bdd_gbc();
    // Growth is repeated because one call may add fewer nodes than wanted. The size is compared
    // before and after, since a table that no longer grows would otherwise keep this loop running.
    while (FreeNodes() < wanted) {
      int before = bdd_getallocnum();
      bdd_noderesize(1);
      if (bdd_getallocnum() == before) break;  // the table is at its limit
    }
    // The piece is cut to what the free nodes can carry: 1000 free nodes allow (1000 - 64) / 2 =
    // 468 variables. It is at least 1, so count shrinks on each pass and the loop ends.
    int piece = std::min({count, kMaxPerCall, std::max(1, (FreeNodes() - kReserveSlack) / 2)});
    // The first call sets a total, the later ones add to it, so the two functions are not
    // interchangeable.
    if (bdd_varnum() == 0)
      bdd_setvarnum(piece);
    else
      bdd_extvarnum(piece);
    count -= piece;
  }
}

// Grows the package to hold the variables handed out and the stack reserve of
// the labelled ones; by an eighth at least, so that labels made one at a time
// do not extend it each time.
void ReserveVars() {
  // Example: 100 labelled variables need 2 * 100 + 64 = 264 package variables, even if only 100
  // have been handed out. With 800 in the package and 801 needed, the growth by an eighth leads to
  // 900. The outer max keeps needed in force where the capped growth falls below it.
  int needed = std::max(UsedVars(), 2 * LabelledVars() + kReserveSlack);
  constexpr int kPackageMaxVars = 0x1FFFFF;
  if (bdd_varnum() < needed)
    ExtendPackage(std::max(needed, std::min(bdd_varnum() + bdd_varnum() / 8, kPackageMaxVars)) - bdd_varnum());
}

// count new variables at the end of the order, labelled of them to carry a
// label (the rest are spares); returns the first.
int NewVars(int count, int labelled) {
  // The library must be running before the package is asked for variables.
  TgrEnsureStarted();
  int first = UsedVars();
  if (count <= 0) return first;
  // Both counts are raised before ReserveVars, which reads them to decide how far the package must
  // grow.
  UsedVars() = first + count;
  LabelledVars() += labelled;
  ReserveVars();
  // The new slots start as null; the caller enters its labels, and slots of spares stay null.
  VarLabels().resize(static_cast<std::size_t>(first + count), nullptr);
  return first;
}

}  // namespace

void TgrEnsureStarted() {
  if (!Tgr_TgrLibIsStarted()) {
    Tgr_UtilLibInit();
    Tgr_TgrLibInit();
  }
}

// The record is made without a package variable. A negative var marks it as unplaced, and
// TgrPlaceLabels or Tgr_LabelCreateAfter fills it in.
Tgr_Label TgrLabelNew(Tgr_Network* network, Tgr_Vertex* vertex) {
  LabelStore().emplace_back();
  Tgr_Label label = &LabelStore().back();
  label->network = network;
  label->vertex = vertex;
  return label;
}

// The first pass only counts, so that one call of NewVars yields a single consecutive block; the
// second hands it out. With labels {a, b}, spareAfter {2, 0} and first free variable 10, a gets 10
// with spares 11 and 12, and b gets 13. Labels already placed keep their variable, and a
// spareAfter shorter than labels means no spares for the rest.
void TgrPlaceLabels(const std::vector<Tgr_Label>& labels, const std::vector<int>& spareAfter) {
  // A label listed twice is placed at its first place only.
  int total = 0;
  std::unordered_set<Tgr_Label> counted;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    if (labels[k]->var >= 0 || !counted.insert(labels[k]).second) continue;
    total += 1 + (k < spareAfter.size() ? spareAfter[k] : 0);
  }
  int next = NewVars(total, static_cast<int>(counted.size()));
  for (std::size_t k = 0; k < labels.size(); ++k) {
    Tgr_Label label = labels[k];
    // This also skips the second mention of a label, whose var was set at the first one, so the
    // pass uses up exactly the number of variables counted above.
    if (label->var >= 0) continue;
    label->var = next;
    VarLabels()[static_cast<std::size_t>(next)] = label;
    ++next;
    int spares = k < spareAfter.size() ? spareAfter[k] : 0;
    for (int s = 0; s < spares; ++s) label->spare.push_back(next++);
  }
}

// Placement is lazy: an unplaced label of a network that has no order yet first has the network's
// inputs ordered, and if that leaves it unplaced it goes to the end alone. The call can therefore
// add package variables, and tables sized by bdd_varnum() must be built after it.
int TgrVar(Tgr_Label label) {
  Tgr_Assert(label != nullptr);
  if (label->var < 0 && label->network != nullptr && !label->network->ordered)
    Tgr_NetworkOrderCombInputs(label->network);
  if (label->var < 0) TgrPlaceLabels({label}, {});
  return label->var;
}

Tgr_Label TgrLabelOfVar(int var) {
  if (var < 0 || static_cast<std::size_t>(var) >= VarLabels().size()) return nullptr;
  return VarLabels()[static_cast<std::size_t>(var)];
}

// The label is placed before its shadow is made, so that a label without a variable does not end
// up behind its own shadow. The shadow is created once and reused on later calls.
Tgr_Label TgrShadow(Tgr_Label label) {
  TgrVar(label);
  if (label->shadow == nullptr) label->shadow = Tgr_LabelCreate();
  return label->shadow;
}

Tgr_Label Tgr_LabelCreate() {
  Tgr_Label label = TgrLabelNew(nullptr, nullptr);
  TgrPlaceLabels({label}, {});
  return label;
}

// Takes the nearest spare reserved behind the given label, and falls back to a variable at the end
// when none is left.
Tgr_Label Tgr_LabelCreateAfter(Tgr_Label after) {
  TgrVar(after);
  if (after->spare.empty()) return Tgr_LabelCreate();
  Tgr_Label label = TgrLabelNew(nullptr, nullptr);
  label->var = after->spare.front();
  after->spare.erase(after->spare.begin());
  VarLabels()[static_cast<std::size_t>(label->var)] = label;
  // The variable was already counted as used, but it now carries a label, so the stack reserve has
  // to be checked again.
  ++LabelledVars();
  ReserveVars();
  return label;
}

// Compares levels, not variable numbers, because the two differ once the package has reordered its
// variables.
int Tgr_LabelCompareOrder(Tgr_Label a, Tgr_Label b) {
  if (a == b) return 0;
  int la = bdd_var2level(TgrVar(a)), lb = bdd_var2level(TgrVar(b));
  return la < lb ? -1 : (la > lb ? 1 : 0);
}

void Tgr_LabelListSortByOrder(Tgr_LabelList& list) {
  // All labels are placed before sorting: the comparison reads var directly, and a negative var
  // has no level.
  for (Tgr_Label l : list) TgrVar(l);
  std::stable_sort(list.begin(), list.end(),
                   [](Tgr_Label a, Tgr_Label b) { return bdd_var2level(a->var) < bdd_var2level(b->var); });
}


// ---------------------------------------------------------------- handles
Tgr_Bdd::Tgr_Bdd() : root_(0) {}
// Each handle owns one reference to its root, which keeps the nodes below it from being collected.
Tgr_Bdd::Tgr_Bdd(const Tgr_Bdd& other) : root_(other.root_) { bdd_addref(root_); }
// The reference changes hands without touching the count. The source becomes Zero, a constant, for
// which the release in its destructor does nothing.
Tgr_Bdd::Tgr_Bdd(Tgr_Bdd&& other) noexcept : root_(other.root_) { other.root_ = 0; }
Tgr_Bdd& Tgr_Bdd::operator=(const Tgr_Bdd& other) {
  if (root_ != other.root_) {
    // The new root is referenced before the old one is released, so nodes shared by both are
    // protected throughout.
    bdd_addref(other.root_);
    bdd_delref(root_);
    root_ = other.root_;
  }
  return *this;
}
Tgr_Bdd& Tgr_Bdd::operator=(Tgr_Bdd&& other) noexcept {
  if (this != &other) {
    bdd_delref(root_);
    root_ = other.root_;
    other.root_ = 0;
  }
  return *this;
}
Tgr_Bdd::~Tgr_Bdd() { bdd_delref(root_); }
// Takes a reference at once, because a fresh package result is unprotected and a later operation
// could collect it. The error check sits here since operations wrapped by this function report
// failure through their result.
Tgr_Bdd Tgr_Bdd::FromRoot(int root) {
  Tgr_Bdd b;
  b.root_ = bdd_addref(root);
  TgrRaisePackageError();
  return b;
}
Tgr_Bdd Tgr_Bdd::operator&(const Tgr_Bdd& o) const { return Tgr_BddAnd(*this, o); }
Tgr_Bdd Tgr_Bdd::operator|(const Tgr_Bdd& o) const { return Tgr_BddOr(*this, o); }
Tgr_Bdd Tgr_Bdd::operator!() const { return Tgr_BddNot(*this); }
// BDDs are canonical for a given order, so comparing root numbers decides equality with a
// constant.
bool Tgr_Bdd::IsZero() const { return root_ == bddfalse; }
bool Tgr_Bdd::IsOne() const { return root_ == bddtrue; }

namespace {

inline Tgr_Bdd Wrap(BDD root) { return Tgr_Bdd::FromRoot(root); }
// Constants get a level below every variable, so taking the minimum of two levels picks a real
// variable whenever there is one.
inline int Level(BDD r) { return r < 2 ? 0x7fffffff : bdd_var2level(bdd_var(r)); }

// The list is copied because bdd_makeset takes a pointer to non-const. No variables give One, the
// empty conjunction, which as a quantifier cube quantifies nothing.
Tgr_Bdd VarCube(const std::vector<int>& vars) {
  std::vector<int> v(vars);
  if (v.empty()) return Tgr_BddOne();
  return Wrap(bdd_makeset(v.data(), static_cast<int>(v.size())));
}

std::vector<int> Vars(const Tgr_LabelList& labels) {
  std::vector<int> v;
  v.reserve(labels.size());
  for (Tgr_Label l : labels) v.push_back(TgrVar(l));
  return v;
}

}  // namespace

Tgr_Bdd Tgr_BddOne() { return Wrap(bddtrue); }
Tgr_Bdd Tgr_BddZero() { return Tgr_Bdd(); }
Tgr_Bdd Tgr_BddCreateAtomic(Tgr_Label label) { return Wrap(bdd_ithvar(TgrVar(label))); }
Tgr_Bdd Tgr_BddCreateLiteral(const Tgr_Literal& literal) {
  int v = TgrVar(literal.label);
  return Wrap(literal.polarity ? bdd_ithvar(v) : bdd_nithvar(v));
}
Tgr_Bdd Tgr_BddAnd(const Tgr_Bdd& f, const Tgr_Bdd& g) { return Wrap(bdd_and(f.Root(), g.Root())); }
Tgr_Bdd Tgr_BddOr(const Tgr_Bdd& f, const Tgr_Bdd& g) { return Wrap(bdd_or(f.Root(), g.Root())); }
Tgr_Bdd Tgr_BddXor(const Tgr_Bdd& f, const Tgr_Bdd& g) { return Wrap(bdd_xor(f.Root(), g.Root())); }
Tgr_Bdd Tgr_BddNot(const Tgr_Bdd& f) { return Wrap(bdd_not(f.Root())); }
Tgr_Bdd Tgr_BddSubtract(const Tgr_Bdd& f, const Tgr_Bdd& g) {
  return Wrap(bdd_apply(f.Root(), g.Root(), bddop_diff));
}
Tgr_Bdd Tgr_BddEquiv(const Tgr_Bdd& f, const Tgr_Bdd& g) { return Wrap(bdd_biimp(f.Root(), g.Root())); }
Tgr_Bdd Tgr_BddIte(const Tgr_Bdd& f, const Tgr_Bdd& g, const Tgr_Bdd& h) {
  return Wrap(bdd_ite(f.Root(), g.Root(), h.Root()));
}
int Tgr_BddTestAnd(const Tgr_Bdd& f, const Tgr_Bdd& g) {
  // exists (all variables) . f and g is One exactly when they meet; the
  // conjunction itself is never built.
  if (f.IsZero() || g.IsZero()) return 0;
  // The package gives Zero as the support of a constant.
  Tgr_Bdd sf = f.Root() < 2 ? Tgr_BddOne() : Wrap(bdd_support(f.Root()));
  Tgr_Bdd sg = g.Root() < 2 ? Tgr_BddOne() : Wrap(bdd_support(g.Root()));
  Tgr_Bdd all = Tgr_BddAnd(sf, sg);  // the conjunction of two positive cubes is their union
  // With every variable quantified the result is a constant. For f = x and g = not x it is Zero,
  // for f = x and g = y it is One.
  return bdd_appex(f.Root(), g.Root(), bddop_and, all.Root()) == bddtrue ? 1 : 0;
}
int Tgr_BddTestIsZero(const Tgr_Bdd& f) { return f.IsZero() ? 1 : 0; }
int Tgr_BddTestIsOne(const Tgr_Bdd& f) { return f.IsOne() ? 1 : 0; }
int Tgr_BddTestImplies(const Tgr_Bdd& f, const Tgr_Bdd& g) {
  return bdd_imp(f.Root(), g.Root()) == bddtrue ? 1 : 0;
}

Tgr_Bdd Tgr_BddCubeFromLabels(const Tgr_LabelList& labels) { return VarCube(Vars(labels)); }
Tgr_Bdd Tgr_BddExist(const Tgr_Bdd& f, const Tgr_LabelList& labels) {
  Tgr_Bdd cube = Tgr_BddCubeFromLabels(labels);
  return Wrap(bdd_exist(f.Root(), cube.Root()));
}
Tgr_Bdd Tgr_BddForall(const Tgr_Bdd& f, const Tgr_LabelList& labels) {
  Tgr_Bdd cube = Tgr_BddCubeFromLabels(labels);
  return Wrap(bdd_forall(f.Root(), cube.Root()));
}
Tgr_Bdd Tgr_BddExistAnd(const Tgr_Bdd& f, const Tgr_Bdd& g, const Tgr_LabelList& labels) {
  return Tgr_BddExistAndVine(f, g, Tgr_BddCubeFromLabels(labels));
}
Tgr_Bdd Tgr_BddExistAndVine(const Tgr_Bdd& f, const Tgr_Bdd& g, const Tgr_Bdd& cube) {
  // Conjunction and quantification run in one recursion, which avoids building the full
  // conjunction first; it is often much larger than the result.
  return Wrap(bdd_appex(f.Root(), g.Root(), bddop_and, cube.Root()));
}

// ---------------------------------------------------------------- substitution
namespace {

// Pair tables cost one entry per variable to create, so recent ones are kept.
struct PairCache {
  struct Entry {
    std::vector<std::pair<int, int>> key;  // (variable, root)
    std::vector<Tgr_Bdd> hold;             // keeps the roots alive
    // Owned by the cache and freed when the entry is dropped in Get, not by a destructor, so
    // entries can be moved about in the vector.
    bddPair* pair;
    // Tells whether the second number of each key pair is a variable (true) or a BDD root (false).
    // It must take part in the lookup, since equal numbers mean different things in the two cases.
    bool replace;
  };
  std::vector<Entry> entries;
  unsigned long clock = 0;

  // Keys are compared element by element, so callers sort them first. The returned reference holds
  // until the next call, which may erase or move entries. For root keys, hold must contain the
  // values: a collected root number could be reused for another function and match a stale entry.
  const Entry& Get(std::vector<std::pair<int, int>> key, const std::vector<Tgr_Bdd>& hold, bool replace) {
    for (auto& e : entries)
      if (e.replace == replace && e.key == key) return e;
    // At 32 entries the one inserted first goes; a hit does not move an entry back in the line.
    if (entries.size() >= 32) {
      bdd_freepair(entries.front().pair);
      entries.erase(entries.begin());
    }
    Entry e;
    e.pair = bdd_newpair();
    for (auto& kv : key) {
      if (replace)
        bdd_setpair(e.pair, kv.first, kv.second);
      else
        bdd_setbddpair(e.pair, kv.first, kv.second);
    }
    e.key = std::move(key);
    e.hold = hold;
    e.replace = replace;
    entries.push_back(std::move(e));
    return entries.back();
  }
};
PairCache& Pairs() {
  static PairCache cache;
  return cache;
}

}  // namespace

// Identity pairs are dropped and the rest sorted, so equal renamings share one table whatever
// their order: from {5, 3} to {7, 3} leaves the single pair (5, 7). The images of the variables f
// depends on must be distinct; Tgr_BddSubst checks this before it calls here.
Tgr_Bdd TgrReplace(const Tgr_Bdd& f, const std::vector<int>& from, const std::vector<int>& to) {
  std::vector<std::pair<int, int>> key;
  for (std::size_t k = 0; k < from.size(); ++k)
    if (from[k] != to[k]) key.emplace_back(from[k], to[k]);
  if (key.empty()) return f;
  std::sort(key.begin(), key.end());
  const auto& e = Pairs().Get(std::move(key), {}, true);
  return Wrap(bdd_replace(f.Root(), e.pair));
}

// Replaces all listed variables at the same time, so values are not substituted into again. A list
// of plain variables goes through the package's renaming if possible; everything else is a vector
// composition.
Tgr_Bdd Tgr_BddSubst(const Tgr_Bdd& f, const Tgr_SubstList& substitution) {
  if (substitution.empty()) return f;
  bool rename = true;
  std::vector<std::pair<int, int>> key;
  std::vector<Tgr_Bdd> hold;
  std::map<int, int> seen;
  for (const auto& p : substitution) {
    int v = TgrVar(p.label);
    if (seen.count(v)) continue;  // the first pair of a variable counts
    seen[v] = 1;
    BDD r = p.bdd.Root();
    // Low Zero and high One is the shape of a single positive variable. The key then takes its
    // variable number instead of its root.
    if (r >= 2 && bdd_low(r) == bddfalse && bdd_high(r) == bddtrue) {
      key.emplace_back(v, bdd_var(r));
    } else {
      rename = false;
      key.emplace_back(v, r);
    }
    hold.push_back(p.bdd);
  }
  if (rename) {
    // The package's renaming needs distinct images of the variables f depends
    // on (x -> y while y stays, or x and y both -> z, are compositions).
    std::map<int, int> target(key.begin(), key.end());
    std::set<int> images;
    // Unlisted variables map to themselves. If f depends on x and y and the list holds x -> y
    // alone, y turns up twice among the images and the composition is used.
    for (int v : TgrSupportVars(f)) {
      auto it = target.find(v);
      if (!images.insert(it == target.end() ? v : it->second).second) rename = false;
    }
  }
  if (rename) {
    std::vector<int> from, to;
    for (auto& kv : key) from.push_back(kv.first), to.push_back(kv.second);
    return TgrReplace(f, from, to);
  }
  // Mixed lists: every value as a BDD.
  key.clear();
  seen.clear();
  // The key is rebuilt because the first pass may have put variable numbers where the composition
  // table needs roots.
  for (const auto& p : substitution) {
    int v = TgrVar(p.label);
    if (seen.count(v)) continue;
    seen[v] = 1;
    key.emplace_back(v, p.bdd.Root());
  }
  std::sort(key.begin(), key.end());
  const auto& e = Pairs().Get(std::move(key), hold, false);
  return Wrap(bdd_veccompose(f.Root(), e.pair));
}

Tgr_SubstList Tgr_SubstListCreateRenaming(const Tgr_LabelList& from, const Tgr_LabelList& to) {
  Tgr_Assert(from.size() == to.size());
  Tgr_SubstList list;
  for (std::size_t k = 0; k < from.size(); ++k) list.push_back({from[k], Tgr_BddCreateAtomic(to[k])});
  return list;
}

Tgr_Bdd Tgr_BddRestrict(const Tgr_Bdd& f, const Tgr_Bdd& care) {
  // An empty care set puts no demand on the result, so f itself is returned and the package is not
  // asked to simplify by Zero. The same holds in Tgr_BddGeneralizedCofactor.
  if (care.IsZero()) return f;
  return Wrap(bdd_simplify(f.Root(), care.Root()));
}
Tgr_Bdd Tgr_BddGeneralizedCofactor(const Tgr_Bdd& f, const Tgr_Bdd& care) {
  if (care.IsZero()) return f;
  return Wrap(bdd_constrain(f.Root(), care.Root()));
}

// ---------------------------------------------------------------- compatible projection
namespace {

// Keeps, for each assignment of the other variables that the relation allows, exactly one
// assignment of the x variables: 0 is preferred, starting from the top of the order. For x or y
// projected on x, the result is (not x and y) or (x and not y): y = 1 picks x = 0, and y = 0
// forces x = 1.
struct CProjector {
  std::vector<int> xLevels;  // sorted levels of the projection variables
  std::vector<char> isX;     // by BuDDy variable
  Tgr_Bdd xCube;
  // Results are stored without the Fill literals above the node, as that gap depends on the parent
  // it is reached from.
  std::unordered_map<int, Tgr_Bdd> memo;
  // Holds the functions whose root numbers are keys; a collected number could otherwise be reused
  // and find a wrong result.
  std::vector<Tgr_Bdd> holdKeys;

  // The conjunction of the negated x variables strictly between the two levels.
  Tgr_Bdd Fill(const Tgr_Bdd& f, int fromLevel, int toLevel) {
    Tgr_Bdd r = f;
    if (r.IsZero()) return r;
    // Works from the deepest level upwards, so each literal is put on top of what is there. With x
    // levels {2, 5, 8}, fromLevel 2 and toLevel 8, only level 5 is added. An x variable skipped by
    // the BDD is free there, and the projection must fix it to 0.
    auto it = std::upper_bound(xLevels.begin(), xLevels.end(), fromLevel);
    for (auto jt = std::lower_bound(xLevels.begin(), xLevels.end(), toLevel); jt != it;) {
      --jt;
      r = Wrap(bdd_and(bdd_nithvar(bdd_level2var(*jt)), r.Root()));
    }
    return r;
  }

  Tgr_Bdd Rec(const Tgr_Bdd& r) {
    BDD root = r.Root();
    if (root < 2) return r;
    auto found = memo.find(root);
    if (found != memo.end()) return found->second;
    int var = bdd_var(root), level = bdd_var2level(var);
    Tgr_Bdd r0 = Wrap(bdd_low(root)), r1 = Wrap(bdd_high(root));
    Tgr_Bdd p0 = Fill(Rec(r0), level, Level(r0.Root()));
    if (isX[static_cast<std::size_t>(var)]) {
      // e0 is the set of other assignments already served by the low branch. Removing them from
      // the high branch makes var = 1 a choice only where var = 0 has no solution, and so keeps
      // the choice unique.
      Tgr_Bdd e0 = Wrap(bdd_exist(r0.Root(), xCube.Root()));
      r1 = Tgr_BddSubtract(r1, e0);
    }
    // The level is taken from the reduced r1, since the subtraction may have changed its top
    // variable.
    Tgr_Bdd p1 = Fill(Rec(r1), level, Level(r1.Root()));
    Tgr_Bdd result = Wrap(bdd_ite(bdd_ithvar(var), p1.Root(), p0.Root()));
    holdKeys.push_back(r);
    memo.emplace(root, result);
    return result;
  }
};

}  // namespace

Tgr_Bdd Tgr_BddCProjectRelation(const Tgr_Bdd& relation, const Tgr_LabelList& x) {
  CProjector p;
  std::vector<int> vars = Vars(x);  // may place new variables: the table is sized after
  p.isX.assign(static_cast<std::size_t>(bdd_varnum()), 0);
  for (int v : vars) {
    p.isX[static_cast<std::size_t>(v)] = 1;
    p.xLevels.push_back(bdd_var2level(v));
  }
  std::sort(p.xLevels.begin(), p.xLevels.end());
  p.xLevels.erase(std::unique(p.xLevels.begin(), p.xLevels.end()), p.xLevels.end());
  p.xCube = VarCube(vars);
  // Starting at -1 also fixes the x variables above the root. For the relation One this sets every
  // x variable to 0.
  return p.Fill(p.Rec(relation), -1, Level(relation.Root()));
}

// ---------------------------------------------------------------- counts and cubes
double Tgr_BddGetOnsetSize(const Tgr_Bdd& f, const Tgr_LabelList& labels) {
  // Counts assignments of the listed variables, each listed variable once. Variables of f outside
  // the list are quantified away, so an assignment counts if f holds for some value of them.
  std::vector<int> vars = Vars(labels);
  std::sort(vars.begin(), vars.end());
  vars.erase(std::unique(vars.begin(), vars.end()), vars.end());
  std::vector<char> inList(static_cast<std::size_t>(bdd_varnum()), 0);
  for (int v : vars) inList[static_cast<std::size_t>(v)] = 1;
  std::vector<int> others;
  for (int v : TgrSupportVars(f))
    if (!inList[static_cast<std::size_t>(v)]) others.push_back(v);
  Tgr_Bdd g = others.empty() ? f : Wrap(bdd_exist(f.Root(), VarCube(others).Root()));
  std::vector<int> levels;
  for (int v : vars) levels.push_back(bdd_var2level(v));
  std::sort(levels.begin(), levels.end());
  // Number of listed variables above the node; constants lie below the whole list.
  auto pos = [&](BDD r) -> long {
    if (r < 2) return static_cast<long>(levels.size());
    return std::lower_bound(levels.begin(), levels.end(), Level(r)) - levels.begin();
  };
  std::unordered_map<int, double> memo;
  std::function<double(BDD)> count = [&](BDD r) -> double {
    if (r == bddfalse) return 0.0;
    if (r == bddtrue) return 1.0;
    auto it = memo.find(r);
    if (it != memo.end()) return it->second;
    long p = pos(r);
    BDD lo = bdd_low(r), hi = bdd_high(r);
    // count(r) covers the listed variables from r downwards, and each variable skipped on the way
    // to a child doubles the child's count. With three listed variables and f the top one, the
    // high child gives 1 * 2^(3 - 0 - 1) = 4. Counts are exact while they fit the mantissa of a
    // double.
    double c = std::ldexp(count(lo), static_cast<int>(pos(lo) - p - 1)) +
               std::ldexp(count(hi), static_cast<int>(pos(hi) - p - 1));
    memo[r] = c;
    return c;
  };
  // Variables above the root double the count too: for f the last of three, count is 1 and its
  // position 2, so the result is 4.
  return std::ldexp(count(g.Root()), static_cast<int>(pos(g.Root())));
}

long Tgr_TgrGetSize(const Tgr_Bdd& f) {
  if (f.Root() < 2) return 1;
  // The two constants are added to the inner nodes, so a single variable has size 3.
  return bdd_nodecount(f.Root()) + 2;
}

// Writes the graph as a list in which indices 0 and 1 are the constants and nodes[k] has index k +
// 2. Children come before parents. For x and y with x on top, the list is {y, 0, 1}, {x, 0, 2} and
// the root is 3.
TgrStoredBdd TgrStore(const Tgr_Bdd& f) {
  TgrStoredBdd stored;
  if (f.Root() < 2) {
    stored.root = f.Root();
    return stored;
  }
  // Iterative post-order: a node is written once both children have an index.
  std::unordered_map<BDD, int> index;
  auto indexOf = [&](BDD r) { return r < 2 ? r : index.at(r); };
  std::vector<BDD> stack{f.Root()};
  while (!stack.empty()) {
    BDD r = stack.back();
    // A node reached through two parents can be on the stack twice; the later visit finds its
    // index and drops it.
    if (index.count(r)) {
      stack.pop_back();
      continue;
    }
    BDD lo = bdd_low(r), hi = bdd_high(r);
    bool ready = true;
    for (BDD c : {lo, hi})
      if (c >= 2 && !index.count(c)) {
        stack.push_back(c);
        ready = false;
      }
    if (!ready) continue;
    stack.pop_back();
    index[r] = static_cast<int>(stored.nodes.size()) + 2;
    stored.nodes.push_back({bdd_var(r), indexOf(lo), indexOf(hi)});
  }
  stored.root = index.at(f.Root());
  return stored;
}

// Rebuilds the nodes in list order, so both children exist when a node needs them. Going through
// bdd_ite keeps this right even if the variable order has changed since the store. The stored
// variables must exist in the package.
Tgr_Bdd TgrLoad(const TgrStoredBdd& stored) {
  if (stored.root < 2) return stored.root == 0 ? Tgr_BddZero() : Tgr_BddOne();
  std::vector<Tgr_Bdd> built;
  built.reserve(stored.nodes.size() + 2);
  built.push_back(Tgr_BddZero());
  built.push_back(Tgr_BddOne());
  for (const auto& n : stored.nodes)
    built.push_back(Wrap(bdd_ite(bdd_ithvar(n.var), built[static_cast<std::size_t>(n.high)].Root(),
                                 built[static_cast<std::size_t>(n.low)].Root())));
  return built[static_cast<std::size_t>(stored.root)];
}

std::vector<int> TgrSupportVars(const Tgr_Bdd& f) {
  std::vector<int> vars;
  Tgr_Bdd s = Wrap(bdd_support(f.Root()));
  // The support is a conjunction of positive variables, a chain along the high children, so the
  // variables come out from top to bottom. A constant gives an empty list.
  for (BDD r = s.Root(); r >= 2; r = bdd_high(r)) vars.push_back(bdd_var(r));
  return vars;
}

Tgr_LabelList Tgr_BddGetSupport(const Tgr_Bdd& f) {
  Tgr_LabelList labels;
  for (int v : TgrSupportVars(f)) labels.push_back(TgrLabelOfVar(v));
  Tgr_LabelListSortByOrder(labels);
  return labels;
}

Tgr_Label Tgr_BddGetTopLabel(const Tgr_Bdd& f) { return f.Root() < 2 ? nullptr : TgrLabelOfVar(bdd_var(f.Root())); }

namespace {

// Walks every path to One, low branch first. The cubes are disjoint, and variables a path skips
// are left out of its cube. The callback stops the walk by returning 0.
struct Enumerator {
  Tgr_BddEnumFunction callback;
  void* user;
  std::vector<Tgr_Literal> path;
  bool Walk(BDD r) {
    if (r == bddfalse) return true;
    if (r == bddtrue) {
      // The path is reversed, so the deepest variable comes first. For x or y with x on top the
      // cubes are {y = 1, x = 0} and then {x = 1}.
      Tgr_LiteralList cube(path.rbegin(), path.rend());
      return callback(cube, user) != 0;
    }
    Tgr_Label label = TgrLabelOfVar(bdd_var(r));
    path.push_back({label, 0});
    if (!Walk(bdd_low(r))) return false;
    path.back().polarity = 1;
    if (!Walk(bdd_high(r))) return false;
    path.pop_back();
    return true;
  }
};

}  // namespace

int Tgr_BddEnumOnsetPaths(const Tgr_Bdd& f, Tgr_BddEnumFunction callback, void* user) {
  // The callback may assign to the caller's handle; this copy keeps the nodes alive during the
  // walk.
  Tgr_Bdd hold = f;
  Enumerator e{callback, user, {}};
  return e.Walk(hold.Root()) ? 1 : 0;
}

Tgr_LiteralList Tgr_BddGetOnsetCube(const Tgr_Bdd& f) {
  Tgr_Assert(!f.IsZero());
  Tgr_LiteralList path;
  // No backtracking is needed, since a node other than Zero has a child other than Zero. Low is
  // preferred: x or y with x on top gives x = 0, y = 1, listed deepest first.
  for (BDD r = f.Root(); r >= 2;) {
    Tgr_Label label = TgrLabelOfVar(bdd_var(r));
    if (bdd_low(r) != bddfalse) {
      path.push_back({label, 0});
      r = bdd_low(r);
    } else {
      path.push_back({label, 1});
      r = bdd_high(r);
    }
  }
  return Tgr_LiteralList(path.rbegin(), path.rend());
}

Tgr_LiteralList Tgr_BddGetOnsetMinterm(const Tgr_Bdd& f, const Tgr_LabelList& labels) {
  Tgr_LiteralList cube = Tgr_BddGetOnsetCube(f);
  Tgr_LiteralList minterm;
  for (Tgr_Label l : labels) {
    // A label the cube does not mention is free there and gets 0. Literals of the cube whose label
    // is not in the list are dropped, so labels should cover the support for a full minterm.
    int polarity = 0;
    for (const auto& lit : cube)
      if (lit.label == l) polarity = lit.polarity;
    minterm.push_back({l, polarity});
  }
  return minterm;
}

Tgr_Bdd Tgr_LiteralListAnd(const Tgr_LiteralList& literals) {
  // An empty list gives One, the neutral element of the conjunction; Tgr_LiteralListOr starts from
  // Zero in the same way.
  Tgr_Bdd r = Tgr_BddOne();
  for (auto it = literals.rbegin(); it != literals.rend(); ++it) r = Tgr_BddAnd(Tgr_BddCreateLiteral(*it), r);
  return r;
}
Tgr_Bdd Tgr_LiteralListOr(const Tgr_LiteralList& literals) {
  Tgr_Bdd r = Tgr_BddZero();
  for (auto it = literals.rbegin(); it != literals.rend(); ++it) r = Tgr_BddOr(Tgr_BddCreateLiteral(*it), r);
  return r;
}

// ---------------------------------------------------------------- characteristic functions
Tgr_Cbf Tgr_CbfCreate(const Tgr_Bdd& bdd, const Tgr_SubstList& renaming) { return Tgr_Cbf(bdd, renaming); }
Tgr_Cbf Tgr_CbfCopy(const Tgr_Cbf& f) { return f; }

namespace {

// Compares position by position. The same pairs in another order count as different, which costs
// CbfApply its short way but not correctness.
bool SameRenaming(const Tgr_SubstList& a, const Tgr_SubstList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k].label != b[k].label || a[k].bdd != b[k].bdd) return false;
  return true;
}

template <typename Op>
Tgr_Cbf CbfApply(const Tgr_Cbf& f, const Tgr_Cbf& g, Op op) {
  // Substitution commutes with Boolean operations, so under equal renamings the operation can work
  // on the stored functions and keep the renaming pending. Otherwise both are renamed first and
  // the result carries none.
  if (SameRenaming(f.GetSubstList(), g.GetSubstList()))
    return Tgr_Cbf(op(f.GetBdd(), g.GetBdd()), f.GetSubstList());
  return Tgr_Cbf(op(Tgr_CbfGetEquivalentBdd(f), Tgr_CbfGetEquivalentBdd(g)));
}

}  // namespace

Tgr_Cbf Tgr_CbfAnd(const Tgr_Cbf& f, const Tgr_Cbf& g) { return CbfApply(f, g, Tgr_BddAnd); }
Tgr_Cbf Tgr_CbfOr(const Tgr_Cbf& f, const Tgr_Cbf& g) { return CbfApply(f, g, Tgr_BddOr); }
Tgr_Cbf Tgr_CbfSubtract(const Tgr_Cbf& f, const Tgr_Cbf& g) { return CbfApply(f, g, Tgr_BddSubtract); }
Tgr_Cbf Tgr_CbfExist(const Tgr_Cbf& f, const Tgr_LabelList& labels) {
  // The labels refer to variables after renaming, and quantification does not commute with
  // substitution, so the renaming is applied first.
  return Tgr_Cbf(Tgr_BddExist(Tgr_CbfGetEquivalentBdd(f), labels));
}
int Tgr_CbfTestIsZero(const Tgr_Cbf& f) {
  // A substitution can empty a set (x and not y with y := x), so the renamed
  // function decides unless there is no renaming.
  if (f.GetBdd().IsZero()) return 1;
  return f.GetSubstList().empty() ? 0 : (Tgr_CbfGetEquivalentBdd(f).IsZero() ? 1 : 0);
}
const Tgr_Bdd& Tgr_CbfGetBdd(const Tgr_Cbf& f) { return f.GetBdd(); }
const Tgr_SubstList& Tgr_CbfGetSubstList(const Tgr_Cbf& f) { return f.GetSubstList(); }
Tgr_Bdd Tgr_CbfGetEquivalentBdd(const Tgr_Cbf& f) { return Tgr_BddSubst(f.GetBdd(), f.GetSubstList()); }
Tgr_LiteralList Tgr_CbfGetOnsetMinterm(const Tgr_Cbf& f, const Tgr_LabelList& labels) {
  return Tgr_BddGetOnsetMinterm(Tgr_CbfGetEquivalentBdd(f), labels);
}

// ---------------------------------------------------------------- cube sets
namespace {

// Computes a cover that contains lower, stays within upper and has no redundant cube. Each step
// splits on the top variable into cubes with its negative literal, cubes with its positive literal
// and cubes without it.
struct Isop {
  struct Result {
    Tgr_Bdd cover;
    Tgr_CubeSet cubes;
  };
  std::map<std::pair<int, int>, Result> memo;
  std::vector<Tgr_Bdd> hold;

  Result Rec(const Tgr_Bdd& lower, const Tgr_Bdd& upper) {
    // This test must come before the one for upper: with nothing to cover the answer is no cube at
    // all, even if upper is One. When upper is One, the single cube without literals covers
    // everything.
    if (lower.IsZero()) return {Tgr_BddZero(), {}};
    if (upper.IsOne()) return {Tgr_BddOne(), {Tgr_LiteralList{}}};
    auto key = std::make_pair(lower.Root(), upper.Root());
    auto found = memo.find(key);
    if (found != memo.end()) return found->second;
    int level = std::min(Level(lower.Root()), Level(upper.Root()));
    int var = bdd_level2var(level);
    auto cof = [&](const Tgr_Bdd& f, bool high) {
      // A function whose top variable lies deeper does not depend on this one, so both cofactors
      // are the function itself.
      if (Level(f.Root()) != level) return f;
      return Wrap(high ? bdd_high(f.Root()) : bdd_low(f.Root()));
    };
    Tgr_Bdd l0 = cof(lower, false), l1 = cof(lower, true), u0 = cof(upper, false), u1 = cof(upper, true);
    // The part of l0 outside u1 cannot be covered without the literal, since such a cube would
    // also reach into the high half. r1 is the mirror case.
    Result r0 = Rec(Tgr_BddSubtract(l0, u1), u0);
    Result r1 = Rec(Tgr_BddSubtract(l1, u0), u1);
    // What the two covers leave over goes to cubes without the variable, which must fit both
    // halves. For lower = upper = x or y with x on top, r0 is empty, r1 gives the cube x, the rest
    // is y, and the cubes are {x} and {y}.
    Tgr_Bdd rest = Tgr_BddOr(Tgr_BddSubtract(l0, r0.cover), Tgr_BddSubtract(l1, r1.cover));
    Result rs = Rec(rest, Tgr_BddAnd(u0, u1));
    Result out;
    Tgr_Bdd x = Wrap(bdd_ithvar(var));
    out.cover = Tgr_BddOr(Tgr_BddIte(x, r1.cover, r0.cover), rs.cover);
    Tgr_Label label = TgrLabelOfVar(var);
    for (auto& c : r0.cubes) {
      Tgr_LiteralList cube{{label, 0}};
      cube.insert(cube.end(), c.begin(), c.end());
      out.cubes.push_back(std::move(cube));
    }
    for (auto& c : r1.cubes) {
      Tgr_LiteralList cube{{label, 1}};
      cube.insert(cube.end(), c.begin(), c.end());
      out.cubes.push_back(std::move(cube));
    }
    out.cubes.insert(out.cubes.end(), rs.cubes.begin(), rs.cubes.end());
    // The memo is keyed by root numbers, so both functions must stay referenced as long as it
    // lives.
    hold.push_back(lower);
    hold.push_back(upper);
    memo.emplace(key, out);
    return out;
  }
};

}  // namespace

Tgr_CubeSet Tgr_CubeSetIsop(const Tgr_Bdd& lower, const Tgr_Bdd& upper) {
  // lower must imply upper, else no cover between them exists.
  Tgr_Assert(Tgr_BddTestImplies(lower, upper));
  Isop isop;
  return isop.Rec(lower, upper).cubes;
}

Tgr_Bdd Tgr_CubeSetToBdd(const Tgr_CubeSet& cubes) {
  // No cubes give Zero, while a set with an empty cube gives One.
  Tgr_Bdd r = Tgr_BddZero();
  for (const auto& c : cubes) r = Tgr_BddOr(r, Tgr_LiteralListAnd(c));
  return r;
}

long Tgr_CubeSetGetLiteralCount(const Tgr_CubeSet& cubes) {
  long n = 0;
  for (const auto& c : cubes) n += static_cast<long>(c.size());
  return n;
}

// ---------------------------------------------------------------- relational products
std::vector<TgrPart> TgrScheduleParts(std::vector<TgrPart> parts, const std::vector<char>& quantify,
                                      long clusterLimit) {
  auto quantifiable = [&](int v) {
    // Variables past the end of the vector count as not to be quantified.
    return static_cast<std::size_t>(v) < quantify.size() && quantify[static_cast<std::size_t>(v)];
  };
  // Greedy order: next the part after which most quantifiable variables are gone,
  // then the one that brings the fewest new variables.
  std::unordered_map<int, int> occurrences;
  for (auto& p : parts)
    for (int v : p.support) ++occurrences[v];
  std::vector<char> used(parts.size(), 0);
  std::unordered_map<int, char> present;
  std::vector<TgrPart> ordered;
  for (std::size_t step = 0; step < parts.size(); ++step) {
    long best = -1, bestScore = 0, bestNew = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      if (used[k]) continue;
      long score = 0, fresh = 0;
      for (int v : parts[k].support) {
        // The count covers parts not yet placed, so 1 means this part is the last to mention v,
        // and v can be quantified right after it. With supports {a, b}, {b, c}, {c}, all
        // quantifiable, the first part frees a and is taken first, then the second frees b.
        if (quantifiable(v) && occurrences[v] == 1) ++score;
        if (!present.count(v)) ++fresh;
      }
      // Strict comparisons let the earlier part win a tie, which keeps the order reproducible.
      if (best < 0 || score > bestScore || (score == bestScore && fresh < bestNew)) {
        best = static_cast<long>(k);
        bestScore = score;
        bestNew = fresh;
      }
    }
    used[static_cast<std::size_t>(best)] = 1;
    // The support is read before the part is moved out below.
    for (int v : parts[static_cast<std::size_t>(best)].support) {
      --occurrences[v];
      present[v] = 1;
    }
    ordered.push_back(std::move(parts[static_cast<std::size_t>(best)]));
  }
  return TgrJoinNeighbours(std::move(ordered), clusterLimit);
}

// Merges each part into the cluster before it while the conjunction stays within clusterLimit
// nodes. Only neighbours are joined, so the schedule's order is kept; otherwise the part starts a
// new cluster.
std::vector<TgrPart> TgrJoinNeighbours(std::vector<TgrPart> ordered, long clusterLimit) {
  std::vector<TgrPart> clusters;
  for (auto& p : ordered) {
    if (!clusters.empty()) {
      Tgr_Bdd joined = Tgr_BddAnd(clusters.back().rel, p.rel);
      if (Tgr_TgrGetSize(joined) <= clusterLimit) {
        clusters.back().rel = joined;
        continue;
      }
    }
    clusters.push_back(std::move(p));
  }
  // Merged clusters still carry the support of their first part, and TgrRelProduct relies on exact
  // supports to place the quantification.
  for (auto& c : clusters) c.support = TgrSupportVars(c.rel);
  return clusters;
}

Tgr_Bdd TgrRelProduct(const Tgr_Bdd& from, const std::vector<TgrPart>& parts, const std::vector<char>& quantify) {
  auto quantifiable = [&](int v) {
    return static_cast<std::size_t>(v) < quantify.size() && quantify[static_cast<std::size_t>(v)];
  };
  // Each variable is quantified at the last part that mentions it, as later parts no longer
  // constrain it. For supports {a, b} and {b, c}, a goes with the first part, b and c with the
  // second. A support that missed a variable of its part would have it quantified too early.
  std::unordered_map<int, long> last;
  for (std::size_t k = 0; k < parts.size(); ++k)
    for (int v : parts[k].support) last[v] = static_cast<long>(k);
  std::vector<std::vector<int>> cubes(parts.size());
  std::vector<int> early;
  for (int v : TgrSupportVars(from)) {
    if (!quantifiable(v)) continue;
    auto it = last.find(v);
    // Variables of from that no part mentions are removed before the first product, which keeps
    // the intermediate results smaller.
    if (it == last.end()) early.push_back(v);
  }
  for (auto& kv : last)
    if (quantifiable(kv.first)) cubes[static_cast<std::size_t>(kv.second)].push_back(kv.first);
  Tgr_Bdd r = early.empty() ? from : Wrap(bdd_exist(from.Root(), VarCube(early).Root()));
  // Once the product is Zero, further parts cannot change it.
  for (std::size_t k = 0; k < parts.size() && !r.IsZero(); ++k) {
    Tgr_Bdd cube = VarCube(cubes[k]);
    r = Wrap(bdd_appex(r.Root(), parts[k].rel.Root(), bddop_and, cube.Root()));
  }
  return r;
}

// ---------------------------------------------------------------- function vectors
Tgr_Bdd Tgr_VbfGetImage(const Tgr_Vbf& vector, const Tgr_Bdd& care) {
  // The image is built over shadow variables, because a label may also be an input of the
  // functions, and is renamed to the labels at the end. For the pair x with not x and care x, the
  // product of (shadow equiv not x) and x without x is not shadow, which becomes not x.
  if (care.IsZero()) return Tgr_BddZero();
  std::vector<TgrPart> parts;
  std::vector<int> shadows, targets;
  // Every variable is quantified by default, and the shadows are exempted below. The size is a
  // first guess, as TgrShadow and TgrVar can add variables inside the loop.
  std::vector<char> quantify(static_cast<std::size_t>(bdd_varnum()) + vector.size() + 1, 1);
  for (const auto& p : vector) {
    Tgr_Label shadow = TgrShadow(p.label);
    int sv = TgrVar(shadow);
    if (quantify.size() <= static_cast<std::size_t>(sv)) quantify.resize(static_cast<std::size_t>(sv) + 1, 1);
    TgrPart part;
    part.rel = Tgr_BddEquiv(Tgr_BddCreateAtomic(shadow), p.bdd);
    part.support = TgrSupportVars(part.rel);
    parts.push_back(std::move(part));
    shadows.push_back(sv);
    targets.push_back(TgrVar(p.label));
  }
  // Brings the table to the final number of variables, so that variables added during the loop are
  // covered as well.
  quantify.resize(static_cast<std::size_t>(bdd_varnum()), 1);
  for (int sv : shadows) quantify[static_cast<std::size_t>(sv)] = 0;
  // Long vectors keep their order: the greedy schedule costs quadratic time.
  std::vector<TgrPart> scheduled =
      parts.size() <= 64 ? TgrScheduleParts(std::move(parts), quantify, 1000) : std::move(parts);
  Tgr_Bdd image = TgrRelProduct(care, scheduled, quantify);
  return TgrReplace(image, shadows, targets);
}

// An assignment lies in the reverse image if its function values lie in set, which is what
// substituting the functions for their labels expresses. For set y and the pair y with a and b,
// the result is a and b.
Tgr_Bdd Tgr_VbfGetReverseImage(const Tgr_Vbf& vector, const Tgr_Bdd& set) { return Tgr_BddSubst(set, vector); }

Tgr_Vbf Tgr_VbfGetIrredundant(const Tgr_Vbf& vector, Tgr_SubstList& renaming) {
  // The renaming comes back empty: a dropped pair is identical to one that is kept, so no label
  // needs to be derived from another.
  renaming.clear();
  // Only a pair equal to an earlier one (same variable, same function) can go
  // without changing the image; a variable paired with two functions stays
  // twice, since its image value must match both.
  Tgr_Vbf result;
  for (const auto& p : vector) {
    bool repeated = false;
    for (const auto& q : result)
      if (q.label == p.label && q.bdd == p.bdd) repeated = true;
    if (!repeated) result.push_back(p);
  }
  return result;
}

}  // namespace pruv::kit
