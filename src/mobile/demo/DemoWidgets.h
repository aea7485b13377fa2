#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace mobile {

/// Shows its target while the toggle on its object is on.
class ToggleVisibility : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<ToggleVisibility>& type);

  void Start() override;
  void OnToggleChanged(bool on);
  void ShowSelf();
  void HideSelf();

  base::Ref<engine::Toggle> toggle;
  base::Ref<engine::Component> target;
};

/// The same for the widgets of the demo panels.
class ToggleActivator : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<ToggleActivator>& type);

  void Start() override;
  void OnToggleChanged(bool on);
  void Show();
  void Hide();

  base::Ref<engine::Toggle> toggle;
  base::Ref<engine::Component> target;
};

/// Tints the first graphic of its toggle with one colour while the toggle is on and another while it is off.
class ToggleColorSwitch : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<ToggleColorSwitch>& type);

  void Start() override;
  void OnToggleChanged(bool on);

  base::Ref<engine::Toggle> Toggle;
  base::Ref<engine::Graphic> Target;
  engine::Color OffColor = {1, 1, 1, 1};
  engine::Color OnColor = {0, 0, 0, 0};
};

/// The same tint, taken from the toggle's children only.
class ToggleTint : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<ToggleTint>& type);

  void Start() override;
  void OnToggleChanged(bool on);

  base::Ref<engine::Toggle> toggle;
  base::Ref<engine::Graphic> graphic;
  engine::Color offColor = {1, 1, 1, 1};
  engine::Color onColor = {0, 0, 0, 0};
};

/// Four world-space texts and a picture that a demo panel fills and clears.
class TextPanelA : public engine::Behaviour {
 public:
  static constexpr std::string_view kClearedText = "-";

  static void Describe(base::TypeBuilder<TextPanelA>& type);

  void Start() override;
  /// Writes the cleared text into texts 1 to 4, in that order, and hides the picture.
  void Clear();

  base::Ref<engine::TextMesh> text1;
  base::Ref<engine::TextMesh> text2;
  base::Ref<engine::TextMesh> text3;
  base::Ref<engine::TextMesh> text4;
  base::Ref<engine::GameObject> pictureObject;
};

/// The same panel, its references stored in another order.
class TextPanelB : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<TextPanelB>& type);

  void Start() override;
  void Clear();

  base::Ref<engine::TextMesh> text3;
  base::Ref<engine::TextMesh> text4;
  base::Ref<engine::GameObject> pictureObject;
  base::Ref<engine::TextMesh> text1;
  base::Ref<engine::TextMesh> text2;
};

/// A row of a demo list: a title, a detail, two flags and a picture.
class ListItemView : public engine::Behaviour {
 public:
  static constexpr std::string_view kDefaultText = "...";

  static void Describe(base::TypeBuilder<ListItemView>& type);

  void Start() override { Refresh(); }
  /// The first picture becomes the row's sprite for good; later ones are ignored.
  void Set(const std::string& title, const std::string& detail, bool firstFlag, bool secondFlag,
           const base::Ref<engine::Texture2D>& picture);
  void Refresh();

  base::Ref<engine::Text> titleLabel;
  base::Ref<engine::Text> detailLabel;
  base::Ref<engine::Toggle> firstToggle;
  base::Ref<engine::Toggle> secondToggle;
  base::Ref<engine::Image> image;
  std::string title = std::string(kDefaultText);
  std::string detail = std::string(kDefaultText);
  bool firstFlag = false;
  bool secondFlag = false;
  base::Ref<engine::Sprite> sprite;
};

}  // namespace mobile
