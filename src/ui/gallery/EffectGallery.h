#pragma once

#include <vector>

#include "core/GameBehaviour.h"

namespace game {

class InlineRichTextBase;
class RecyclingScrollView;

/// Brings the scene that shows the graphic effects, a text with a link and a very long list to life.
class EffectGallery : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<EffectGallery>& type);

 private:
  void Start() override;
  void Update() override;
  void FillCell(const EventArgs& args);

  Ref<RecyclingScrollView> list;
  Ref<InlineRichTextBase> linkText;
  Ref<Transform> greyed;
  /// What was clicked last, and how many cells the list has.
  Ref<TextLabel> chosenLabel;
  Ref<TextLabel> cellCountLabel;
};

}  // namespace game
