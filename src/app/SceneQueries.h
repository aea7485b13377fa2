#pragma once

// What a script can find out about the running game: no more than a player sees.

#include <optional>
#include <string>
#include <vector>

#include "app/App.h"

namespace app {

/// The active object at a path such as "ShopPanel/Cell[2]/BuyButton". Each step is the name of any descendant
/// of the one before, less a clone's suffix; `[n]` picks among several, from 0, in hierarchy order.
Ref<GameObject> FindByPath(std::string_view path);
/// A short path by which `FindByPath` finds the object.
std::string ShortPath(GameObject& object);

/// The middle of the object on the screen; nothing when no camera looks at it.
std::optional<Vector2> ScreenPointOf(GameObject& object);
/// Why a click in the middle of the object would not reach it; nothing when it would.
std::optional<std::string> WhyNotClickable(GameObject& object);
/// The active objects that handle the pointer, whether or not it can reach them.
std::vector<Ref<GameObject>> PointerHandlers();
/// Those of them that it can reach.
std::vector<Ref<GameObject>> ClickableObjects();
/// The buttons of the mobile demo scenes that stand in the world: those whose middle a ray from the main
/// camera reaches first, so that a click there presses them.
std::vector<Ref<GameObject>> ClickableWorldButtons();

/// An enabled immediate-mode button of the last frame, and where a click presses it.
struct GuiTarget {
  std::string label;
  Vector2 point;
};
std::vector<GuiTarget> ClickableGuiButtons();

struct ShownText {
  Ref<GameObject> object;
  /// Without its markup.
  std::string text;
};
/// The texts at and below an object, or all of them.
std::vector<ShownText> VisibleTexts(Ref<GameObject> root = nullptr);

/// Those that are open and can be seen, by name, the hindmost first.
std::vector<std::string> OpenPanels();

}  // namespace app
