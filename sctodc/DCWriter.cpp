// The dc writer: the text of one translated package, section by section, with the
// layout (indentation, separators, commented "end:" lines) that tolva has always used.
#include <string>

#include "sctodc/DCLayout.h"
#include "sctodc/DCModel.h"
#include "sctodc/TolvaMessages.h"

namespace sctodc {

// Leaves the cursor after the spaces on the line already begun and writes no line end. An
// indentation of zero writes nothing.
void DCLayout::printIndent() {
  for (int i = 0; i < indentation_; ++i) out() << ' ';
}

// The indentation follows the last line end only, so the lines skipped stay empty: nl(2) at
// indentation 3 writes two line ends and then three spaces.
void DCLayout::nl(int count) {
  for (int i = 0; i < count; ++i) out() << '\n';
  printIndent();
}

// The spaces written here belong to the next line, so the indentation must be changed before this
// call, not after it. The sections rely on this when they lower it ahead of their last ending.
void DCLayout::endEntry() {
  out() << ";\n";
  printIndent();
}

// The name goes out exactly as passed, so a colon after it, as in "constants:", is the caller's
// choice. The entry before must have ended its line already.
void DCLayout::endSection(const char* name) {
  out() << "end:  --" << name << '\n';
  printIndent();
}

// ---------------------------------------------------------------- definitions

void DCDefinition::print(DCLayout&, const DCPackage&) const {
  // A definition has to come from a class that overrides print; arriving here is reported as an
  // error.
  unexpectedDefinition("DCDefinition::print");
}

void DCDefinition::printTail(DCLayout& layout) const {
  std::ostream& out = layout.out();
  out << " at: ";
  if (activation_) out << activation_->number();
  else out << "@$1";
  out << "; ";
  if (layout.pragmaFlag() && !pragmas_.empty()) pragmas_.print(out);
}

// Any kind other than Memo is written as an equ. The left side appears as a flow number only,
// while the right side is printed as a full expression.
void DCFlowDefinition::print(DCLayout& layout, const DCPackage& package) const {
  std::ostream& out = layout.out();
  out << number() << (kind() == Memo ? ": memo: " : ": equ: ") << left_->number() << ' ';
  right_->print(out, package);
  printTail(layout);
}

// Values are written as expressions, references as bare flow numbers. Both pairs of parentheses
// appear even when their lists are empty, so a call numbered 3 of p with neither reads "3:
// proccall: p()() at: @$1; ".
void DCProccall::print(DCLayout& layout, const DCPackage& package) const {
  std::ostream& out = layout.out();
  out << number() << ": proccall: " << procedure_ << '(';
  for (size_t i = 0; i < values_.size(); ++i) {
    if (i > 0) out << ", ";
    values_[i]->print(out, package);
  }
  out << ")(";
  for (size_t i = 0; i < refs_.size(); ++i) {
    if (i > 0) out << ", ";
    out << refs_[i]->number();
  }
  out << ')';
  printTail(layout);
}

// The number comes from the caller, since a record's place among those written may differ from its
// place in the package. Net positions are turned into flow numbers only here, through the net map.
void DCDependence::print(DCLayout& layout, int number, const DCPackage& package) const {
  std::ostream& out = layout.out();
  const DCNetMap* map = package.netMap();
  out << number << ": " << flow_->number() << " depends: ";
  bool first = true;
  for (int net : nets_) {
    // A missing map, a position past its end and a net without a flow all give null and end in the
    // same error.
    const DCFlow* flow = map && net < map->netCount() ? map->netFlow(net) : nullptr;
    if (!flow) undefinedIndex("DCDependence::print");
    if (!first) out << ", ";
    first = false;
    out << flow->number();
  }
  // No semicolon here: the dependences section adds it with endEntry.
  out << " at: @$1";
}

// ---------------------------------------------------------------- package

namespace {
// How the entries of a section end: declarations and dependences with endEntry, flows
// and definitions (which write their own semicolon) with a plain line end.
enum class EntryEnd { Semicolon, Line };

// The word and the count, the entries indented and separated by their ending, the
// last ending (unindented) and the commented "end:" line.
template <class Entry>
void PrintSection(DCLayout& layout, const char* word, size_t count, const char* section,
                  EntryEnd end, Entry entry) {
  // Both endings finish the line and then write the indentation in force at that moment; they
  // differ only in the semicolon.
  auto finish = [&] {
    if (end == EntryEnd::Semicolon) layout.endEntry();
    else layout.nl();
  };
  layout.out() << word << count << '\n';
  layout.incrIndent();
  layout.printIndent();
  for (size_t i = 0; i < count; ++i) {
    // An ending is written before each entry but the first, so the last one is still owed after
    // the loop. With two entries the order is entry 0, ending, entry 1, lower the indentation,
    // ending, "end:" line; lowering it later would indent the "end:" line. A count of zero would
    // still write one ending, so callers return early on an empty list.
    if (i > 0) finish();
    entry(i);
  }
  layout.decrIndent();
  finish();
  layout.endSection(section);
}
}  // namespace

void DCPackage::print(DCLayout& layout) {
  printHeader(layout);
  printTypes(layout);
  // Has to run before printFunctions: converting a constant's value can add a string function, and
  // the functions section writes its count first.
  printConstants(layout);
  printFunctions(layout);
  printProcedures(layout);
  printNode(layout);
  layout.out() << "endpackage:\n";
}

void DCPackage::printHeader(DCLayout& layout) const {
  layout.out() << "-- tolva : DC PACKAGE FOR " << name_ << "(from sc format)";
  layout.nl(2);
  layout.out() << "package: " << name_;
  layout.nl();
}

// Maps a type index of the sc module to its dc index. The operation is the caller's name for the
// error raised when the lookup fails.
void DCPackage::printType(DCLayout& layout, DCIndex scType, const char* operation) const {
  DCIndex dcType;
  if (!types_.lookup(scType, &dcType)) undefinedIndex(operation);
  layout.out() << dcType;
}

// The entries have two sources, the declared types numbered by position and then the string type
// under its own number. The closing nl leaves a blank line after the section, which PrintSection
// does not do.
void DCPackage::printTypes(DCLayout& layout) const {
  if (types_.count() == 0) return;
  std::ostream& out = layout.out();
  out << "types: " << types_.count() << '\n';
  layout.incrIndent();
  int declared = types_.moduleTypeCount();
  if (declared > 0) {
    layout.printIndent();
    for (int i = 0; i < declared; ++i) {
      if (i > 0) layout.endEntry();
      out << i << ": " << types_.moduleTypeName(i);
    }
  }
  // A negative number means that no string type is in use.
  if (types_.stringType() >= 0) {
    // Without declared types this entry starts the line, unindented.
    if (declared > 0) layout.endEntry();
    out << types_.stringType() << ": string";
  }
  layout.decrIndent();
  layout.endEntry();
  layout.endSection("types");
  layout.nl();
}

void DCPackage::printConstants(DCLayout& layout) {
  if (constants_.empty()) return;
  PrintSection(layout, "constants: ", constants_.size(), "constants:", EntryEnd::Semicolon,
               [&](size_t i) { printConstantEntry(layout, constants_[i]); });
}

void DCPackage::printConstantEntry(DCLayout& layout, const DCConstantDecl& decl) {
  std::ostream& out = layout.out();
  out << decl.number << ": " << decl.name << ' ';
  printType(layout, decl.type, "DCPackage::printConstantEntry");
  // Without a value function the entry stops after the type.
  if (decl.value) {
    // Converted now: a string literal here adds its function to the table.
    DCExprPtr value = decl.value();
    out << " value: ";
    value->print(out, *this);
  }
}

// Writes no number and no semicolon; both are left to printFunctions. With no arguments the text
// is "f ( ):" followed by the result type.
void DCPackage::printSCFunction(DCLayout& layout, const DCFunctionDecl& decl) const {
  std::ostream& out = layout.out();
  out << decl.name << " (";
  for (size_t i = 0; i < decl.args.size(); ++i) {
    if (i > 0) out << ", ";
    printType(layout, decl.args[i], "DCFunctionTable::printSCFunction");
  }
  out << " ):";
  printType(layout, decl.result, "DCFunctionTable::printSCFunction");
  out << " safe:";
}

void DCPackage::printFunctions(DCLayout& layout) const {
  if (functions_.count() == 0) return;
  std::ostream& out = layout.out();
  out << "functions: " << functions_.count() << '\n';
  layout.incrIndent();
  bool declared = !functionDecls_.empty();
  if (declared) {
    layout.printIndent();
    for (size_t i = 0; i < functionDecls_.size(); ++i) {
      if (i > 0) layout.endEntry();
      out << functionDecls_[i].number << ": ";
      printSCFunction(layout, functionDecls_[i]);
    }
  }
  // Slots from moduleFunctionCount on are not module declarations but string functions or fixed
  // extra texts. With 2 module functions and a count of 4, slots 2 and 3 are written here. Only
  // the first entry of the whole section needs printIndent; each later one gets its indentation
  // from the endEntry that closes its predecessor.
  for (int k = functions_.moduleFunctionCount(); k < functions_.count(); ++k) {
    if (k == functions_.moduleFunctionCount() && !declared) layout.printIndent();
    else layout.endEntry();
    const DCFunctionTable::Slot& slot = functions_.slot(k);
    if (slot.isString) {
      // String functions return the string type, so it must have a number by now.
      if (types_.stringType() < 0) undefinedIndex("string");
      std::string name = stringFunctionName(slot.text, k);
      // The literal goes into a comment only, with its line ends removed.
      std::string shown;
      for (char c : slot.text)
        if (c != '\n' && c != '\r') shown += c;
      // The entry carries its own semicolon before the comment; the one endEntry adds later lands
      // inside the comment. A line end left in the literal would push the rest of it out of the
      // comment.
      out << k << ": " << name << "(): " << types_.stringType() << " safe:;  -- " << name
          << "() = \"" << shown << '"';
    } else {
      out << k << ": " << fixed::ExtraFunctionTexts[slot.extra];
    }
  }
  layout.decrIndent();
  layout.endEntry();
  layout.endSection("functions:");
}

// The first list holds the types of the value parameters, the second those of the reference
// parameters. Either may be empty.
void DCPackage::printProcedureEntry(DCLayout& layout, const DCProcedureDecl& decl) const {
  std::ostream& out = layout.out();
  out << decl.number << ": " << decl.name << '(';
  for (size_t i = 0; i < decl.values.size(); ++i) {
    if (i > 0) out << ", ";
    printType(layout, decl.values[i], "DCPackage::printProcedureEntry");
  }
  out << ")(";
  for (size_t i = 0; i < decl.refs.size(); ++i) {
    if (i > 0) out << ", ";
    printType(layout, decl.refs[i], "DCPackage::printProcedureEntry");
  }
  out << ") unsafe:";
}

void DCPackage::printProcedures(DCLayout& layout) const {
  if (procedures_.empty()) return;
  PrintSection(layout, "procedures: ", procedures_.size(), "procedures:", EntryEnd::Semicolon,
               [&](size_t i) { printProcedureEntry(layout, procedures_[i]); });
}

void DCPackage::printFlowGroup(DCLayout& layout, const char* word, const char* section,
                               const DCFlowTable::FlowList& flows) const {
  if (flows.empty()) return;
  std::ostream& out = layout.out();
  PrintSection(layout, word, flows.size(), section, EntryEnd::Line, [&](size_t i) {
    const DCFlow& flow = *flows[i];
    out << flow.number() << ": " << flow.name() << ' ' << flow.type();
    if (flow.value()) {
      out << " value: ";
      flow.value()->print(out, *this);
    }
    out << ';';
    if (layout.pragmaFlag() && !flow.pragmas().empty()) flow.pragmas().print(out);
  });
}

void DCPackage::printDefinitions(DCLayout& layout) const {
  if (definitions_.empty()) return;
  PrintSection(layout, "definitions: ", definitions_.size(), "definitions:", EntryEnd::Line,
               [&](size_t i) { definitions_[i]->print(layout, *this); });
}

// Not const, because with the inline flag each dependence is first resolved against the net map,
// and those for which resolveAliases returns true are left out. Numbers count the written records:
// if the second of three is left out, the others become 0 and 1.
void DCPackage::printDependences(DCLayout& layout) {
  if (dependences_.empty()) return;
  std::vector<const DCDependence*> written;
  if (layout.inlineFlag()) {
    if (!netMap_) undefinedIndex("DCDependence:print");
    for (auto& dependence : dependences_)
      if (!dependence.resolveAliases(*netMap_)) written.push_back(&dependence);
    // Tested again because every record may have been left out.
    if (written.empty()) return;
  } else {
    for (const auto& dependence : dependences_) written.push_back(&dependence);
  }
  PrintSection(layout, "dependences: ", written.size(), "dependence:", EntryEnd::Semicolon,
               [&](size_t i) { written[i]->print(layout, static_cast<int>(i), *this); });
}

void DCPackage::printNode(DCLayout& layout) {
  std::ostream& out = layout.out();
  out << "nodes: 1\n";
  out << "0: " << name_ << ' ';
  // The boot register mark is written whatever the pragma flag says.
  if (!nodePragmas_.empty()) {
    nodePragmas_.print(out);
    out << '\n';
  }
  // This total covers the whole flow table; each group below repeats its own count and is left out
  // when empty.
  out << "flows: " << flows_.totalCount() << '\n';
  printFlowGroup(layout, "inflows: ", "inflows:", flows_.inputs());
  printFlowGroup(layout, "outflows: ", "outflows:", flows_.outputs());
  printFlowGroup(layout, "assert: ", "assert:", flows_.asserts());
  printFlowGroup(layout, "locflows: ", "locflows:", flows_.locals());
  printDefinitions(layout);
  printDependences(layout);
  layout.endSection("nodes:");
}

// ---------------------------------------------------------------- Lustre import

namespace {
// The separator stands between flows only, so the last line has neither semicolon nor line end and
// the caller continues right after it.
void PrintLustreList(std::ostream& out, const DCPackage& package,
                     const DCFlowTable::FlowList& flows) {
  bool first = true;
  for (const auto& flow : flows) {
    if (!first) out << ";\n";
    first = false;
    out << "   " << flow->name() << " : " << package.types().toName(flow->type());
  }
}
}  // namespace

// Writes on a plain stream, so the layout's indentation plays no part. The text ends without a
// line end.
void printLustreImport(std::ostream& out, const DCPackage& package) {
  // An empty parameter or result list is written as nothing between its parentheses.
  out << "node " << package.name() << "(\n";
  PrintLustreList(out, package, package.flows().inputs());
  out << ")\nreturns (\n";
  PrintLustreList(out, package, package.flows().outputs());
  out << ");\nimported;";
}

}  // namespace sctodc
