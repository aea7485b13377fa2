#pragma once

#include <vector>

#include "engine/scene/Guard.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldState.h"

namespace engine {

/// The components that one of the engine's systems calls in a step of every frame, in the order they joined.
/// A component joins in `OnEnable` and leaves in `OnDisable`.
template <class T, FrameStep step, void (T::*call)()>
class StepList : public Tracked {
 public:
  StepList() { World::Current().On(step).Add({this, &StepList::Run}); }

  static void Join(T& member) { WorldState<StepList>().members.emplace_back(member); }
  static void Leave(T& member) {
    for (Ref<T>& listed : WorldState<StepList>().members) {
      if (listed.Get() == &member) listed = nullptr;
    }
  }

 private:
  // By index, since the calls may add members. Those have their first turn in the next frame.
  void Run() {
    for (size_t index = 0, count = members.size(); index < count; ++index) {
      const Ref<T> member = members[index];
      if (member) Guard(*member.Target(), [&] { (member.Get()->*call)(); });
    }
    std::erase(members, nullptr);
  }

  std::vector<Ref<T>> members;
};

}  // namespace engine
