#pragma once

#include <string>

#include "core/Game.h"

namespace engine {
class Text;
class TextLabel;
}  // namespace engine

namespace game {

/// A block of text that a screen sets once, shown by a plain `Text`, a rich `TextLabel`, or both; a prefab
/// names whichever it has. Without either it only keeps the text.
class TextBlockView : public Behaviour {
 public:
  static void Describe(TypeBuilder<TextBlockView>& type);

  const std::string& GetText() const { return text; }
  void SetText(std::string value);

  Ref<Text> plainText;
  Ref<TextLabel> richText;

 private:
  std::string text;
};

}  // namespace game
