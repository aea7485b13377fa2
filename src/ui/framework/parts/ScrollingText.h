#pragma once

#include <string>

#include "core/Game.h"

namespace engine {
class Text;
}

namespace game {

/// A marquee: moves its text object to the left without end, jumping back by the text's width. Texts among
/// its children get the same words, so that the line can look continuous.
class ScrollingText : public Behaviour {
 public:
  static void Describe(TypeBuilder<ScrollingText>& type);

  std::string GetText() const;
  /// The run starts over with the next frame.
  void SetText(const std::string& text);
  void SetDirty(bool value) { dirty = value; }
  /// Measures the text, hands it to the copies, and starts over.
  void Refresh();

  /// In steps of 20 units a second.
  float speed = 3;

 protected:
  void Awake() override;
  void Start() override { Refresh(); }
  void Update() override;

 private:
  Ref<TextLabel> label;
  Ref<Text> simpleText;
  float baseY = 0;
  float width = 0;
  float distance = 0;
  bool dirty = false;
};

}  // namespace game
