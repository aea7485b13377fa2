#pragma once

// Effects that draw displaced, recoloured copies of a graphic beneath it. Those that say "of a text" need a
// `Text` beside them.

#include "ui/widgets/effects/StreamEffect.h"

namespace game {

/// One copy.
class DropShadowEffect : public Shadow {
 public:
  void ModifyMesh(VertexHelper& mesh) override;
};

/// Four copies, on the diagonals.
class FourWayOutline : public Shadow {
 public:
  void ModifyMesh(VertexHelper& mesh) override;
};

/// Eight copies of a text, on a circle.
class EightWayOutline : public Shadow {
 public:
  void ModifyMesh(VertexHelper& mesh) override;
};

/// Nine faint copies of a text, `spread` apart.
class SoftShadow : public Shadow {
 public:
  static void Describe(TypeBuilder<SoftShadow>& type);

  float Spread() const { return spread; }
  void SetSpread(float value);
  /// It copies the letters alone, and not what earlier effects put beneath them.
  bool TextOnly() const { return textOnly; }
  void SetTextOnly(bool value);

  void ModifyMesh(VertexHelper& mesh) override;

 private:
  float spread = 1;
  bool textOnly = true;
};

/// A text lit from the top left.
class BevelEffect : public StreamEffect {
 public:
  static void Describe(TypeBuilder<BevelEffect>& type);

  Color HighlightColor() const { return highlightColor; }
  void SetHighlightColor(Color value) { Change(highlightColor, value); }
  Color ShadowColor() const { return shadowColor; }
  void SetShadowColor(Color value) { Change(shadowColor, value); }
  Vector2 EffectDistance() const { return effectDistance; }
  void SetEffectDistance(Vector2 value) { ChangeIfNew(effectDistance, value); }
  bool UseGraphicAlpha() const { return useGraphicAlpha; }
  void SetUseGraphicAlpha(bool value) { Change(useGraphicAlpha, value); }

 private:
  void ModifyStream(VertexStream& stream) override;

  Color highlightColor = Color::White();
  Color shadowColor = Color::Black();
  Vector2 effectDistance = {1, 1};
  bool useGraphicAlpha = true;
};

/// Four copies of a text in a row, which give it depth.
class ExtrudedShadow : public StreamEffect {
 public:
  static void Describe(TypeBuilder<ExtrudedShadow>& type);

  Color EffectColor() const { return effectColor; }
  void SetEffectColor(Color value) { Change(effectColor, value); }
  Vector2 EffectDistance() const { return effectDistance; }
  void SetEffectDistance(Vector2 value) { ChangeIfNew(effectDistance, value); }
  /// How much narrower and lower the farthest copy is, for perspective.
  Vector2 Spread() const { return spread; }
  void SetSpread(Vector2 value) { ChangeIfNew(spread, value); }
  bool TextOnly() const { return textOnly; }
  void SetTextOnly(bool value) { Change(textOnly, value); }
  bool UseGraphicAlpha() const { return useGraphicAlpha; }
  void SetUseGraphicAlpha(bool value) { Change(useGraphicAlpha, value); }

 private:
  void ModifyStream(VertexStream& stream) override;

  Color effectColor = Color::Black();
  Vector2 effectDistance = {-1, 1};
  Vector2 spread;
  bool textOnly = true;
  bool useGraphicAlpha = true;
};

}  // namespace game
