#pragma once

// The clips of a cutscene that speak to the game.

#include "core/Game.h"
#include "cutscene/clips/OverlayClips.h"
#include "cutscene/core/PositionParameter.h"

namespace game {

/// Shows a text of the game's on the cutscene overlay, in the player's language.
class LocalizedTextClip : public cutscene::TintedOverlayClip {
 public:
  static void Describe(TypeBuilder<LocalizedTextClip>& type);

  bool IsValid() const override { return textId != 0; }
  std::string Info() const override { return fmt::format("Text {}", textId); }

  int textId = 0;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  float fontSize = 26;
  /// Pixels, with y up.
  Vector2 offset;

 private:
  bool OnInitialize() override;
  void OnUpdate(float time) override;

  std::string text;
};

/// Gives a `BattleCaptionOverlay` a command, whenever the time passes it going forward.
class GameEventClip : public cutscene::CutsceneClip {
 public:
  static void Describe(TypeBuilder<GameEventClip>& type);

  bool IsValid() const override { return !eventKey.empty(); }
  std::string Info() const override { return "Event " + eventKey; }

  Vector3 Position() const { return position.GetValue(); }
  void SetPosition(Vector3 vector) { position.vector = vector; }

  /// The command.
  std::string eventKey;
  /// For a bubble, 1 if the speaker is at its right end.
  int value = 0;
  /// What a bubble points at.
  cutscene::PositionParameter position;

 private:
  void OnEnter() override;
};

/// Beside a cutscene's player: a click anywhere jumps to the next section.
class ClickToAdvance : public Behaviour {
  void Update() override;
};

}  // namespace game
