#pragma once

#include <span>
#include <string>
#include <string_view>

#include "mobile/demo/panels/TestPanelBase.h"

namespace mobile {

class SceneReturnButton;

/// The menu of the layer's demo and test scenes: four sections of buttons, each loading one scene. On its
/// first start it makes the return button that brings every other scene back here.
class SceneMenuPanel : public TestPanelBase {
 public:
  static constexpr std::string_view kTitle = "Mobile service demos";

  /// How the cursor moves to a button.
  enum class Step { FirstRow, NextColumn, NextRow, Heading };

  struct Entry {
    Step step;
    /// The section's heading, for the step that begins one.
    std::string_view heading;
    std::string_view label;
    std::string_view scene;
  };

  static void Describe(base::TypeBuilder<SceneMenuPanel>& type);

  /// In the order they are drawn.
  static std::span<const Entry> Entries();
  /// The return button that the menu made, kept for the rest of the game; null before, or once destroyed.
  static base::Ref<SceneReturnButton>& ReturnButton();

  /// A button whose scene is not in the game shows greyed, and takes no click.
  static bool IsShipped(std::string_view scene);

 private:
  void Start() override;
  void OnGUI() override;
};

/// Outlives scene loads and, in every scene but the one it was made in, draws a green button at the top right
/// that goes back there.
class SceneReturnButton : public TestPanelBase {
 public:
  static constexpr std::string_view kLabel = "Back to menu";
  static constexpr std::string_view kObjectName = "SceneReturnButton";

  static void Describe(base::TypeBuilder<SceneReturnButton>& type);

  /// On a new object of its own, which stays across scene loads.
  static SceneReturnButton& Create();
  static std::string ActiveSceneName();

  std::string HomeScene = std::string(kDefaultHome);

 private:
  static constexpr std::string_view kDefaultHome = "MobileDemoMenu";

  void OnAwake() override;
  void OnGUI() override;
};

}  // namespace mobile
