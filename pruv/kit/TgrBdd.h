// BDDs of the kit on BuDDy: variables (labels) with an order that the kit places,
// reference-counted BDD handles and their operations, characteristic functions
// with a pending renaming, cube sets with irredundant covers, function vectors
// with image and pre-image.
#ifndef PRUV_KIT_TGRBDD_H
#define PRUV_KIT_TGRBDD_H

#include <string>
#include <vector>

namespace pruv::kit {

// ---------------------------------------------------------------- variables
// A BDD variable. Null means "no variable". Labels live until the process ends.
struct Tgr_LabelRec;
typedef Tgr_LabelRec* Tgr_Label;
typedef std::vector<Tgr_Label> Tgr_LabelList;

// A new variable placed last in the order.
Tgr_Label Tgr_LabelCreate();
// A new variable placed after label in the order (right after it, or after
// variables placed there earlier, or last when no room was kept there).
Tgr_Label Tgr_LabelCreateAfter(Tgr_Label label);
// <0 when a comes before b in the variable order, 0 when a == b, >0 after.
int Tgr_LabelCompareOrder(Tgr_Label a, Tgr_Label b);
// Sorts a list by the variable order.
void Tgr_LabelListSortByOrder(Tgr_LabelList& list);

// A literal: a variable and its polarity (1 positive, 0 negated).
struct Tgr_Literal {
  Tgr_Label label;
  int polarity;
  bool operator==(const Tgr_Literal& o) const { return label == o.label && polarity == o.polarity; }
};
typedef std::vector<Tgr_Literal> Tgr_LiteralList;

// ---------------------------------------------------------------- BDD handles
// A reduced ordered BDD. A handle holds a reference of the package; copies share
// the node. Handles are canonical: == decides equivalence. A default handle is Zero.
class Tgr_Bdd {
 public:
  Tgr_Bdd();
  Tgr_Bdd(const Tgr_Bdd& other);
  Tgr_Bdd(Tgr_Bdd&& other) noexcept;
  Tgr_Bdd& operator=(const Tgr_Bdd& other);
  Tgr_Bdd& operator=(Tgr_Bdd&& other) noexcept;
  ~Tgr_Bdd();

  bool operator==(const Tgr_Bdd& o) const { return root_ == o.root_; }
  bool operator!=(const Tgr_Bdd& o) const { return root_ != o.root_; }
  Tgr_Bdd operator&(const Tgr_Bdd& o) const;
  Tgr_Bdd operator|(const Tgr_Bdd& o) const;
  Tgr_Bdd operator!() const;
  bool IsZero() const;
  bool IsOne() const;

  // The package's node number (for the kit's own code and hashing).
  int Root() const { return root_; }
  static Tgr_Bdd FromRoot(int root);  // takes a new reference on root

 private:
  int root_;
};
typedef std::vector<Tgr_Bdd> Tgr_BddArray;

Tgr_Bdd Tgr_BddOne();
Tgr_Bdd Tgr_BddZero();
Tgr_Bdd Tgr_BddCreateAtomic(Tgr_Label label);          // the variable itself
Tgr_Bdd Tgr_BddCreateLiteral(const Tgr_Literal& literal);
Tgr_Bdd Tgr_BddAnd(const Tgr_Bdd& f, const Tgr_Bdd& g);
Tgr_Bdd Tgr_BddOr(const Tgr_Bdd& f, const Tgr_Bdd& g);
Tgr_Bdd Tgr_BddXor(const Tgr_Bdd& f, const Tgr_Bdd& g);
Tgr_Bdd Tgr_BddNot(const Tgr_Bdd& f);
Tgr_Bdd Tgr_BddSubtract(const Tgr_Bdd& f, const Tgr_Bdd& g);  // f and not g
Tgr_Bdd Tgr_BddEquiv(const Tgr_Bdd& f, const Tgr_Bdd& g);     // f <=> g
Tgr_Bdd Tgr_BddIte(const Tgr_Bdd& f, const Tgr_Bdd& g, const Tgr_Bdd& h);
int Tgr_BddTestAnd(const Tgr_Bdd& f, const Tgr_Bdd& g);  // 1 when f and g meet
int Tgr_BddTestIsZero(const Tgr_Bdd& f);
int Tgr_BddTestIsOne(const Tgr_Bdd& f);
int Tgr_BddTestImplies(const Tgr_Bdd& f, const Tgr_Bdd& g);  // 1 when f <= g

// The conjunction of the variables (a positive cube, "vine").
Tgr_Bdd Tgr_BddCubeFromLabels(const Tgr_LabelList& labels);
Tgr_Bdd Tgr_BddExist(const Tgr_Bdd& f, const Tgr_LabelList& labels);
Tgr_Bdd Tgr_BddForall(const Tgr_Bdd& f, const Tgr_LabelList& labels);
// exists labels . f and g, without building f and g.
Tgr_Bdd Tgr_BddExistAnd(const Tgr_Bdd& f, const Tgr_Bdd& g, const Tgr_LabelList& labels);
// The same with the variables given as a positive cube.
Tgr_Bdd Tgr_BddExistAndVine(const Tgr_Bdd& f, const Tgr_Bdd& g, const Tgr_Bdd& cube);

// (variable, BDD) pairs: a simultaneous substitution, or a function vector.
struct Tgr_LabelBdd {
  Tgr_Label label;
  Tgr_Bdd bdd;
};
typedef std::vector<Tgr_LabelBdd> Tgr_SubstList;
// Replaces every variable of the list by its BDD at once (the others stay).
Tgr_Bdd Tgr_BddSubst(const Tgr_Bdd& f, const Tgr_SubstList& substitution);
// Pairs the k-th variable with the atomic BDD of the k-th target (same length).
Tgr_SubstList Tgr_SubstListCreateRenaming(const Tgr_LabelList& from, const Tgr_LabelList& to);

// Simplification under a care set: both agree with f wherever care holds.
// Restrict (Coudert-Madre) never adds variables outside f's support; the
// generalized cofactor (constrain) also gives image(f, care) = range(f cofactor care).
Tgr_Bdd Tgr_BddRestrict(const Tgr_Bdd& f, const Tgr_Bdd& care);
Tgr_Bdd Tgr_BddGeneralizedCofactor(const Tgr_Bdd& f, const Tgr_Bdd& care);
// Compatible projection (Lin and Newton) of a relation R(x, y) onto the variables
// x: for every y with some x, the one x of R(., y) nearest to 0...0 in the distance
// that weighs earlier variables of x more (so a fixed member of each class).
Tgr_Bdd Tgr_BddCProjectRelation(const Tgr_Bdd& relation, const Tgr_LabelList& x);

// Number of minterms of f over the variables of the list; variables of f outside
// the list are quantified away first.
double Tgr_BddGetOnsetSize(const Tgr_Bdd& f, const Tgr_LabelList& labels);
// Number of nodes of the BDD (the constants included).
long Tgr_TgrGetSize(const Tgr_Bdd& f);
// The variables f depends on, in the variable order.
Tgr_LabelList Tgr_BddGetSupport(const Tgr_Bdd& f);
// The top variable of f (null for a constant).
Tgr_Label Tgr_BddGetTopLabel(const Tgr_Bdd& f);

// Calls back once per cube of a disjoint cover of f: depth first from the top
// variable, the 0-branch before the 1-branch. Each cube lists its literals from
// the last variable in the order to the first. The callback returns 1 to go on,
// 0 to stop. Returns 0 when stopped, else 1.
typedef int (*Tgr_BddEnumFunction)(const Tgr_LiteralList& cube, void* user);
int Tgr_BddEnumOnsetPaths(const Tgr_Bdd& f, Tgr_BddEnumFunction callback, void* user);
// The first cube of that enumeration (literals last variable first); f must not be Zero.
Tgr_LiteralList Tgr_BddGetOnsetCube(const Tgr_Bdd& f);
// The smallest minterm of f over the list: the first onset cube completed with
// negated literals for the free variables of the list, projected on the list,
// in list order. f must not be Zero.
Tgr_LiteralList Tgr_BddGetOnsetMinterm(const Tgr_Bdd& f, const Tgr_LabelList& labels);
// The conjunction (cube) or disjunction (clause) of the literals.
Tgr_Bdd Tgr_LiteralListAnd(const Tgr_LiteralList& literals);
Tgr_Bdd Tgr_LiteralListOr(const Tgr_LiteralList& literals);

// ---------------------------------------------------------------- characteristic functions
// A BDD with a pending renaming: the set it stands for is Subst(bdd, renaming).
class Tgr_Cbf {
 public:
  Tgr_Cbf() = default;  // the empty set
  explicit Tgr_Cbf(const Tgr_Bdd& bdd) : bdd_(bdd) {}
  Tgr_Cbf(const Tgr_Bdd& bdd, const Tgr_SubstList& renaming) : bdd_(bdd), renaming_(renaming) {}
  const Tgr_Bdd& GetBdd() const { return bdd_; }
  const Tgr_SubstList& GetSubstList() const { return renaming_; }

 private:
  Tgr_Bdd bdd_;
  Tgr_SubstList renaming_;
};
Tgr_Cbf Tgr_CbfCreate(const Tgr_Bdd& bdd, const Tgr_SubstList& renaming);
Tgr_Cbf Tgr_CbfCopy(const Tgr_Cbf& f);
// Operations keep a shared renaming; otherwise they work on the renamed BDDs.
Tgr_Cbf Tgr_CbfAnd(const Tgr_Cbf& f, const Tgr_Cbf& g);
Tgr_Cbf Tgr_CbfOr(const Tgr_Cbf& f, const Tgr_Cbf& g);
Tgr_Cbf Tgr_CbfSubtract(const Tgr_Cbf& f, const Tgr_Cbf& g);
Tgr_Cbf Tgr_CbfExist(const Tgr_Cbf& f, const Tgr_LabelList& labels);  // labels of the renamed set
int Tgr_CbfTestIsZero(const Tgr_Cbf& f);
const Tgr_Bdd& Tgr_CbfGetBdd(const Tgr_Cbf& f);
const Tgr_SubstList& Tgr_CbfGetSubstList(const Tgr_Cbf& f);
Tgr_Bdd Tgr_CbfGetEquivalentBdd(const Tgr_Cbf& f);  // renaming applied
Tgr_LiteralList Tgr_CbfGetOnsetMinterm(const Tgr_Cbf& f, const Tgr_LabelList& labels);

// ---------------------------------------------------------------- cube sets
// A sum of cubes; each cube a literal list (an empty cube is the constant One).
typedef std::vector<Tgr_LiteralList> Tgr_CubeSet;
// An irredundant sum of products c with lower <= c <= upper (Minato-Morreale);
// lower must imply upper. The cubes come in a fixed order for given BDDs.
Tgr_CubeSet Tgr_CubeSetIsop(const Tgr_Bdd& lower, const Tgr_Bdd& upper);
Tgr_Bdd Tgr_CubeSetToBdd(const Tgr_CubeSet& cubes);
long Tgr_CubeSetGetLiteralCount(const Tgr_CubeSet& cubes);

// ---------------------------------------------------------------- function vectors
// (variable, function) pairs: the vector maps a point to the values of its
// functions, named by the pair variables.
typedef Tgr_SubstList Tgr_Vbf;
// { v : exists p in care, v_k = f_k(p) for every pair k }, over the pair variables.
Tgr_Bdd Tgr_VbfGetImage(const Tgr_Vbf& vector, const Tgr_Bdd& care);
// { p : (f_k(p))_k in set }: set with every pair variable replaced by its function.
Tgr_Bdd Tgr_VbfGetReverseImage(const Tgr_Vbf& vector, const Tgr_Bdd& set);
// An equivalent vector without repeated pairs; renaming receives what Tgr_Cbf
// needs to read the image of the result over the original pair variables (this
// kit keeps every pair variable, so its list comes back empty and the image of
// the result is the image of the original).
Tgr_Vbf Tgr_VbfGetIrredundant(const Tgr_Vbf& vector, Tgr_SubstList& renaming);

}  // namespace pruv::kit

#endif
