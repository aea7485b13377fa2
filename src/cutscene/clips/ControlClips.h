#pragma once

// Clips that act on the cutscene itself.

#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/Easing.h"

namespace cutscene {

/// Eases the playback speed. Without a blend-out, the new speed stays after the clip.
class PlaybackSpeedClip : public BlendedClip {
 public:
  static void Describe(TypeBuilder<PlaybackSpeedClip>& type);

  PlaybackSpeedClip() : BlendedClip(1, 0) {}

  float targetSpeed = 0;
  EaseType ease = EaseType::QuadInOut;

 private:
  void OnCreate() override { targetSpeed = Cutscene()->PlaybackSpeed(); }
  void OnEnter() override { savedSpeed = Cutscene()->PlaybackSpeed(); }
  void OnUpdate(float time) override;
  void OnReverse() override { Cutscene()->SetPlaybackSpeed(savedSpeed); }

  float savedSpeed = 1;
};

/// Writes a line to the log when playback reaches it.
class LogClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<LogClip>& type);

  std::string Info() const override { return "Log: " + message; }

  /// Also when the time jumps over it.
  bool fireWhenSkipped = false;
  std::string message;

 private:
  void OnEnter() override;
};

/// Pauses playback exactly at its start. A jump passes it.
class PauseClip : public CutsceneClip {
  void OnEnter() override;
};

/// Only marks a moment for the author.
class MarkerClip : public CutsceneClip {};

}  // namespace cutscene
