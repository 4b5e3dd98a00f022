// tolva's dc package: indexes, expressions, pragmas, flows, the type and function
// tables with the fixed numbering of the predefined dc entries, and dependences.
#include "sctodc/DCModel.h"

#include <limits>
#include <set>

#include "sctodc/TolvaMessages.h"

namespace sctodc {

void DCIndex::print(std::ostream& out) const {
  switch (kind_) {
    case Kind::Numbered: out << value_; break;
    case Kind::Predefined: out << '$' << value_; break;
    case Kind::Undefined: out << '-'; break;
  }
}

std::ostream& operator<<(std::ostream& out, const DCIndex& index) {
  index.print(out);
  return out;
}

// ---------------------------------------------------------------- expressions

// dc immediates are unsigned: a negative value is written as the negation function of
// its type applied to its magnitude, so that the dc readers accept it.
void DCInteger::print(std::ostream& out, const DCPackage&) const {
  using namespace fixed;
  // Zero takes this branch and prints #0. With a 32-bit int, the smallest value, which the next
  // branch handles, prints as $14($18(#2147483647), #1).
  if (value_ >= 0) {
    out << '#' << value_;
  } else if (value_ == std::numeric_limits<int>::min()) {
    // Its magnitude is no int: minus the largest int, less one.
    out << '$' << kIntegerMinus << "($" << kIntegerUminus << "(#" << std::numeric_limits<int>::max()
        << "), #1)";
  } else {
    // Negating is free of overflow here because the smallest int has been handled above; -5 prints
    // as $18(#5).
    out << '$' << kIntegerUminus << "(#" << -value_ << ')';
  }
}

namespace {
// A real sc literal ("1.5f" for a float, "1.5" for a double, either with a leading
// minus) in the dc form: "#" and the digits without the float suffix.
void PrintReal(std::ostream& out, const std::string& text, int negation) {
  // For a float, "-1.5f" loses its sign and then its suffix and prints as $29(#1.5), while "1.5"
  // passes through as #1.5. The digits are never converted to a number, so no precision is lost.
  std::string digits = text;
  bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.erase(0, 1);
  if (!digits.empty() && (digits.back() == 'f' || digits.back() == 'F')) digits.pop_back();
  if (negative) out << '$' << negation << "(#" << digits << ')';
  else out << '#' << digits;
}
}  // namespace

void DCFloat::print(std::ostream& out, const DCPackage&) const {
  PrintReal(out, text_, fixed::kFloatUminus);
}
void DCDouble::print(std::ostream& out, const DCPackage&) const {
  PrintReal(out, text_, fixed::kDoubleUminus);
}
void DCConstantRef::print(std::ostream& out, const DCPackage&) const { out << '@' << constant_; }

DCFunCall::~DCFunCall() {
  // Detach nested calls so that each is deleted from this loop, not recursively.
  std::vector<DCExprPtr> pending;
  // Only nested calls are moved out, which leaves null in their slots. Leaf arguments stay and go
  // with args_, since they nest nothing.
  for (auto& arg : args_)
    if (arg && arg->isFunCall()) pending.push_back(std::move(arg));
  while (!pending.empty()) {
    DCExprPtr expr = std::move(pending.back());
    pending.pop_back();
    // The cast holds because only expressions that answered isFunCall() are ever put in pending.
    auto* call = static_cast<DCFunCall*>(expr.get());
    // Once its nested calls are moved out, this call has none left when expr dies at the end of
    // the iteration. Its own destructor then finds nothing pending, so the native stack depth
    // stays constant however deep the tree is.
    for (auto& arg : call->args_)
      if (arg && arg->isFunCall()) pending.push_back(std::move(arg));
  }
}

// Each frame is a call whose "name(" has been written and whose ")" has not. A call f with
// arguments #1 and g(#2) gives "f(#1, g(#2))": g's frame is pushed, finished and popped before f's
// frame resumes.
void DCFunCall::print(std::ostream& out, const DCPackage& package) const {
  struct Frame {
    const DCFunCall* call;
    size_t next;  // the argument to print next
  };
  std::vector<Frame> stack{{this, 0}};
  out << function_ << '(';
  while (!stack.empty()) {
    // This reference points into the vector, so the push_back below may invalidate it. The
    // argument position is therefore advanced before the push, and the frame is fetched anew on
    // each pass.
    Frame& frame = stack.back();
    if (frame.next == frame.call->args_.size()) {
      out << ')';
      stack.pop_back();
      continue;
    }
    if (frame.next > 0) out << ", ";
    const DCExpr* arg = frame.call->args_[frame.next++].get();
    if (arg->isFunCall()) {
      auto* call = static_cast<const DCFunCall*>(arg);
      out << call->function_ << '(';
      stack.push_back({call, 0});
    } else {
      arg->print(out, package);
    }
  }
}

// Each work item pairs a source call with a copy that has its function but no arguments yet. A
// nested copy takes its place in its parent before it is filled, so argument order is kept
// although the work list is handled last in, first out.
DCExprPtr DCFunCall::clone() const {
  auto root = std::make_unique<DCFunCall>(function_);
  std::vector<std::pair<const DCFunCall*, DCFunCall*>> work{{this, root.get()}};
  while (!work.empty()) {
    // The pair is copied out, not referenced, because pop_back destroys the element and later
    // pushes may reuse its place.
    auto [source, copy] = work.back();
    work.pop_back();
    copy->args_.reserve(source->args_.size());
    for (const auto& arg : source->args_) {
      if (arg->isFunCall()) {
        auto* call = static_cast<const DCFunCall*>(arg.get());
        auto nested = std::make_unique<DCFunCall>(call->function_);
        // The raw pointer stays good after the unique_ptr is moved on the next line: ownership
        // passes to the parent copy, but the object itself does not move.
        work.push_back({call, nested.get()});
        copy->args_.push_back(std::move(nested));
      } else {
        copy->args_.push_back(arg->clone());
      }
    }
  }
  return root;
}

// The number is read at print time, so the flows must have been numbered by then; before that this
// would write -1.
void DCFlowRef::print(std::ostream& out, const DCPackage&) const { out << flow_->number(); }

// The net is turned into a flow only when it is printed, so a reference can be built before the
// flow of its net is recorded. Printing a numbered net needs the package's net map to be set and
// the flows to be numbered.
void DCNetRef::print(std::ostream& out, const DCPackage& package) const {
  if (net_.isPredefined()) {
    // The index adds its own "$", so constant net 0 prints as @$0.
    out << '@' << net_;
    return;
  }
  const DCNetMap* map = package.netMap();
  if (!net_.isNumbered() || !map || net_.value() >= map->netCount())
    undefinedIndex("DCNetRef::print");
  const DCFlow* flow = map->netFlow(net_.value());
  if (!flow) undefinedIndex("DCNetRef::print");
  out << flow->number();
}

// ---------------------------------------------------------------- pragmas

void SinglePragma::print(std::ostream&) const { unexpectedPragma("SinglePragma:print"); }
void ControlPragma::print(std::ostream& out) const { out << "%pure: " << text_ << '%'; }
void ValuePragma::print(std::ostream& out) const { out << "%sigval: " << text_ << '%'; }
void MovPragma::print(std::ostream& out) const { out << "%mov: " << number_ << '%'; }
void IsMovPragma::print(std::ostream& out) const { out << "%is-mov:%"; }
void BootRegisterPragma::print(std::ostream& out) const { out << "%br: " << text_ << '%'; }

namespace {
// The earliest appended match wins. The result is borrowed from the list and is null when nothing
// matches.
template <class Predicate>
const SinglePragma* FindFirst(const std::vector<std::unique_ptr<SinglePragma>>& items,
                              Predicate predicate) {
  for (const auto& item : items)
    if (predicate(*item)) return item.get();
  return nullptr;
}
}  // namespace

const SinglePragma* SinglePragmaList::findControl() const {
  return FindFirst(items_, [](const SinglePragma& p) { return p.isControl(); });
}
const SinglePragma* SinglePragmaList::findValue() const {
  return FindFirst(items_, [](const SinglePragma& p) { return p.isValue(); });
}
const SinglePragma* SinglePragmaList::findMov() const {
  return FindFirst(items_, [](const SinglePragma& p) { return p.isMov(); });
}
const SinglePragma* SinglePragmaList::findIsMov() const {
  return FindFirst(items_, [](const SinglePragma& p) { return p.isIsMov(); });
}
const SinglePragma* SinglePragmaList::findBootRegister() const {
  return FindFirst(items_, [](const SinglePragma& p) { return p.isBootRegister(); });
}

void SinglePragmaList::print(std::ostream& out) const {
  for (const SinglePragma* pragma :
       {findControl(), findValue(), findMov(), findIsMov(), findBootRegister()})
    if (pragma) pragma->print(out);
}

// ---------------------------------------------------------------- flows

DCFlow* DCFlowTable::addInput(std::unique_ptr<DCFlow> flow) {
  inputs_.push_back(std::move(flow));
  // The table owns the flow through a unique_ptr, so the returned pointer survives growth of the
  // vector. Expressions and definitions hold such pointers for as long as the table lives.
  return inputs_.back().get();
}

DCFlow* DCFlowTable::addOutput(std::unique_ptr<DCFlow> flow) {
  outputs_.push_back(std::move(flow));
  return outputs_.back().get();
}

DCFlow* DCFlowTable::addLocal(std::unique_ptr<DCFlow> flow) {
  locals_.push_back(std::move(flow));
  return locals_.back().get();
}

// With two inputs, one output, no assertion flows and three locals, the inputs get 0 and 1, the
// output 2 and the locals 3 to 5. A flow added afterwards keeps -1 until this runs again, and a
// late input then shifts the numbers of all the groups after it.
void DCFlowTable::numberFlows() {
  int counter = 0;
  for (FlowList* list : {&inputs_, &outputs_, &asserts_, &locals_})
    for (auto& flow : *list) flow->setNumber(counter++);
}

// ---------------------------------------------------------------- nets and dependences

bool isFalseRef(DCIndex net, bool negated) {
  // Negation swaps the two constants: $1 negated is false, just as $0 plain is.
  return net.isPredefined() && ((net.value() == 0 && !negated) || (net.value() == 1 && negated));
}

bool isTrueRef(DCIndex net, bool negated) {
  return net.isPredefined() && ((net.value() == 0 && negated) || (net.value() == 1 && !negated));
}

// For example, with nets {2, 5} and net 2 aliased to an unaliased net 7, 2 is replaced by 7, the
// scan goes on through 5 and 7, and the result is {5, 7}.
bool DCDependence::resolveAliases(const DCNetMap& map) {
  // An ordered set scanned upwards: a net added above the scan position is visited
  // when the scan reaches it, one added at or below it is not.
  std::set<int> bits(nets_.begin(), nets_.end());
  // Set only when the scan meets a net without an alias. A replacement inserted below the scan
  // position does not set it: {5} with 5 aliased to 3 leaves {3}, yet the function returns true.
  bool kept = false;
  for (auto it = bits.begin(); it != bits.end();) {
    int net = *it;
    // A position at or past netCount() has no alias to look up, so it is kept as it is.
    const NetAlias* alias = net < map.netCount() ? map.netAlias(net) : nullptr;
    if (!alias) {
      kept = true;
      ++it;
      continue;
    }
    bits.erase(it);
    // A net that stands for a constant disappears without a replacement.
    if (!isConstantRef(alias->net, alias->negated)) {
      int target = alias->net.value();
      if (target < 0 || target >= map.netCount()) undefinedIndex("DCDependence::resolveAliases");
      bits.insert(target);
    }
    // The erase invalidated the iterator, so the scan restarts from the value. Going strictly
    // above net also makes the loop end when aliases refer to each other or to themselves.
    it = bits.upper_bound(net);
  }
  nets_.assign(bits.begin(), bits.end());
  return !kept;
}

// ---------------------------------------------------------------- tables

namespace fixed {

bool predefinedType(int scType, DCIndex* dcType) {
  // Indexed by sc type. The string type, 2, has no predefined dc type, so sc types 3 and 4 move
  // down to 2 and 3.
  static const int map[] = {0, 1, -1, 2, 3};
  if (scType < 0 || scType > 4 || map[scType] < 0) return false;
  *dcType = DCIndex::Predefined(map[scType]);
  return true;
}

// The row is not range-checked here; getDCFunctionIndex checks it first.
const FunctionRow& predefinedFunction(int scFunction) {
  // In every row exactly one of the two fields is -1. Rows 2, 8, 24, 27 and 39 share dc function
  // 0, the conditional, whatever the operand type. The second field of the other kind of row
  // indexes ExtraFunctionTexts, so the two tables must stay in step.
  static const FunctionRow rows[kPredefinedFunctionRows] = {
      {1, -1},  {2, -1},  {0, -1},                                   // 0-2 boolean
      {3, -1},  {4, -1},  {5, -1},                                   // 3-5 or and not
      {7, -1},  {8, -1},  {0, -1},                                   // 6-8 integer eq ne cond
      {9, -1},  {10, -1}, {11, -1}, {12, -1}, {13, -1}, {14, -1},    // 9-14
      {15, -1}, {16, -1}, {17, -1}, {18, -1},                        // 15-18
      {-1, 0},  {-1, 1},  {-1, 2},                                   // 19-21 dumb
      {-1, 3},  {-1, 4},  {0, -1},                                   // 22-24 string
      {19, -1}, {20, -1}, {0, -1},                                   // 25-27 float
      {21, -1}, {22, -1}, {23, -1}, {24, -1}, {25, -1}, {26, -1},    // 28-33
      {27, -1}, {28, -1}, {29, -1},                                  // 34-36
      {30, -1}, {31, -1}, {0, -1},                                   // 37-39 double
      {32, -1}, {33, -1}, {34, -1}, {35, -1}, {36, -1}, {37, -1},    // 40-45
      {38, -1}, {39, -1}, {40, -1},                                  // 46-48
      {-1, 5},  {-1, 6},  {-1, 7},                                   // 49-51
  };
  return rows[scFunction];
}

// The declarations as tolva has always written them, spacing included; the writer
// puts the entry number before them and the entry's one semicolon after them.
const char* const ExtraFunctionTexts[8] = {
    "logor__integer(x $1, y $1): $0 safe:", "logand__integer(x $1, y $1):$0 safe:",
    "lognot__integer(x $2, y $2):$0 safe:", "eq__string(x 0, y 0):$0 safe:",
    "neq__string(x 0, y 0):$0 safe:",       "lazy_and__boolean(x $0, y $0):$0 safe:",
    "lazy_or__boolean(x $0,y $0):$0 safe:", "dsz__integer(x $1):$0 unsafe:",
};

}  // namespace fixed

void DCTypeTable::init(std::vector<std::string> moduleTypeNames) {
  names_ = std::move(moduleTypeNames);
  // Types created later are numbered from here, directly after the module's own.
  count_ = static_cast<int>(names_.size());
  stringType_ = undefinedType_ = -1;
}

// With three module types, numbered 0 to 2, the first request for the string type creates number 3
// and later ones return it again. If the undefined type is needed next it gets 4; the order of
// first need decides which comes first.
DCIndex DCTypeTable::getDCTypeIndex(DCIndex scType, const char* operation) {
  if (scType.isUndefined()) {
    if (undefinedType_ < 0) undefinedType_ = count_++;
    return DCIndex::Num(undefinedType_);
  }
  if (scType.isPredefined() && scType.value() == fixed::kStringScType) {
    if (stringType_ < 0) stringType_ = count_++;
    return DCIndex::Num(stringType_);
  }
  DCIndex dcType;
  if (!lookup(scType, &dcType)) undefinedIndex(operation);
  return dcType;
}

void DCTypeTable::need(DCIndex scType) {
  if (scType.isUndefined() || (scType.isPredefined() && scType.value() == fixed::kStringScType))
    getDCTypeIndex(scType);
}

// Accepts as numbered sc types only the module's own, not the numbers created for the string and
// undefined types. On false, *dcType is left unchanged.
bool DCTypeTable::lookup(DCIndex scType, DCIndex* dcType) const {
  if (scType.isNumbered()) {
    if (scType.value() < 0 || scType.value() >= moduleTypeCount()) return false;
    *dcType = scType;
    return true;
  }
  if (scType.isUndefined()) {
    if (undefinedType_ < 0) return false;
    *dcType = DCIndex::Num(undefinedType_);
    return true;
  }
  if (scType.value() == fixed::kStringScType) {
    if (stringType_ < 0) return false;
    *dcType = DCIndex::Num(stringType_);
    return true;
  }
  return fixed::predefinedType(scType.value(), dcType);
}

std::string DCTypeTable::toName(DCIndex dcType) const {
  if (dcType.isNumbered()) {
    int n = dcType.value();
    // The created types lie beyond the module's own, so they must be recognised before the range
    // check below rejects them.
    if (n == stringType_) return "string";
    if (n == undefinedType_) return "-";
    if (n < 0 || n >= moduleTypeCount()) undefinedIndex("DCTypeTable::toName");
    return names_[n];
  }
  if (dcType.isUndefined()) return "-";
  // In the order of the predefined dc type numbers that fixed::predefinedType gives.
  static const char* const names[] = {"bool", "int", "float", "double"};
  if (dcType.value() < 0 || dcType.value() > 3) undefinedIndex("DCTypeTable::toName");
  return names[dcType.value()];
}

void DCFunctionTable::init(int moduleFunctionCount) {
  count_ = moduleCount_ = moduleFunctionCount;
  for (int& slot : extraSlots_) slot = -1;
  strings_.clear();
  slots_.clear();
}

// Module functions keep their number, and predefined ones go through the fixed map. In a module
// with 10 functions, predefined sc function 14 gives $14, while function 19 has no dc counterpart
// and takes extra slot 0, numbered 10 if it is the first one created.
DCIndex DCFunctionTable::getDCFunctionIndex(DCIndex scFunction) {
  const char* const operation = "DCFunctionTable::getDCFunctionIndex";
  if (scFunction.isUndefined()) undefinedIndex(operation);
  int n = scFunction.value();
  if (scFunction.isNumbered()) {
    if (n < 0 || n >= moduleCount_) undefinedIndex(operation);
    return scFunction;
  }
  if (n < 0 || n >= fixed::kPredefinedFunctionRows) undefinedIndex(operation);
  const fixed::FunctionRow& row = fixed::predefinedFunction(n);
  if (row.dcFunction >= 0) return DCIndex::Predefined(row.dcFunction);
  // A reference, so that the number assigned below is remembered and the same extra function is
  // declared only once.
  int& slot = extraSlots_[row.extra];
  if (slot < 0) {
    slot = count_++;
    // Every count_++ after init goes with one push to slots_, here and in stringFunction. slot()
    // relies on that to find number n at n - moduleCount_.
    slots_.push_back({false, std::string(), row.extra});
  }
  return DCIndex::Num(slot);
}

// String functions draw on the same counter as the extra functions, so the two kinds may be
// interleaved in order of first use. Equal texts share one number.
DCIndex DCFunctionTable::stringFunction(const std::string& text) {
  auto found = strings_.find(text);
  if (found != strings_.end()) return DCIndex::Num(found->second);
  int number = count_++;
  strings_.emplace(text, number);
  slots_.push_back({true, text, -1});
  return DCIndex::Num(number);
}

// ---------------------------------------------------------------- package

DCDefinition* DCPackage::addDefinition(std::unique_ptr<DCDefinition> definition) {
  // Taken before the push, so a definition's number is also its position in definitions().
  definition->setNumber(definitionCount());
  definitions_.push_back(std::move(definition));
  return definitions_.back().get();
}

void DCPackage::addDependence(const DCFlow* flow, std::vector<int> nets) {
  dependences_.emplace_back(flow, std::move(nets));
}

// For example, "abc" gives f_abc, and "a b" with number 12 gives str__12. An empty literal counts
// as plain and gives just the prefix.
std::string stringFunctionName(const std::string& text, int number) {
  bool plain = true;
  for (unsigned char c : text)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      plain = false;
  if (plain) return "f_" + text;
  // No plain literal gives a name without the "f_" prefix, so this one is unique.
  return "str__" + std::to_string(number);
}

}  // namespace sctodc
