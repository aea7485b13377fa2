#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/web/Transfer.h"

namespace engine {

/// Something under way on the network, which a routine can wait for. It ends at the start of a later frame,
/// and runs to its end even if nobody keeps it.
class WebOperation : public SharedObject, public CustomYieldInstruction {
 public:
  bool IsDone() const { return done; }
  bool KeepWaiting() final { return !done; }

 protected:
  bool HasBegun() const { return done || transfer; }
  /// From 0 to 1, and exactly 1 once it is done.
  float TransferProgress() const;

  void Begin(TransferOrder order);
  /// Drops the transfer, and reports `outcome` at once.
  void End(TransferOutcome outcome);
  /// Takes the transfer a step further; called once a frame.
  virtual void Poll();
  virtual void OnEnded(TransferOutcome outcome) = 0;

 private:
  struct Running;

  std::unique_ptr<Transfer> transfer;
  bool done = false;
};

}  // namespace engine
