// Run time of the kit: start-up, the memory transaction, CPU time, the failure
// path (abort with a message, then the caller's handler), trace flags and caches.
#ifndef PRUV_KIT_TGRRUNTIME_H
#define PRUV_KIT_TGRRUNTIME_H

#include <cstddef>

namespace pruv::kit {

// Starts the utility layer (CPU clock origin). Safe to call more than once.
void Tgr_UtilLibInit();
// Starts the BDD package with its error, garbage-collection and resize hooks, so
// that nothing of the package prints on the standard output. Safe to call twice.
void Tgr_TgrLibInit();
// 1 once Tgr_TgrLibInit has run.
int Tgr_TgrLibIsStarted();

// A memory transaction: the scope whose CPU time and memory the kit reports.
class Tgr_Transaction;
constexpr std::size_t TGR_UNLIMITED_SIZE = 0;

struct Tgr_TransactionStats {
  double time;             // CPU seconds of the process since the transaction began
  std::size_t nodes;       // BDD nodes in use now
  std::size_t peakMemory;  // peak resident memory of the process, in kilobytes
};

// A new transaction (parent may be null; limit TGR_UNLIMITED_SIZE for none).
Tgr_Transaction* Tgr_TransactionCreate(Tgr_Transaction* parent, std::size_t limit);
void Tgr_TransactionSetCurrent(Tgr_Transaction* transaction);
Tgr_Transaction* Tgr_TransactionGetCurrent();  // null until one is set
// Fills stats for the transaction (the current one when null).
void Tgr_TransactionGetStats(Tgr_Transaction* transaction, Tgr_TransactionStats* stats);

// The failure path. Tgr_TransactionAbort writes its message (printf-style, a
// literal format of the caller) on the standard output, flushes it and calls the
// installed handler, which must not return (it throws, or jumps to a point of
// the caller that is still live). When no handler is installed, or the handler
// returns, it throws hubkit6::FatalError(1), which ends the program with status 1.
typedef void (*Tgr_FailureHandler)();
Tgr_FailureHandler Tgr_SetFailureHandler(Tgr_FailureHandler handler);  // returns the previous one
[[noreturn]] void Tgr_TransactionAbort(const char* format, ...)
    __attribute__((format(printf, 1, 2)));

// Kit assertions: a violated one is a kit failure (message, then the handler).
[[noreturn]] void Tgr_AssertFailed(const char* condition, const char* file, int line);
#define Tgr_Assert(cond) ((cond) ? (void)0 : ::pruv::kit::Tgr_AssertFailed(#cond, __FILE__, __LINE__))

// Trace flags of the kit's own computations. Bit TGR_TRACE_REACH prints one line
// per breadth-first step of Tgr_FsmComputeReachableStates (step, new and reached
// state counts); TGR_TRACE_SIZES adds the BDD sizes; TGR_TRACE_GC reports garbage
// collections of the BDD package on the standard error stream.
constexpr int TGR_TRACE_REACH = 4;
constexpr int TGR_TRACE_SIZES = 8;
constexpr int TGR_TRACE_GC = 16;
void Tgr_TgrStateSetTraceFlags(int flags);
int Tgr_TgrStateGetTraceFlags();

// Dynamic variable reordering during the kit's own reachability computation:
// each latch and its next-state variable move as one block; the package
// reorders while the transition relation is built, and the variables are
// sifted between steps once the nodes pass the trigger below. Off by default:
// the variable order then changes while a machine is in use.
void Tgr_TgrStateSetDynamicReordering(int on);
int Tgr_TgrStateGetDynamicReordering();

// A safe point of the long loops (each breadth-first step of
// Tgr_FsmComputeReachableStates, and each Tgr_TgrStateClean, which callers make
// between the steps of their own fixpoints): the hook, when one is set, is called between
// BDD operations and may leave by an exception; the computation then leaves the
// machine as it was. Null: none.
typedef void (*Tgr_SafePointHook)();
void Tgr_SetSafePointHook(Tgr_SafePointHook hook);
void Tgr_SafePoint();

// Size in nodes of the reached and frontier sets between steps of the kit's
// reachability above which the variables are sifted (when dynamic reordering
// is on); the trigger then doubles past their size after sifting. 0 sets the
// default.
void Tgr_TgrStateSetReorderTrigger(long nodes);
long Tgr_TgrStateGetReorderTrigger();
// Reorderings of the variables done so far by the process.
long Tgr_TgrStateGetReorderCount();

// Initial variable order of networks ordered from now on: depth-first from the
// latch data inputs and outputs, or that order improved by a placement that
// pulls each latch's cone together. Each next-state variable sits right after
// its latch in both.
constexpr int TGR_ORDER_DEPTH_FIRST = 0;
constexpr int TGR_ORDER_FORCE = 1;
void Tgr_TgrStateSetVariableOrder(int order);
int Tgr_TgrStateGetVariableOrder();

// Lets the BDD package reclaim dead nodes when its node table is mostly in use
// (every handle stays valid). Cheap enough to call after every step. A safe
// point first (Tgr_SafePoint): call it only between steps.
void Tgr_TgrStateClean();

}  // namespace pruv::kit

#endif
