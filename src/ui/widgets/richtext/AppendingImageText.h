#pragma once

#include "engine/ui/Text.h"
#include "ui/widgets/richtext/InlineImages.h"

namespace game {

/// Turns the markers in the `Text` beside it, such as `[#3#]`, into the sheet's images of those ids, once, at
/// the start. The text must run from its top left, where the pivot of the child `InlineImageGraphic` lies.
class AppendingImageText : public Behaviour {
 public:
  static void Describe(TypeBuilder<AppendingImageText>& type);

  /// Throws at a marker that is not closed or holds no number; the text keeps what came before it.
  void AppendSegment(std::string_view rest);
  /// A square with its bottom left at `position`.
  void AddQuad(Vector2 position, float size, int id);
  void Draw() const { imageGraphic->ShowQuads(quads); }

  /// The text as it was found, with its markers.
  const std::string& SourceText() const { return sourceText; }

  Ref<InlineSpriteSheet> spriteSheet;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Append(std::string_view text) const;
  /// Appends the blank that an image will cover, and gives its place.
  Rect AppendPlaceholder();

  Ref<Text> textComponent;
  Ref<InlineImageGraphic> imageGraphic;
  TextGenerator generator;
  std::vector<InlineImageQuad> quads;
  std::string sourceText;
};

}  // namespace game
