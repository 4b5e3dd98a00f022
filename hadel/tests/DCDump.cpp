// Structure dump of a dc package chain: one line per entry, references written
// as in dc text, so that a test can see what the reader built.
#include "hadel/tests/DCDump.h"

#include <cstdio>
#include <string>

namespace hadel {

namespace {

std::string pragmas(const DCPragma* p) {
  std::string s;
  for (; p != nullptr; p = p->tail()) s += std::string(" %") + p->head() + "%";
  return s;
}

std::string text(DCText t) { return t != nullptr ? t : "-"; }

// Predefined index 0 is valid, hence the test against >= 0: predefined 0 prints as $0 and user
// index 0 as plain 0.
std::string ref(DCIndex i) {
  return i.is_predef() >= 0 ? "$" + std::to_string(i.is_predef()) : std::to_string(i.is_usr());
}

// Declared ahead because flow_ref and exp call each other: an array index is an expression, and an
// expression may be a flow reference.
std::string exp(const DCExp* e);

std::string flow_ref(DCFlowRef* r) {
  if (DCFlowAccess* a = r->is_flow_access()) return std::to_string(a->get_flow_index()) + pragmas(a->get_pragmas());
  if (DCFieldAccess* f = r->is_field_access())
    return flow_ref(f->get_flow_ref()) + "." + std::to_string(f->get_field_index()) + pragmas(f->get_pragmas());
  if (DCArrayAccess* a = r->is_array_access())
    return flow_ref(a->get_flow_ref()) + "[" + exp(a->get_array_index()) + "]" + pragmas(a->get_pragmas());
  // Whatever is left must be a range access, as the pointer is used without a test; a new kind of
  // reference needs its own branch above. Ranges print one after another with no flow in front, as
  // in [^0: #1, #4].
  DCPartAccess* p = r->is_range_access();
  std::string s;
  for (int i = 0; i < p->get_nb_ranges(); ++i) {
    DCRange* g = p->get_range(i);
    s += "[^" + std::to_string(g->get_symbolic_index()) + ": " + exp(g->get_lower_bound()) + ", " +
         exp(g->get_upper_bound()) + "]";
  }
  return s;
}

std::string exp_list(const std::vector<DCExp*>& es) {
  std::string s;
  for (size_t i = 0; i < es.size(); ++i) s += (i ? ", " : "") + exp(es[i]);
  return s;
}

std::string ref_list(const std::vector<DCFlowRef*>& rs) {
  std::string s;
  for (size_t i = 0; i < rs.size(); ++i) s += (i ? ", " : "") + flow_ref(rs[i]);
  return s;
}

// Builds the text of an expression by recursion, so a nested call comes out as 2(5(0)). The prefix
// tells leaves apart: @ for a constant, ^ for a symbolic index, # for a number, none for a flow.
// Null is accepted, which lets callers pass a missing activation straight in.
std::string exp(const DCExp* e) {
  if (e == nullptr) return "-";
  switch (e->get_nature()) {
    case DCE_FLOW_REF:
      return flow_ref(e->get_flow_ref());
    case DCE_CONST_INDEX:
      return "@" + ref(e->get_index()) + pragmas(e->get_pragmas());
    case DCE_SYMB_INDEX:
      return "^" + std::to_string(e->get_int_val()) + pragmas(e->get_pragmas());
    case DCE_INT_VALUE:
      return "#" + std::to_string(e->get_int_val()) + pragmas(e->get_pragmas());
    case DCE_FLOAT_VALUE: {
      char b[64];
      // The %g format keeps six significant digits and drops trailing zeros, so 2.0 prints as #2
      // and 1e20 as #1e+20. Such text fits well within the 64 bytes.
      std::snprintf(b, sizeof b, "#%g", e->get_float_val());
      return b + pragmas(e->get_pragmas());
    }
    case DCE_RECORD_VALUE: {
      std::string s = "(";
      // Comparing with the head of the list finds the first field, which takes no comma: two
      // fields give (0: #1, 1: #2).
      for (DCFieldValue* f = e->get_field_values(); f != nullptr; f = f->get_next())
        s += (f != e->get_field_values() ? ", " : "") + std::to_string(f->get_field_index()) + ": " +
             exp(f->get_value());
      return s + ")" + pragmas(e->get_pragmas());
    }
    case DCE_ARRAY_VALUE: {
      std::string s = "[";
      for (DCArrayValue* a = e->get_array_values(); a != nullptr; a = a->get_next())
        s += (a != e->get_array_values() ? ", " : "") + flow_ref(a->get_array_ref()) + " " + exp(a->get_value());
      return s + "]";
    }
    case DCE_CALL:
      return ref(e->get_index()) + pragmas(e->get_pragmas()) + "(" + exp_list(e->get_operands()) + ")";
  }
  // Reached for a nature without a case above. With no default label in the switch, compilers can
  // warn when a new enumerator is not handled.
  return "?";
}

// Any value other than the two tested prints as unsafe.
const char* property(DCProcessProperty p) {
  return p == DCPP_SAFE ? "safe" : p == DCPP_MEMORYSAFE ? "memorysafe" : "unsafe";
}

// A parameter without a name prints its type alone, so a named and an unnamed one may read "a $1,
// $0".
std::string parameters(DCParameter* p) {
  std::string s;
  for (DCParameter* q = p; q != nullptr; q = q->get_next())
    s += (q != p ? ", " : "") + (q->get_name() ? std::string(q->get_name()) + " " : "") + ref(q->get_type()) +
         pragmas(q->get_pragmas());
  return s;
}

// Tries each kind in turn and puts the target before the value, so the dc text "equ: 2 3" reads
// "equ 2 = 3".
std::string definition(DCDef* d) {
  if (DCEquation* q = d->is_equation()) return "equ " + flow_ref(q->get_left_part()) + " = " + exp(q->get_right_part());
  if (DCMemo* m = d->is_memo()) return "memo " + flow_ref(m->get_left_part()) + " = " + exp(m->get_right_part());
  if (DCWindow* w = d->is_window()) return "window " + flow_ref(w->get_left_part()) + " = " + exp(w->get_right_part());
  if (DCActCall* a = d->is_act_call())
    return "actcall " + flow_ref(a->get_flow_ref()) + " action " + std::to_string(a->get_action_index());
  if (DCProcCall* p = d->is_proc_call())
    return "proccall " + ref(p->get_proc_index()) + " (" + exp_list(p->get_actual_ins()) + ") (" +
           ref_list(p->get_actual_outs()) + ")";
  // The last kind is assumed, not tested: a definition that is none of the kinds above has to be a
  // node call.
  DCNodeCall* n = d->is_node_call();
  return "nodecall " + ref(n->get_node_index()) + " (" + exp_list(n->get_actual_ins()) + ") (" +
         ref_list(n->get_actual_outs()) + ")";
}

// The size in the title is handed in by the caller and is not a count of the lines that follow,
// which come from the defined entries.
void dump_defs(std::ostream& out, const char* title, int size, const DCPragma* p, const DCTable<DCDefEntry>& t) {
  out << "      " << title << " " << size << pragmas(p) << "\n";
  t.for_each_defined([&](const DCDefEntry& e) {
    out << "        " << e.get_index() << ": " << definition(e.get_def()) << " at " << exp(e.get_activation())
        << pragmas(e.get_pragmas()) << "\n";
  });
}

void dump_node(std::ostream& out, DCGivenNode* n) {
  out << "given " << text(n->get_name()) << pragmas(n->get_pragmas()) << " flows " << n->get_nb_flows() << "\n";
  // All four groups index the same flow table. The flow lines further down do not name their
  // group, so these bounds are what tells an input from a local.
  struct Group {
    const char* name;
    int first, last;
    const DCPragma* p;
  } groups[] = {{"inflows", n->first_input(), n->last_input(), n->get_in_flows_pragmas()},
                {"outflows", n->first_output(), n->last_output(), n->get_out_flows_pragmas()},
                {"assert", n->first_assert(), n->last_assert(), n->get_assert_flows_pragmas()},
                {"locflows", n->first_local(), n->last_local(), n->get_local_flows_pragmas()}};
  for (const Group& g : groups)
    out << "      " << g.name << " " << g.first << ".." << g.last << pragmas(g.p) << "\n";
  n->get_flow_table().for_each_defined([&](const DCFlowEntry& e) {
    DCFlowDef* f = e.get_def();
    out << "      flow " << e.get_index() << ": " << text(f->get_name()) << " " << ref(f->get_type());
    if (f->get_default_value()) out << " value " << exp(f->get_default_value());
    // Indexed directly by the attribute's enumerator, so the order of these words must match the
    // enumeration, and a new attribute needs a new word here.
    static const char* const kAttr[] = {"nothing", "assume", "known", "check", "prove"};
    for (DCAssertAttributeList* a = f->get_assert_attribute_list(); a != nullptr; a = a->get_next())
      out << " " << kAttr[a->get_assert_attribute()];
    out << pragmas(e.get_pragmas()) << "\n";
  });
  if (n->external_def())
    out << "      extern" << pragmas(n->get_def_pragmas()) << "\n";
  else
    dump_defs(out, "definitions", n->get_nb_defs(), n->get_def_pragmas(), n->get_def_table());
  dump_defs(out, "assertions", n->get_nb_assert_defs(), n->get_assert_def_pragmas(), n->get_assert_def_table());
  out << "      dependences " << n->get_nb_dependences() << pragmas(n->get_dependence_pragmas()) << "\n";
  n->get_dependence_table().for_each_defined([&](const DCDependEntry& e) {
    DCDependDef* d = e.get_def();
    // The parts are reached by index, so they are gathered into vectors that ref_list can join.
    std::vector<DCFlowRef*> l, r;
    for (int i = 0; i < d->get_nb_left_parts(); ++i) l.push_back(d->get_left_part(i));
    for (int i = 0; i < d->get_nb_right_parts(); ++i) r.push_back(d->get_right_part(i));
    out << "        " << e.get_index() << ": " << ref_list(l) << " depends " << ref_list(r) << " at "
        << exp(d->get_activation()) << pragmas(e.get_pragmas()) << "\n";
  });
}

// The line callback returns the text after the index, without the final newline. It may hold
// newlines of its own, as the record types do for their fields.
template <class E, class F>
void dump_table(std::ostream& out, const char* title, const DCTable<E>& t, const DCPragma* p, F line) {
  out << "  " << title << " " << t.size() << pragmas(p) << "\n";
  t.for_each_defined([&](const E& e) { out << "    " << e.get_index() << ": " << line(e) << "\n"; });
}

// A template because types, constants, functions, procedures and nodes each have their own
// definition class with the same two calls. The caller must already know that d is imported, since
// the result of is_imported is used untested.
template <class D>
std::string imported(D* d) {
  return std::string("imported ") + text(d->get_name()) + " from " + std::to_string(d->is_imported()->get_package_index());
}

void dump_package(std::ostream& out, const DCPackage* pk) {
  out << "package " << text(pk->get_package_name()) << pragmas(pk->get_pragmas()) << "\n";
  dump_table(out, "packages", pk->get_package_table(), pk->get_package_table_pragmas(), [](const DCPackageEntry& e) {
    return text(e.get_name()) + pragmas(e.get_pragmas());
  });
  if (pk->get_action_package())
    out << "  actions " << pk->get_action_package() << pragmas(pk->get_action_package_pragmas()) << "\n";
  dump_table(out, "types", pk->get_type_table(), pk->get_type_table_pragmas(), [&](const DCTypeEntry& e) {
    DCTypeDef* t = e.get_def();
    std::string s;
    if (t->is_external()) s = "external " + text(t->get_name());
    if (t->is_imported()) s = imported(t);
    if (DCRecordType* r = t->is_record()) {
      s = "record " + text(r->get_name()) + " " + std::to_string(r->get_size());
      // The size counts field slots, and a slot may not have been given. Those are skipped, so a
      // record may list fewer fields than the size in its heading.
      for (int i = 0; i < r->get_size(); ++i)
        if (r->is_field_given(i))
          s += "\n      field " + std::to_string(i) + ": " + r->get_field_name(i) + " " + ref(r->get_field_type(i)) +
               pragmas(r->get_field_pragmas(i));
    }
    if (DCArrayType* a = t->is_array())
      s = "array " + text(a->get_name()) + " [" + exp(a->get_size()) + "] of " + ref(a->get_type());
    return s + pragmas(e.get_pragmas());
  });
  dump_table(out, "constants", pk->get_constant_table(), pk->get_constant_table_pragmas(), [&](const DCConstantEntry& e) {
    DCConstantDef* c = e.get_def();
    std::string s;
    if (DCExternalConst* x = c->is_external()) s = "external " + text(c->get_name()) + " " + ref(x->get_type());
    if (c->is_imported()) s = imported(c);
    if (DCGivenConst* g = c->is_given())
      s = "given " + text(c->get_name()) + " " + ref(g->get_type()) + " = " + exp(g->get_value());
    return s + pragmas(e.get_pragmas());
  });
  dump_table(out, "functions", pk->get_function_table(), pk->get_function_table_pragmas(), [&](const DCFunctionEntry& e) {
    DCFunctionDef* f = e.get_def();
    std::string s = f->is_imported() ? imported(f) : "";
    if (DCExternalFunc* x = f->is_external())
      s = "external " + text(f->get_name()) + "(" + parameters(x->get_parameters()) + ") : " + ref(x->getType()) + " " +
          property(x->get_process_property());
    return s + pragmas(e.get_pragmas());
  });
  dump_table(out, "procedures", pk->get_proc_table(), pk->get_proc_table_pragmas(), [&](const DCProcEntry& e) {
    DCProcDef* p = e.get_def();
    std::string s = p->is_imported() ? imported(p) : "";
    if (DCExternalProc* x = p->is_external())
      s = "external " + text(p->get_name()) + "(" + parameters(x->get_input_parameters()) + ") (" +
          parameters(x->get_output_parameters()) + ") " + property(x->get_process_property());
    return s + pragmas(e.get_pragmas());
  });
  out << "  instances " << pk->get_instance_table_size() << " root " << pk->get_instance_root_index() << "\n";
  pk->get_instance_table().for_each_defined([&](const DCInstanceEntry& e) {
    out << "    " << e.get_index() << ": " << text(e.get_def()->get_instance_name()) << " parent "
        << e.get_def()->get_parent_index() << pragmas(e.get_def()->get_pragmas()) << "\n";
  });
  out << "  nodes " << pk->get_node_table_size() << pragmas(pk->get_node_table_pragmas()) << "\n";
  // dump_node writes many lines straight to the stream and ends them itself, so the index goes out
  // first and "given" or "imported" continues the same line.
  pk->get_node_table().for_each_defined([&](const DCNodeEntry& e) {
    out << "    " << e.get_index() << ": ";
    DCNodeDef* n = e.get_def();
    if (DCGivenNode* g = n->is_given())
      dump_node(out, g);
    else
      out << imported(n) << pragmas(n->get_pragmas()) << "\n";
  });
}

}  // namespace

void dump_chain(std::ostream& out, const DCPackage* head, const DCPragma* global_pragmas) {
  out << "pragmas" << pragmas(global_pragmas) << "\n";
  for (const DCPackage* p = head; p != nullptr; p = p->get_next()) dump_package(out, p);
}

}  // namespace hadel
