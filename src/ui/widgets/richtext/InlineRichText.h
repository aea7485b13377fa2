#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "ui/widgets/richtext/InlineImages.h"

namespace game {

/// One frame of an image tag.
struct InlineImageFrame {
  std::string spriteName;
  /// Where the tag begins in the output text, and how long it is, in characters.
  int charIndex = 0;
  int length = 0;
  Vector2 size;
};

struct InlineLinkInfo {
  /// The first and last vertices of the words that show the link.
  int startVertex = 0;
  int endVertex = 0;
  std::string target;
  /// One for each line, in the text's space.
  std::vector<Rect> boxes;
};

/// Raised with the link's target.
using InlineLinkClickEvent = Event<const std::string&>;

/// A text that also reads links, `<a href=target>words</a>`, and images, `<quad name=flame size=32 width=1
/// />`. An image's frames are the entries of the sprite sheet whose names contain `name`; `size` is its
/// height, and `width` its width over that. The two subclasses differ in who draws the images.
class InlineRichTextBase : public Text, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<InlineRichTextBase>& type);

  /// What is set: the text with its links turned into coloured words.
  const std::string& OutputText() const { return outputText; }
  const std::vector<InlineLinkInfo>& Links() const { return links; }
  /// As the last mesh build placed them.
  const std::vector<InlineImageFrames>& ImageQuads() const { return imageQuads; }
  /// Places the images anew on the present mesh.
  void RefreshImageQuads() { BuildImageQuads(lastVertices); }

  /// Reads the markup again. Throws for a size that is no number.
  void SetVerticesDirty() override;
  void OnPointerClick(PointerEventData& event) override;

  InlineLinkClickEvent onLinkClick;

 protected:
  /// Null when there is none. Asked each time the text is enabled.
  virtual Ref<InlineImageGraphic> FindImageGraphic() = 0;
  /// The text's origin in the space of the image graphic.
  virtual Vector2 ImageOffset() const { return {}; }
  /// After each mesh build.
  virtual void DrawImages() = 0;

  void OnEnable() override;
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  std::string BuildLinkText();
  void ReadImages();
  void BuildImageQuads(std::span<const UIVertex> vertices);

  Ref<InlineSpriteSheet> spriteSheet;
  std::string outputText;
  std::vector<InlineLinkInfo> links;
  std::vector<std::vector<InlineImageFrame>> imageFrames;
  std::vector<InlineImageFrames> imageQuads;
  /// Four for each character of the output text; none while the mesh is out of date.
  std::vector<UIVertex> lastVertices;
};

/// Has its images drawn by an `InlineImageManager`, together with those of other texts.
class InlineRichText : public InlineRichTextBase {
 public:
  static void Describe(TypeBuilder<InlineRichText>& type);

  /// When it names none, the scene's first.
  Ref<InlineImageManager> imageManager;

 protected:
  Ref<InlineImageGraphic> FindImageGraphic() override;
  Vector2 ImageOffset() const override;
  void DrawImages() override;
};

/// Draws and animates its images itself, through a child graphic whose pivot lies on its own.
class StandaloneInlineRichText : public InlineRichTextBase {
 public:
  static void Describe(TypeBuilder<StandaloneInlineRichText>& type);

  void AnimateImages();

  /// When it names none, the first among its children.
  Ref<InlineImageGraphic> imageGraphic;
  int frameCycle = 8;

 protected:
  Ref<InlineImageGraphic> FindImageGraphic() override;
  void DrawImages() override;

 private:
  void Update() override { AnimateImages(); }

  InlineFrameCounter counter;
};

}  // namespace game
