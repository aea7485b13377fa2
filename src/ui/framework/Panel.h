#pragma once

// All that a screen or a widget needs of the framework. See docs/screens.md.

#include "ui/framework/ClickListener.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/framework/ViewRegistry.h"

namespace game {

/// An object, however the caller holds it.
struct ClickTarget {
  ClickTarget(GameObject& object) : object(object) {}
  ClickTarget(const Ref<GameObject>& object) : object(*object) {}
  ClickTarget(const Ref<ViewNode>& node) : object(*node->GetGameObject()) {}

  GameObject& object;
};

/// Gives a component the generated view of its prefab, and binds clicks to it. Only the source file needs the
/// view's header.
template <class PrefabView, class Base>
class WithView : public Base {
 public:
  PrefabView& View() const {
    if (!view) view = this->GetGameObject().template GetOrAddComponent<PrefabView>();
    return *view;
  }

 protected:
  /// `handler` is a method of this component or a lambda, and takes the clicked object or nothing. It
  /// replaces the target's earlier one, and never runs once this component is gone.
  template <class Handler>
  ClickListener& BindClick(ClickTarget target, Handler handler, bool scaleOnPress = true) {
    ClickListener& listener = ClickListener::Attach(target.object, scaleOnPress);
    listener.onClick = ClickHandler(this, std::move(handler));
    return listener;
  }

  /// The same under an unlock rule; see `ClickListener::AttachWithUnlock`.
  template <class Handler>
  ClickListener& BindClickWithUnlock(ClickTarget target, int unlockRowId, Handler handler,
                                     bool scaleOnPress = true) {
    ClickListener& listener = ClickListener::AttachWithUnlock(target.object, unlockRowId, scaleOnPress);
    listener.onClick = ClickHandler(this, std::move(handler));
    return listener;
  }

 private:
  mutable Ref<PrefabView> view;
};

/// The base of a screen: `class QuitPanel : public PanelOf<class QuitPanelPrefabView>`.
template <class PrefabView>
using PanelOf = WithView<PrefabView, UIPanelBase>;

/// The base of a card, a cell or any other part of a screen that has a prefab of its own.
template <class PrefabView>
using WidgetOf = WithView<PrefabView, GameBehaviour>;

}  // namespace game
