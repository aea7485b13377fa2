/*
 * Moves, drops and gradually reveals the letters of a text. Layout and mesh count the characters
 * of rich text tags too, so the mesh effects first work out which indices are really shown and
 * then edit the quads at those indices. The typewriter touches no vertices: its coroutine raises
 * the count of the `VisibleCharacterLimit`, whose setter has the graphic rebuilt.
 */
#include "ui/widgets/effects/TextEffects.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

namespace game {
namespace {

constexpr std::string_view kRichTextTagPattern = R"(</?(?:b|i|size|color)(?:=[^<>]*)?>|<#[0-9a-fA-F]+>)";

/// The indices, within the whole text, of the characters from `start` to before `end` that are not in a tag.
std::vector<int> ShownCharacters(const Text& text, int start, int end) {
  std::vector<int> shown;
  int next = start;
  if (text.SupportRichText()) {
    // Matches are relative to the substring, hence the added `start`. In "a<b>c</b>" the tags
    // cover 1 to 3 and 5 to 8, which leaves 0 and 4.
    for (const RegexMatch& tag : ScanRichTextTags(Substring(text.GetText(), start, end - start)).matches) {
      while (next < start + tag.index) shown.push_back(next++);
      next += tag.length;
    }
  }
  while (next < end) shown.push_back(next++);
  return shown;
}

/// Empty for a character that lies past the end of the stream.
std::span<UIVertex> QuadOf(VertexStream& stream, int character) {
  const auto first = static_cast<size_t>(character * kVerticesPerQuad);
  if (first + kVerticesPerQuad > stream.size()) return {};
  return std::span(stream).subspan(first, kVerticesPerQuad);
}

}  // namespace

RichTextTags ScanRichTextTags(std::string_view line) {
  // Static, so that the pattern is compiled once and not on each call.
  static const Regex kTag(kRichTextTagPattern);
  RichTextTags tags{kTag.Matches(line), CharacterCount(line)};
  for (const RegexMatch& tag : tags.matches) tags.visibleLength -= tag.length;
  return tags;
}

void LetterSpacingEffect::Describe(TypeBuilder<LetterSpacingEffect>& type) {
  type.Base<BaseMeshEffect>().Field("spacing", &LetterSpacingEffect::spacing);
}

void LetterSpacingEffect::ModifyStream(VertexStream& stream) {
  Text& text = RequireText(*this);
  for (const auto& line : text.CachedTextGenerator().Layout().Lines())
    SpreadLine(text, line.first, line.end, stream);
}

void LetterSpacingEffect::SpreadLine(const Text& text, int start, int end, VertexStream& stream) const {
  // A text with links is set from other characters than it holds.
  end = std::min(end, CharacterCount(text.GetText()));
  // After the clamp a line may begin at or past the end; the substring below needs at least one
  // character.
  if (end <= start) return;
  const std::vector<int> shown = ShownCharacters(text, start, end);
  const std::string last = Substring(text.GetText(), end - 1, 1);
  // Three letters have two gaps. A space or line break at the end takes one more off, so that it
  // does not shift the alignment.
  const int gaps = Count(shown) - (last == " " || last == "\n" ? 2 : 1);

  const float letterOffset = text.FontSize() * spacing / 100;
  // Moves the line back by the share of its growth that the alignment calls for. With size 20,
  // spacing 10 and three centred letters, each step is 2 and the line offset -2, so the letters
  // move by -2, 0 and 2.
  const float lineOffset = -static_cast<float>(gaps) * letterOffset * TextAnchorPivot(text.Alignment()).x;
  for (size_t i = 0; i < shown.size(); ++i) {
    for (UIVertex& vertex : QuadOf(stream, shown[i])) {
      vertex.position.x += static_cast<float>(i) * letterOffset + lineOffset;
    }
  }
}

void VisibleCharacterLimit::Describe(TypeBuilder<VisibleCharacterLimit>& type) {
  type.Base<BaseMeshEffect>()
      .Field("visibleCount", &VisibleCharacterLimit::visibleCount)
      .Property("visibleCount", &VisibleCharacterLimit::VisibleCount,
                &VisibleCharacterLimit::SetVisibleCount);
}

void VisibleCharacterLimit::ModifyStream(VertexStream& stream) {
  Text& text = RequireText(*this);
  const int end =
      std::min(text.CachedTextGenerator().CharacterCountVisible(), CharacterCount(text.GetText()));
  const std::vector<int> shown = ShownCharacters(text, 0, end);
  if (visibleCount >= Count(shown)) return;
  VertexStream kept;
  // The kept quads are packed together without those of the tags, so their position in the stream
  // may no longer match the character index. A count of zero or less empties the graphic.
  for (int i = 0; i < visibleCount; ++i)
    std::ranges::copy(QuadOf(stream, shown[i]), std::back_inserter(kept));
  stream = std::move(kept);
}

void TypewriterText::Describe(TypeBuilder<TypewriterText>& type) {
  type.Base<Behaviour>()
      .Field("charInterval", &TypewriterText::charInterval)
      .Field("typeSounds", &TypewriterText::typeSounds)
      .Field("audioSource", &TypewriterText::audioSource)
      .Method("Play", &TypewriterText::Play)
      .Method("Stop", &TypewriterText::Stop);
}

void TypewriterText::Play() {
  if (!characterLimit) characterLimit = GetComponent<VisibleCharacterLimit>();
  if (!textGraphic) textGraphic = GetComponent<Text>();
  // Ends a run still under way, as two routines would set the same count in turn.
  Stop();
  reveal = StartCoroutine(RevealRoutine());
}

Routine TypewriterText::RevealRoutine() {
  characterLimit->SetVisibleCount(0);
  co_await NextFrame();
  const auto length = [this] { return CharacterCount(textGraphic->GetText()); };
  for (float elapsed = 0; characterLimit->VisibleCount() <= length();) {
    elapsed += Time::DeltaTime();
    // Derived from the total time, so a slow frame reveals several characters at once: 0.35 s at
    // 0.1 s each gives 3. Without a positive interval everything shows at once and the loop ends.
    const int count = charInterval > 0 ? TruncateToInt(elapsed / charInterval) : kIntMax;
    if (count != characterLimit->VisibleCount()) PlayTypeSound();
    characterLimit->SetVisibleCount(count);
    co_await NextFrame();
  }
  // Brings the count down from where the loop overshot, which may be `kIntMax`. The length
  // includes tags, so it is enough for every shown character.
  characterLimit->SetVisibleCount(length());
}

void TypewriterText::PlayTypeSound() const {
  if (audioSource && !typeSounds.empty())
    audioSource->PlayOneShot(typeSounds[Random::Range(0, Count(typeSounds))]);
}

}  // namespace game
