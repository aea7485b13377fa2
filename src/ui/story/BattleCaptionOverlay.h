#pragma once

#include <optional>

#include "core/GameBehaviour.h"

namespace game {

class BattleCaptionOverlayPrefabView;

/// Speech bubbles, narration and the skip button over a battle's cutscene. The battle adds it to its copy of
/// the story container.
class BattleCaptionOverlay : public GameBehaviour {
 public:
  /// The command that takes every caption away.
  static constexpr char HideCaptionCommand[] = "hide";
  /// Begins a narration: "narration|TEXT_ID". Any other command is a bubble: "TEXT_ID".
  static constexpr char NarrationCommandMarker[] = "narration";

  static void Describe(TypeBuilder<BattleCaptionOverlay>& type);

  void ShowSkipButton();
  /// Points the bubbles at a place in the world.
  void PlaceAt(Vector3 worldPosition);
  /// Points them at the last speaker again, for when the camera has moved.
  void FollowAnchor();

  bool Skipped = false;
  std::optional<Vector3> AnchorPosition;

 private:
  void Start() override;
  void OnDestroy() override { OnClose(); }
  void OnClose();
  void OnSkipClicked();
  void OnCaptionCommand(const EventArgs& arguments);
  void ShowNarration(int textId);
  Routine ShowBubble(int textId, Vector3 worldPosition, int side);
  Vector2 MeasureBubble();
  BattleCaptionOverlayPrefabView& View();
};

}  // namespace game
