#pragma once

// Clips that put something on the overlay. It fades with the clip's blends; without a blend-out it stays.

#include "cutscene/camera/CutsceneOverlay.h"
#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/Easing.h"

namespace cutscene {

/// Base of those that have a colour.
class TintedOverlayClip : public BlendedClip {
 public:
  static void Describe(TypeBuilder<TintedOverlayClip>& type);

  Color color = Color::White();
  EaseType easeType = EaseType::QuadInOut;

 protected:
  explicit TintedOverlayClip(float length = 2, float blend = 0.25f) : BlendedClip(length, blend) {}

  Color ColorAt(float time) const {
    return color.WithAlpha(Easing::Ease(easeType, 0.f, color.a, GetClipWeight(time)));
  }
};

/// A line at the bottom of the screen.
class OverlayTextClip : public TintedOverlayClip {
 public:
  static void Describe(TypeBuilder<OverlayTextClip>& type);
  std::string Info() const override { return fmt::format("\"{}\"", text); }

  std::string text = "A line of text";

 private:
  void OnUpdate(float time) override { CutsceneOverlay::SetText(text, ColorAt(time)); }
};

/// A text of any size, anywhere on the screen.
class SubtitleClip : public TintedOverlayClip {
 public:
  static void Describe(TypeBuilder<SubtitleClip>& type);
  std::string Info() const override { return fmt::format("Subtitle \"{}\"", text); }

  std::string text = "A subtitle";
  TextAnchor anchor = TextAnchor::MiddleCenter;
  float size = 26;
  /// Pixels, with y up.
  Vector2 offset;

 private:
  void OnUpdate(float time) override {
    CutsceneOverlay::SetSubtitles(text, ColorAt(time), size, anchor, offset);
  }
};

class OverlayImageClip : public TintedOverlayClip {
 public:
  static void Describe(TypeBuilder<OverlayImageClip>& type);
  std::string Info() const override;

  Ref<Texture> image;
  Vector2 scale = Vector2::One();
  /// Pixels from the middle of the screen, with y down.
  Vector2 position;

 private:
  void OnUpdate(float time) override { CutsceneOverlay::SetImage(image, ColorAt(time), scale, position); }
};

class LetterboxClip : public BlendedClip {
 public:
  LetterboxClip() : BlendedClip(2, 0.25f) {}

 private:
  void OnUpdate(float time) override { CutsceneOverlay::SetLetterbox(GetClipWeight(time)); }
};

/// Covers the screen. How densely is up to `intensity`, not to the colour's alpha.
class ScreenFadeClip : public TintedOverlayClip {
 public:
  static void Describe(TypeBuilder<ScreenFadeClip>& type);

  ScreenFadeClip() : TintedOverlayClip(4, 1) { color = Color::Black(); }

  float intensity = 1;

 private:
  void OnEnter() override { originalColor = CutsceneOverlay::Elements().fadeColor; }
  void OnUpdate(float time) override;
  void OnReverse() override { CutsceneOverlay::SetFadeColor(originalColor); }

  Color originalColor;
};

}  // namespace cutscene
