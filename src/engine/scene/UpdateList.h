#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

/// The behaviours that take part in one per-frame phase, in the order they joined.
class UpdateList {
 public:
  explicit UpdateList(UpdatePhase phase) : phase(phase) {}

  UpdatePhase Phase() const { return phase; }
  void Add(Behaviour& behaviour);
  void Remove(Behaviour& behaviour);
  /// Calls those that are listed now and still are when their turn comes.
  void Run();

 private:
  uint32_t& IndexOf(Behaviour& behaviour) const;
  template <class Call>
  void RunEach(Call call);
  void CloseGaps();

  UpdatePhase phase;
  /// Null where one has left, so that leaving in mid-run moves nobody.
  std::vector<Behaviour*> members;
  bool hasGaps = false;
};

}  // namespace engine
