// Abandoning a running interruptible command. An abort request only raises an
// atomic flag (safe from a signal handler or another thread); the long loops test
// it at safe points, between BDD operations, and leave by an exception that the
// command catches. The kit's tables are never left half-updated.
#ifndef PRUV_PRUVABORT_H
#define PRUV_PRUVABORT_H

namespace pruv {

// Thrown at a safe point once an abort has been requested.
struct PruvAborted {};

// Requests the abort of the running interruptible command (async-signal-safe).
// Without one running the request is dropped when the next one starts.
void PruvRequestAbort();

// Throws PruvAborted when an interruptible command runs and an abort is pending.
void PruvSafePoint();

// True while an interruptible command runs with GUI progress lines as safe points.
bool PruvGuiLinesAreSafePoints();

// The extent of one interruptible command: clears any earlier request, arms the
// safe points (with guiLines, each GUI line sent is one too), and disarms them at
// the end. Not nested.
class PruvInterruptible {
 public:
  explicit PruvInterruptible(bool guiLines = false);
  ~PruvInterruptible();
  PruvInterruptible(const PruvInterruptible&) = delete;
  PruvInterruptible& operator=(const PruvInterruptible&) = delete;
  // GUI lines from here on are, or are no longer, safe points.
  void SetGuiLines(bool on);
};

// What the command does once abandoned: the GUI reset lines, the signal lists of
// the current machine emptied; the command then returns TCL_OK with an empty result.
void ResetAfterAbort();

}  // namespace pruv

#endif
