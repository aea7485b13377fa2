#pragma once

#include <optional>

#include "ui/framework/Panel.h"

namespace game {

/// Speech bubbles, narration and the skip button over a battle's cutscene. The battle adds it to its copy of
/// the story container, and `GameEventClip`s give it its commands.
class BattleCaptionOverlay : public WidgetOf<class BattleCaptionOverlayPrefabView> {
 public:
  /// The command that takes every caption away.
  static constexpr char kHideCaptionCommand[] = "hide";
  /// Marks a narration: "narration|TEXT_ID". Any other command is a bubble: "TEXT_ID".
  static constexpr char kNarrationCommandMarker[] = "narration";

  void ShowSkipButton();
  /// Points the bubbles at a place in the world.
  void PlaceAt(Vector3 worldPosition);
  /// Points them at the last speaker again, for when the camera has moved.
  void FollowAnchor();

  bool skipped = false;
  std::optional<Vector3> anchorPosition;

 private:
  void Start() override;
  void OnClosing() override;
  void OnSkipClicked();
  void OnCaptionCommand(const EventArgs& arguments);

  void HideBubbles();
  Routine ShowBubble(int textId, Vector3 worldPosition, bool onRight);
  Vector2 MeasureBubble();
  void TypeOut(Ref<TextLabel> label, int textId);

  Coroutine pendingBubble;
};

}  // namespace game
