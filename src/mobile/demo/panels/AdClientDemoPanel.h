#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Shared.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "mobile/hubs/BannerViews.h"

namespace mobile {

/// Drives the facade's view service: it configures the service once, makes up to two views (A at a chosen
/// place or of a default size, B of a chosen kind), moves, shows, hides and destroys them, and every frame
/// enables just the buttons that the views' states allow.
class AdClientDemoPanel : public engine::Behaviour {
 public:
  static constexpr std::string_view kTexts[4] = {"demo-app", "demo-placement", "demo-key", "demo-user"};
  static constexpr std::string_view kMessageTitle = "View service";
  static constexpr std::string_view kMessagePrefix = "The view service says \"";
  static constexpr std::string_view kMessageSuffix = "\"";
  /// The place codes of the position toggles after the first, which stands for none.
  static constexpr int32_t kPositions[5] = {0, 1, 6, 7, 8};

  static void Describe(base::TypeBuilder<AdClientDemoPanel>& type);

  void Start() override;
  void Update() override;

  void CreateViewA();
  void MoveViewA();
  void ViewAActionA();
  void ViewAActionB();
  void ViewASetValue();
  void DestroyViewA();
  void CreateViewB();
  void ViewBActionA();
  void ViewBActionB();
  void DestroyViewB();
  void OnRequestA();
  void OnRequestB();
  void OnRequestC();
  void OnQueryA();
  void OnQueryB();
  void OnEventA();
  void OnEventB();
  void OnTextEvent(const std::optional<std::string>& text);
  void OnPositionToggle(size_t index, bool on);
  void OnKindToggle(int32_t kind, bool on);

  const base::Shared<NativeViewRecord>& ViewA() const { return viewA; }
  const base::Shared<NativeViewRecord>& ViewB() const { return viewB; }
  std::optional<int32_t> Position() const { return position; }
  int32_t ViewBKind() const { return viewBKind; }
  bool EventFlag() const { return eventFlag; }

  base::Ref<engine::Selectable> eventControl;
  /// None, then the places of `kPositions`.
  std::vector<base::Ref<engine::Toggle>> positionToggles;
  /// A1 to A6: hide, create, show, move, set value, destroy.
  std::vector<base::Ref<engine::Selectable>> viewAControls;
  /// Kind 7, then kind 1.
  std::vector<base::Ref<engine::Toggle>> kindToggles;
  /// B1 to B4: hide, create, show, destroy.
  std::vector<base::Ref<engine::Selectable>> viewBControls;

 private:
  /// The control at that place of the list; a list shorter than the scene's layout leaves the rest alone.
  static void Enable(const std::vector<base::Ref<engine::Selectable>>& controls, size_t index, bool on);

  base::Shared<NativeViewRecord> viewA;
  base::Shared<NativeViewRecord> viewB;
  bool eventFlag = false;
  std::optional<int32_t> position;
  int32_t viewBKind = 1;
};

}  // namespace mobile
