// Run time of the kit: BuDDy start-up with silent hooks, the transaction clock,
// the failure path and the trace flags.
#include "pruv/kit/TgrRuntime.h"

#include "pruv/kit/TgrBuddy.h"
#include <sys/resource.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "hubkit6/FatalError.h"
#include "pruv/kit/TgrInternal.h"

namespace pruv::kit {

class Tgr_Transaction {
 public:
  Tgr_Transaction* parent = nullptr;
  std::size_t limit = TGR_UNLIMITED_SIZE;
  double start = 0.0;  // process CPU seconds when created
};

namespace {

bool utilStarted = false;
bool tgrStarted = false;
int traceFlags = 0;
int dynamicReordering = 0;
constexpr long kDefaultReorderTrigger = 1L << 15;
long reorderTrigger = kDefaultReorderTrigger;
int variableOrder = TGR_ORDER_DEPTH_FIRST;
Tgr_Transaction* currentTransaction = nullptr;
Tgr_FailureHandler failureHandler = nullptr;

double CpuSeconds() {
  struct timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Every error of the package is a kit failure. The package reports it from its
// own C code, which nothing may unwind: the first error is kept here and taken
// up once the package has returned (TgrRaisePackageError).
int pendingPackageError = 0;
void BuddyError(int code) {
  if (pendingPackageError == 0) pendingPackageError = code;
}

// The package's default hook prints on the standard output; this one only
// reports when asked to.
void BuddyGbc(int pre, bddGbcStat* stat) {
  if (!pre && (traceFlags & TGR_TRACE_GC) && stat != nullptr)
    std::fprintf(stderr, "kit: garbage collection #%d: %d nodes, %d free\n", stat->num, stat->nodes,
                 stat->freenodes);
}

long reorderCount = 0;

void BuddyReorder(int prestate) {
  if (!prestate) ++reorderCount;
  if ((traceFlags & TGR_TRACE_GC) && !prestate) std::fprintf(stderr, "kit: variables reordered\n");
}

void BuddyResize(int oldSize, int newSize) {
  if (traceFlags & TGR_TRACE_GC) std::fprintf(stderr, "kit: node table %d -> %d\n", oldSize, newSize);
}

}  // namespace

void Tgr_UtilLibInit() { utilStarted = true; }

void Tgr_TgrLibInit() {
  if (tgrStarted) return;
  tgrStarted = true;
  // The hooks go first, so that not even a failed start prints through the
  // package's own handlers.
  bdd_error_hook(BuddyError);
  bdd_gbc_hook(BuddyGbc);
  bdd_resize_hook(BuddyResize);
  bdd_reorder_hook(BuddyReorder);
  int started = bdd_init(1 << 16, 1 << 14);
  TgrRaisePackageError();
  if (started < 0) Tgr_TransactionAbort("Cannot start the BDD package\n");
  bdd_error_hook(BuddyError);
  bdd_gbc_hook(BuddyGbc);
  bdd_resize_hook(BuddyResize);
  bdd_reorder_hook(BuddyReorder);
  bdd_reorder_verbose(0);
  bdd_setmaxincrease(1 << 22);
  bdd_setminfreenodes(30);
  bdd_setcacheratio(4);
  bdd_disable_reorder();
}

int Tgr_TgrLibIsStarted() { return tgrStarted ? 1 : 0; }

Tgr_Transaction* Tgr_TransactionCreate(Tgr_Transaction* parent, std::size_t limit) {
  auto* t = new Tgr_Transaction;
  t->parent = parent;
  t->limit = limit;
  t->start = CpuSeconds();
  return t;
}

void Tgr_TransactionSetCurrent(Tgr_Transaction* transaction) { currentTransaction = transaction; }
Tgr_Transaction* Tgr_TransactionGetCurrent() { return currentTransaction; }

void Tgr_TransactionGetStats(Tgr_Transaction* transaction, Tgr_TransactionStats* stats) {
  if (transaction == nullptr) transaction = currentTransaction;
  double start = transaction != nullptr ? transaction->start : 0.0;
  stats->time = CpuSeconds() - start;
  stats->nodes = tgrStarted ? static_cast<std::size_t>(bdd_getnodenum()) : 0;
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  stats->peakMemory = static_cast<std::size_t>(usage.ru_maxrss);
}

Tgr_FailureHandler Tgr_SetFailureHandler(Tgr_FailureHandler handler) {
  Tgr_FailureHandler previous = failureHandler;
  failureHandler = handler;
  return previous;
}

void Tgr_TransactionAbort(const char* format, ...) {
  // The text is a diagnostic: it goes to the error stream, after what the
  // standard output holds so far.
  std::fflush(stdout);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fflush(stderr);
  // A computation that reordered the variables does not come back to switch
  // it off: later code must not see the order move under it.
  if (tgrStarted) {
    bdd_autoreorder(BDD_REORDER_NONE);
    bdd_disable_reorder();
  }
  if (failureHandler != nullptr) failureHandler();
  hubkit6::Fail(1);
}

void TgrRaisePackageError() {
  if (pendingPackageError == 0) return;
  int code = pendingPackageError;
  pendingPackageError = 0;
  Tgr_TransactionAbort("BDD package error: %s\n", bdd_errstring(code));
}

void Tgr_AssertFailed(const char* condition, const char* file, int line) {
  Tgr_TransactionAbort("kit assertion failed: %s (%s:%d)\n", condition, file, line);
}

void Tgr_TgrStateSetTraceFlags(int flags) { traceFlags = flags; }

namespace {
Tgr_SafePointHook safePointHook = nullptr;
}  // namespace

void Tgr_SetSafePointHook(Tgr_SafePointHook hook) { safePointHook = hook; }

void Tgr_SafePoint() {
  TgrRaisePackageError();
  if (safePointHook) safePointHook();
}
void Tgr_TgrStateSetDynamicReordering(int on) { dynamicReordering = on; }
int Tgr_TgrStateGetDynamicReordering() { return dynamicReordering; }
int Tgr_TgrStateGetTraceFlags() { return traceFlags; }
void Tgr_TgrStateSetReorderTrigger(long nodes) { reorderTrigger = nodes > 0 ? nodes : kDefaultReorderTrigger; }
long Tgr_TgrStateGetReorderTrigger() { return reorderTrigger; }
long Tgr_TgrStateGetReorderCount() { return reorderCount; }
void Tgr_TgrStateSetVariableOrder(int order) { variableOrder = order == TGR_ORDER_FORCE ? order : TGR_ORDER_DEPTH_FIRST; }
int Tgr_TgrStateGetVariableOrder() { return variableOrder; }

void Tgr_TgrStateClean() {
  Tgr_SafePoint();
  if (!tgrStarted) return;
  // The package's caches have a fixed size, so dropping them frees nothing;
  // what a clean can give back is the dead nodes, collected once the table is
  // mostly in use.
  if (bdd_getnodenum() > bdd_getallocnum() / 4 * 3) bdd_gbc();
}

}  // namespace pruv::kit
