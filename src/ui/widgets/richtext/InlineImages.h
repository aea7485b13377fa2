#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/ui/Graphic.h"

namespace game {

struct InlineSpriteEntry {
  int id = 0;
  std::string name;
  /// In the texture's pixels, from its bottom left.
  Rect rect;
};

void Describe(TypeBuilder<InlineSpriteEntry>& type);

/// One frame of an image in a text, in the space of the graphic that draws it.
struct InlineImageQuad {
  Rect area;
  Rect uv;
};

/// All frames of one image.
using InlineImageFrames = std::vector<InlineImageQuad>;

/// The pictures that texts can show between their letters.
class InlineSpriteSheet : public ScriptableObject {
 public:
  static void Describe(TypeBuilder<InlineSpriteSheet>& type);

  /// Of the last entry with that name or id, or else of the first entry. Throws without a texture or entries.
  Rect UvOf(std::string_view spriteName) const;
  Rect UvOf(int id) const;

  Ref<Texture> texture;
  std::vector<InlineSpriteEntry> entries;

 private:
  Rect UvOfLast(auto matches) const;
};

/// Shows the images of texts. It builds no mesh of its own, and shows the one that it was last given.
class InlineImageGraphic : public MaskableGraphic {
 public:
  static void Describe(TypeBuilder<InlineImageGraphic>& type);

  void ShowQuads(std::span<const InlineImageQuad> quads);
  void RefreshMaterial();
  Texture& MainTexture() const override;

  Ref<InlineSpriteSheet> spriteSheet;

 protected:
  void UpdateGeometry() override {}
};

/// Counts the frames of animated images, ten to the second. All images of a counter move in step: one with
/// fewer frames than the cycle rests on its first for the remainder.
class InlineFrameCounter {
 public:
  /// Whether a frame is due. Late ones are not caught up on.
  bool Tick(float deltaTime);
  /// The due frame of each image; then it moves on.
  std::vector<InlineImageQuad> TakeFrame(const std::vector<InlineImageFrames>& images, int frameCycle);
  static std::vector<InlineImageQuad> FrameAt(const std::vector<InlineImageFrames>& images, int index);

 private:
  float elapsed = 0;
  int frameIndex = 0;
};

/// Draws and animates the images of all `InlineRichText`s, with the `InlineImageGraphic` beside it. It must
/// have the texts' rotation and scale.
class InlineImageManager : public Behaviour {
 public:
  static void Describe(TypeBuilder<InlineImageManager>& type);

  /// Collects the images anew, where their texts now are, and draws their first frames.
  void RefreshAll();
  void Draw() const;
  void Animate();

  const std::vector<InlineImageQuad>& CurrentQuads() const { return currentQuads; }

  int frameCycle = 8;

 private:
  void Update() override { Animate(); }

  std::vector<InlineImageQuad> currentQuads;
  std::vector<InlineImageFrames> allFrames;
  InlineFrameCounter counter;
  bool hasCollected = false;
};

}  // namespace game
