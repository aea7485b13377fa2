#pragma once

#include <algorithm>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "engine/scene/WorldState.h"

namespace mobile {

/// Carries a panel class's class-wide subscriptions: the handlers are subscribed once a world, owned by this
/// relay, which lives as long as the world does, and each event goes on to the panel of the class that
/// started first and still lives. So a panel loaded again in the same world receives the events that its
/// destroyed predecessor subscribed to, a destroyed panel is never called, and two live panels get an event
/// once, at the elder.
template <class Panel>
class LivePanelRelay : public base::Tracked {
 public:
  /// The world's relay of the class.
  static LivePanelRelay& Current() { return engine::WorldState<LivePanelRelay>(); }

  /// Puts a starting panel in line for the events; the dead ones leave the line.
  void Enlist(Panel& panel) {
    std::erase_if(panels, [](const base::Ref<Panel>& each) { return !each; });
    panels.emplace_back(panel);
  }

  /// The elder live panel, or null when none lives.
  Panel* Receiver() const {
    for (const base::Ref<Panel>& each : panels) {
      if (each) return &*each;
    }
    return nullptr;
  }

  /// A handler that calls the method on the receiver of the moment, and nothing while no panel lives. Each
  /// call gives a new handler: keep it to take it off its event again.
  template <class... Args>
  base::Callback<Args...> To(void (Panel::*method)(Args...)) {
    return {this, [this, method](Args... args) {
              if (Panel* panel = Receiver()) (panel->*method)(args...);
            }};
  }

 private:
  std::vector<base::Ref<Panel>> panels;
};

}  // namespace mobile
