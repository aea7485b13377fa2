#pragma once

#include "core/Game.h"

namespace game {

/// Thickens, outlines and underlays the `TextLabel` beside it. Changes to the fields show at the next
/// `Apply`.
class TmpOutlineEffect : public Behaviour {
 public:
  static void Describe(TypeBuilder<TmpOutlineEffect>& type);

  /// Does nothing while the object is inactive; it also runs whenever the effect is enabled.
  void Apply();
  /// Null when the object has none.
  Ref<TextLabel> GetText();

  float faceDilate = 0;
  bool outlineEnabled = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 0;
  bool underlayEnabled = false;
  Color underlayColor = Color::Black();
  float underlayOffsetX = 0;
  float underlayOffsetY = 0;
  float underlayDilate = 0;
  float underlaySoftness = 0;

 protected:
  void OnEnable() override { Apply(); }

 private:
  Ref<TextLabel> text;
};

}  // namespace game
