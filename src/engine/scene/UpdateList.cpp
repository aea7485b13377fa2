/*
 * Calls one per-frame hook on its listed behaviours. Each behaviour stores its own slot number, so
 * leaving needs no search: it only nulls the slot, and the next run to finish closes the gaps.
 */
#include "engine/scene/UpdateList.h"

#include <utility>

#include "engine/scene/Guard.h"

namespace engine {

uint32_t& UpdateList::IndexOf(Behaviour& behaviour) const {
  return behaviour.lifeCycle.listIndex[static_cast<size_t>(phase)];
}

void UpdateList::Add(Behaviour& behaviour) {
  IndexOf(behaviour) = static_cast<uint32_t>(members.size());
  members.push_back(&behaviour);
}

void UpdateList::Remove(Behaviour& behaviour) {
  const uint32_t index = std::exchange(IndexOf(behaviour), Behaviour::kNotListed);
  // Has left already or never joined.
  if (index == Behaviour::kNotListed) return;
  members[index] = nullptr;
  hasGaps = true;
}

template <class Call>
void UpdateList::RunEach(Call call) {
  // By index and with a fixed count: joining in mid-run may reallocate `members`, and newcomers
  // wait for the next run.
  for (size_t i = 0, count = members.size(); i < count; ++i) {
    if (Behaviour* behaviour = members[i]) Guard(*behaviour, [&] { call(*behaviour); });
  }
  if (std::exchange(hasGaps, false)) CloseGaps();
}

void UpdateList::Run() {
  switch (phase) {
    case UpdatePhase::Fixed: return RunEach([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
    case UpdatePhase::Normal: return RunEach([](Behaviour& behaviour) { behaviour.Update(); });
    case UpdatePhase::Late: return RunEach([](Behaviour& behaviour) { behaviour.LateUpdate(); });
    case UpdatePhase::Gui: return RunEach([](Behaviour& behaviour) { behaviour.OnGUI(); });
  }
}

void UpdateList::CloseGaps() {
  std::erase(members, nullptr);
  // Closing up shifts the rest: {A, null, C} becomes {A, C}, so C's stored index must go from 2 to
  // 1.
  for (uint32_t i = 0; i < members.size(); ++i) IndexOf(*members[i]) = i;
}

}  // namespace engine
