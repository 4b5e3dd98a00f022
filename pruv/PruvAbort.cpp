// The abort flag and its safe points.
#include "pruv/PruvAbort.h"

#include <atomic>

#include "pruv/PruvFsm.h"
#include "pruv/PruvGuiChannel.h"

namespace pruv {
using namespace kit;

namespace {
std::atomic<bool> abortRequested{false};
std::atomic<bool> interruptible{false};
std::atomic<bool> guiLinesSafe{false};

// The kit calls this at each step of its own long loops.
void KitSafePoint() { PruvSafePoint(); }
}  // namespace

void PruvRequestAbort() { abortRequested.store(true); }

void PruvSafePoint() {
  if (!interruptible.load() || !abortRequested.load()) return;
  // Leave once: further safe points on the way out do not throw again.
  interruptible.store(false);
  guiLinesSafe.store(false);
  abortRequested.store(false);
  throw PruvAborted{};
}

bool PruvGuiLinesAreSafePoints() { return guiLinesSafe.load(); }

PruvInterruptible::PruvInterruptible(bool guiLines) {
  abortRequested.store(false);
  guiLinesSafe.store(guiLines);
  interruptible.store(true);
  Tgr_SetSafePointHook(KitSafePoint);
}

PruvInterruptible::~PruvInterruptible() {
  Tgr_SetSafePointHook(nullptr);
  interruptible.store(false);
  guiLinesSafe.store(false);
}

void PruvInterruptible::SetGuiLines(bool on) { guiLinesSafe.store(on && interruptible.load()); }

void ResetAfterAbort() {
  SendToGui("DestroyScale");
  SendToGui("EnableButtons");
  SendToGui("EnableSignalSelection");
  SendToGui("catch \"DismissResultPanel $blifName(CurrentResultPanel)\"");
  if (ThePruvFsmPtr) ThePruvFsmPtr->ClearSignalLists();
}

}  // namespace pruv
