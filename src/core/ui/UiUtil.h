#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/EventArgs.h"
#include "core/Game.h"
#include "engine/motion/Tween.h"

namespace game {
class ViewRegistry;
}

/// What nearly every screen needs. Beside this header: UiUtilCells.h, UiUtilRows.h and UiUtilSkeletons.h.
namespace game::UiUtil {

// Objects

/// Ignores null.
void SetActiveIfChanged(Ref<GameObject> object, bool active);
void SetLayerRecursive(GameObject& object, std::string_view layerName);

/// The first object of that name, depth first from `root` itself, inactive ones included.
Ref<GameObject> FindDescendant(GameObject& root, std::string_view name, bool logWhenMissing = true);

template <class T>
T& GetOrAddComponent(GameObject& object) {
  return object.GetOrAddComponent<T>();
}

template <class T>
Ref<T> GetComponent(GameObject& object) {
  return object.GetComponent<T>();
}

/// The component of the descendant with that name.
template <class T>
Ref<T> FindChildComponent(GameObject& root, std::string_view name) {
  const Ref<GameObject> child = FindDescendant(root, name);
  return child ? child->GetComponent<T>() : nullptr;
}

template <class T>
Ref<T> FindChildComponentOf(Component& root, std::string_view name) {
  return FindChildComponent<T>(root.GetGameObject(), name);
}

/// That of the object's canvas, else of its renderer, else of its panel's layer.
int GetSortingOrder(GameObject& object);
/// Gives the object a canvas of its own, which takes clicks.
void SetCanvasSortingOrder(GameObject& object, int order);
/// Brings the child to the scroll view's origin.
void ScrollToChild(ScrollRect& scroll, RectTransform& child);

// The screen

/// Both keep the width of a 16:9 frame in view on a narrower screen, and its height on a wider one.
float GetFieldOfViewForAspect();
float GetOrthographicSizeForAspect();

struct ScreenInsets {
  float left, right, bottom, top;
};
/// The margins around an area of the screen.
ScreenInsets GetScreenInsets(const Rect& area);

/// Whether the scene of the hub and the other screens is the active one.
bool IsSceneActive();

// Texts

/// Sets a text, with its outline markup. A label whose font is of another language gets the right font first,
/// which may take some frames.
void SetText(Ref<TextLabel> label, std::string text);
void SetTextById(Ref<TextLabel> label, int textId, const TextArgs& args = {});
/// `"ff8000¦Hello"` is Hello with an orange outline, and so is `"Hel¦ff8000¦lo"`. Ignores a null label.
void ApplyTextMarkup(Ref<TextLabel> label, std::string text);
inline constexpr std::string_view kOutlineSeparator = "¦";

/// Types the text in; by default at 0.03 seconds a character.
Tween AnimateText(Ref<TextLabel> label, std::string text, std::optional<float> duration = {});

using base::Format;
/// In square brackets.
std::string FormatTemplateA(const FormatArg& value);
/// In round ones.
std::string FormatTemplateB(const FormatArg& value);

// Sprites

/// The version of a name that suits the current language; see `AssetName::LanguageMarker`.
std::string LocalizeAssetName(std::string_view name);

/// For `sizeMode`; any other value is a factor on the texture's size.
inline constexpr float kKeepSize = 0;
inline constexpr float kNativeSize = 1;

/// Shows a sprite as soon as it is loaded. Of several loads into one image only the last takes effect and
/// calls back. With `loadOnly` the sprite waits in the object's `ContentHolder`.
void LoadSpriteInto(Ref<Image> image, std::string_view name, LoadedHandler onDone = {},
                    float sizeMode = kKeepSize, bool loadOnly = false);
void LoadSpriteIntoRenderer(Ref<SpriteRenderer> renderer, std::string_view name, LoadedHandler onDone = {});

/// Fills a view's six stars; from level 7 on they turn into upgraded ones.
void ShowStarRow(ViewRegistry& view, int level);

// Help

/// Opens the pages of a `PanelHelpRow`. With `skipWhenOwned` only if the player has not seen them, and then
/// to be read to their end.
void OpenPanelUnlessOwned(int helpId, bool skipWhenOwned);

// Leaving the game

/// Opens a mail to the support, filled in with the player's and the device's data.
void OpenSupportMail();

}  // namespace game::UiUtil
