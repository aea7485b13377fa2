#pragma once

// Effects on the letters of the `Text` beside them. They address its mesh by character, so put them before
// any effect that adds layers.

#include "base/Regex.h"
#include "ui/widgets/effects/StreamEffect.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

struct RichTextTags {
  /// In the order of the text.
  std::vector<RegexMatch> matches;
  /// The characters that are no part of a tag.
  int visibleLength = 0;
};

RichTextTags ScanRichTextTags(std::string_view line);

/// Spreads the characters of each line, which keeps its alignment.
class LetterSpacingEffect : public StreamEffect {
 public:
  static void Describe(TypeBuilder<LetterSpacingEffect>& type);

  /// In hundredths of the font size.
  float Spacing() const { return spacing; }
  void SetSpacing(float value) { ChangeIfNew(spacing, value); }

 private:
  void ModifyStream(VertexStream& stream) override;
  void SpreadLine(const Text& text, int start, int end, VertexStream& stream) const;

  float spacing = 0;
};

/// Shows only the first characters. Tags do not count.
class VisibleCharacterLimit : public StreamEffect {
 public:
  static void Describe(TypeBuilder<VisibleCharacterLimit>& type);

  int VisibleCount() const { return visibleCount; }
  void SetVisibleCount(int value) { ChangeIfNew(visibleCount, value); }

 private:
  void ModifyStream(VertexStream& stream) override;

  int visibleCount = 0;
};

/// Reveals its text character by character, through the `VisibleCharacterLimit` beside it.
class TypewriterText : public Behaviour {
 public:
  static void Describe(TypeBuilder<TypewriterText>& type);

  /// From the beginning, also while it is under way.
  void Play();
  /// The text stays as far as it has come.
  void Stop() { StopCoroutine(reveal); }

  /// Seconds for each character.
  float charInterval = 0.1f;
  /// One of them plays in each frame that shows a new character.
  std::vector<Ref<AudioClip>> typeSounds;
  Ref<AudioSource> audioSource;

 private:
  Routine RevealRoutine();
  void PlayTypeSound() const;

  Ref<VisibleCharacterLimit> characterLimit;
  Ref<Text> textGraphic;
  Coroutine reveal;
};

}  // namespace game
