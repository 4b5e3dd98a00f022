// Indexes, the list classes and the string pool.
#include "common/Index.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/Common.h"

namespace common {

// Implements the checked reads of an Index, the list operations beyond plain appending, and the
// formatted and copied texts. The lists keep head, tail and count by hand, so a change of nodes
// must leave all three right. Formatted texts belong to one shared pool and die together in
// ReleaseStringPool, whereas a CopyText result belongs to its caller.
int Index::Num() const {
  if (tag_ == UNDEFINED) InternalError("Index not defined");
  return number_;
}

bool Index::Equals(int tag, int number) const {
  if (tag_ == UNDEFINED) InternalError("Index not defined");
  return tag_ == tag && number_ == number;
}

void IndexList::SortedInsert(const Index& i) {
  ListNode<Index>* before = nullptr;
  for (ListNode<Index>* n = head_; n; before = n, n = n->next) {
    if (n->value == i) return;
    // Goes in before the first larger index, so the tail stays as it is: inserting 3 into 2, 5
    // links 2 to 3 and 3 to 5. Predefined indexes sort before defined ones, as $7 before 3.
    if (i < n->value) {
      auto* fresh = new ListNode<Index>{i, n};
      if (before) before->next = fresh; else head_ = fresh;
      ++size_;
      return;
    }
  }
  Append(i);
}

bool IndexList::Contains(const Index& i) const {
  for (ListNode<Index>* n = head_; n; n = n->next)
    if (n->value == i) return true;
  return false;
}

void IndexList::Print(std::ostream& out, const char* separator) const {
  for (ListNode<Index>* n = head_; n; n = n->next) {
    out << n->value.RawNumber();
    if (n->next) out << separator;
  }
}

void intList::Push(int v) {
  head_ = new ListNode<int>{v, head_};
  if (!tail_) tail_ = head_;
  ++size_;
}

// The list must not be empty, as the front node is read at once.
int intList::Pop() {
  ListNode<int>* n = head_;
  int v = n->value;
  head_ = n->next;
  // Without this the next Append would write through the deleted node.
  if (!head_) tail_ = nullptr;
  --size_;
  delete n;
  return v;
}

namespace {
// Kept reachable to the end of the run: the pool's texts live until ReleaseStringPool.
std::vector<char*>& Pool() {
  static auto* pool = new std::vector<char*>;
  return *pool;
}

char* Format(const char* format, ...) {
  va_list args, again;
  va_start(args, format);
  // A va_list cannot be reused once vsnprintf has consumed it, so the second pass needs its own
  // copy.
  va_copy(again, args);
  // This pass only measures: "n%d" with 42 gives 3, and 4 characters are allocated to hold the
  // terminating zero.
  int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (length < 0) length = 0;
  char* text = new char[length + 1];
  std::vsnprintf(text, length + 1, format, again);
  va_end(again);
  Pool().push_back(text);
  return text;
}
}  // namespace

char* PoolString(const char* f, const char* s) { return Format(f, s); }
char* PoolString(const char* f, int n) { return Format(f, n); }
char* PoolString(const char* f, int a, int b) { return Format(f, a, b); }
char* PoolString(const char* f, const char* a, const char* b, const char* c) {
  return Format(f, a, b, c);
}
char* PoolString(const char* f, int a, int b, int c) { return Format(f, a, b, c); }
char* PoolString(const char* f, int a, int b, int c, int d, int e) {
  return Format(f, a, b, c, d, e);
}

void ReleaseStringPool() {
  for (char* s : Pool()) delete[] s;
  // Emptying the pool keeps a second release from deleting the same texts again.
  Pool().clear();
}

char* CopyText(const char* s) {
  if (!s) return nullptr;
  size_t n = std::strlen(s);
  char* c = new char[n + 1];
  std::memcpy(c, s, n + 1);
  return c;
}

}  // namespace common
