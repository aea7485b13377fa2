#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Shared.h"

namespace mobile {

/// A subscription that a panel class makes once for the whole world, whichever of its panels made it. The
/// event holds one handler, owned by the relay, which the world keeps; each raise goes to the oldest panel
/// that joined and is still alive. So a panel loaded again after the first one is gone still hears the event,
/// a destroyed panel is skipped, and two panels alive at once hear it once, as one subscription does.
///
/// Keep the relay in the class's world state and add `Handler()` to the event once; every panel `Join`s.
template <class Panel, class... Args>
class PanelEventRelay : public base::SharedObject {
 public:
  using Method = void (Panel::*)(Args...);

  explicit PanelEventRelay(Method method) : method(method) {}

  /// The one handler to add to the event.
  base::Callback<Args...> Handler() { return {this, &PanelEventRelay::Relay}; }

  /// A panel joins once; joining again changes nothing.
  void Join(Panel& panel) {
    const base::Ref<Panel> joining(panel);
    for (const base::Ref<Panel>& joined : panels) {
      if (joined == joining) return;
    }
    panels.push_back(joining);
  }

  /// The panel that hears the next raise; null when none is alive.
  base::Ref<Panel> Listener() {
    std::erase_if(panels, [](const base::Ref<Panel>& panel) { return !panel; });
    return panels.empty() ? base::Ref<Panel>() : panels.front();
  }

  void Relay(Args... args) {
    if (const base::Ref<Panel> panel = Listener()) (panel.Get()->*method)(args...);
  }

 private:
  Method method;
  std::vector<base::Ref<Panel>> panels;
};

}  // namespace mobile
