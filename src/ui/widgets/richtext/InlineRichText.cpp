/*
 * Shows a text with clickable links and inline images. When the text becomes dirty, the link tags
 * are rewritten as coloured words and the image tags are matched to sprites. When the mesh is
 * built, the glyph vertices give the links their click boxes and the images their places. The
 * steps share character positions in outputText, so the links must be rewritten before the images
 * are read, and the generator must be given that same string. Subclasses decide which graphic
 * draws the images.
 */
#include "ui/widgets/richtext/InlineRichText.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Parse.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {
namespace {

// Group 1 is the target, which ends at a space or a closing bracket. Group 2 takes as few
// characters as it can, so that two links in one text do not merge into one.
constexpr std::string_view kLinkPattern = R"(<a href=([^>\s]+)>(.*?)</a>)";
constexpr std::string_view kImagePattern = R"(<quad name=([^>\s]+) size=([^>\s]+) width=([^>\s/]+) ?/>)";
constexpr std::string_view kLinkOpening = "<color=#7fd4ff>";
constexpr std::string_view kLinkClosing = "</color>";

constexpr int kVerticesPerCharacter = 4;
constexpr int kBottomLeftCorner = 3;

std::vector<Rect> BoxesOf(const InlineLinkInfo& link, std::span<const UIVertex> vertices) {
  std::vector<Rect> boxes;
  // endVertex itself is excluded, which leaves out the bottom-left vertex of the last character;
  // its other three corners still span the box. The check against the vertex count covers links in
  // a text that was cut off.
  for (int i = link.startVertex; i < link.endVertex && i < Count(vertices); ++i) {
    const Vector2 point = vertices[i].position;
    // A vertex left of the box so far is on a new line.
    if (boxes.empty() || point.x < boxes.back().XMin()) boxes.emplace_back(point, Vector2::Zero());
    Rect& box = boxes.back();
    // Widens the box to take in the point. A new box starts with no size at its first vertex.
    box = Rect::MinMax(Vector2::Min(box.Min(), point), Vector2::Max(box.Max(), point));
  }
  return boxes;
}

}  // namespace

void InlineRichTextBase::Describe(TypeBuilder<InlineRichTextBase>& type) { type.Base<Text>(); }

void InlineRichTextBase::OnEnable() {
  Text::OnEnable();
  SetAlignByGeometry(true);
  // The sheet must be known before SetVerticesDirty, which reads the images and finds none without
  // it.
  if (const auto graphic = FindImageGraphic()) spriteSheet = graphic->spriteSheet;
  SetVerticesDirty();
}

void InlineRichTextBase::SetVerticesDirty() {
  Text::SetVerticesDirty();
  lastVertices.clear();
  // Replaces the links with new ones that have no boxes, so clicks hit nothing until the mesh is
  // built again. ReadImages then searches the new outputText.
  outputText = BuildLinkText();
  ReadImages();
}

std::string InlineRichTextBase::BuildLinkText() {
  static const Regex kLink(kLinkPattern, {.singleLine = true});
  links.clear();
  const std::string_view source = GetText();
  std::string output;
  size_t copied = 0;
  for (const RegexMatch& match : kLink.Matches(source)) {
    output.append(source.substr(copied, match.offset - copied)).append(kLinkOpening);
    const RegexGroup words = match.Group(2);
    // Counted after the opening colour tag, whose characters take up vertices too. For a link on
    // "shop" at the very start, the tag is 15 characters, so startVertex is 60 and endVertex is 4
    // * 19 - 1 = 75.
    const int first = CharacterCount(output);
    links.push_back({.startVertex = kVerticesPerCharacter * first,
                     .endVertex = kVerticesPerCharacter * (first + words.length) - 1,
                     .target = match.Group(1).value,
                     .boxes = {}});
    output.append(words.value).append(kLinkClosing);
    copied = match.EndOffset();
  }
  // Adds what follows the last link, or the whole source if there is none.
  return output.append(source.substr(copied));
}

void InlineRichTextBase::ReadImages() {
  static const Regex kImage(kImagePattern, {.singleLine = true});
  imageFrames.clear();
  if (!spriteSheet) return;
  // Matches are sought in outputText, not in the source, so that their index fits the characters
  // that the generator lays out.
  for (const RegexMatch& match : kImage.Matches(outputText)) {
    std::vector<InlineImageFrame> frames;
    for (const InlineSpriteEntry& entry : spriteSheet->entries) {
      // Each entry whose name contains the tag's name becomes a frame, in the order of the sheet:
      // the name "smile" takes both "smile_0" and "smile_1".
      if (!ContainsText(entry.name, match.Group(1).value)) continue;
      const float height = ParseFloat(match.Group(2).value);
      // Width is a factor of the height: size=30 with width=1.5 gives an image of 45 by 30.
      frames.push_back(
          {entry.name, match.index, match.length, {height * ParseFloat(match.Group(3).value), height}});
    }
    // A tag that matches no sprite is dropped here, since later steps read the first frame of each
    // list unchecked.
    if (!frames.empty()) imageFrames.push_back(std::move(frames));
  }
}

void InlineRichTextBase::OnPopulateMesh(VertexHelper& mesh) {
  // An image tag's own quad shows an empty spot of the glyph atlas, and only keeps the room.
  TextGenerator& generator = CachedTextGenerator();
  generator.Populate(outputText, GetGenerationSettings(GetRectTransform().GetRect().Size()));
  const std::span<const UIVertex> vertices = generator.Vertices();
  const float pixelsPerUnit = PixelsPerUnit();
  for (int i = 0; i < generator.CharacterCountVisible(); ++i) {
    AddQuad(mesh, vertices.subspan(kVerticesPerCharacter * i).first<kVerticesPerCharacter>(), pixelsPerUnit);
  }

  // Copied from the finished mesh rather than from the generator, so that the link boxes are in
  // the same local units as the point that OnPointerClick tests.
  lastVertices.assign(mesh.Vertices().begin(), mesh.Vertices().end());
  for (InlineLinkInfo& link : links) link.boxes = BoxesOf(link, lastVertices);
  RefreshImageQuads();
  DrawImages();
}

void InlineRichTextBase::BuildImageQuads(std::span<const UIVertex> vertices) {
  imageQuads.clear();
  for (const auto& frames : imageFrames) {
    // Four vertices per character put the bottom-left corner of character 5 at 4 * 5 + 3 = 23.
    const int corner = kVerticesPerCharacter * frames.front().charIndex + kBottomLeftCorner;
    // The text is cut off before this image.
    if (corner >= Count(vertices)) break;
    const Vector2 position = ImageOffset() + Vector2(vertices[corner].position);
    imageQuads.push_back(Select(frames, [&](const InlineImageFrame& frame) {
      return InlineImageQuad{{position, frame.size}, spriteSheet->UvOf(frame.spriteName)};
    }));
  }
}

void InlineRichTextBase::OnPointerClick(PointerEventData& event) {
  const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      GetRectTransform(), event.position, event.pressEventCamera);
  if (!point) return;
  // The first link with a box under the point takes the click, and the others are not asked.
  for (const InlineLinkInfo& link : links) {
    if (std::ranges::any_of(link.boxes, [&](const Rect& box) { return box.Contains(*point); })) {
      // A copy, as a listener may set a new text.
      return onLinkClick(std::string(link.target));
    }
  }
}

void InlineRichText::Describe(TypeBuilder<InlineRichText>& type) {
  type.Base<InlineRichTextBase>().Field("imageManager", &InlineRichText::imageManager);
}

Ref<InlineImageGraphic> InlineRichText::FindImageGraphic() {
  // The manager is looked up only while none is set, and then kept. A scene without one is allowed
  // and shows no images, but a manager without its graphic is an error.
  if (!imageManager) imageManager = FindObjectOfType<InlineImageManager>();
  if (!imageManager) return nullptr;
  const auto graphic = imageManager->GetComponent<InlineImageGraphic>();
  if (!graphic) throw StateError("An InlineImageManager needs an InlineImageGraphic beside it");
  return graphic;
}

Vector2 InlineRichText::ImageOffset() const {
  if (!imageManager) return {};
  // The text's origin as seen from the manager, because vertices are relative to the text while
  // the manager's graphic draws in its own space.
  return imageManager->GetTransform().InverseTransformPoint(GetTransform().Position());
}

void InlineRichText::DrawImages() {
  // Collects all texts of the manager again, as its graphic holds a single mesh and drawing this
  // text alone would remove the images of the others.
  if (imageManager) imageManager->RefreshAll();
}

void StandaloneInlineRichText::Describe(TypeBuilder<StandaloneInlineRichText>& type) {
  type.Base<InlineRichTextBase>()
      .Field("imageGraphic", &StandaloneInlineRichText::imageGraphic)
      .Field("frameCycle", &StandaloneInlineRichText::frameCycle);
}

Ref<InlineImageGraphic> StandaloneInlineRichText::FindImageGraphic() {
  // Searched for only if none was assigned. It may stay null, and then drawing and animating are
  // skipped.
  if (!imageGraphic) imageGraphic = GetComponentInChildren<InlineImageGraphic>();
  return imageGraphic;
}

void StandaloneInlineRichText::DrawImages() {
  if (imageGraphic) imageGraphic->ShowQuads(InlineFrameCounter::FrameAt(ImageQuads(), 0));
}

void StandaloneInlineRichText::AnimateImages() {
  // Without a graphic the counter is not advanced either, so the animation has not moved on when
  // one appears.
  if (imageGraphic && counter.Tick(Time::DeltaTime())) {
    imageGraphic->ShowQuads(counter.TakeFrame(ImageQuads(), frameCycle));
  }
}

}  // namespace game
