#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/text/FontFace.h"

namespace engine {

/// A character as a font shows it.
struct Glyph {
  FontFace* face = nullptr;
  char32_t character = 0;
  GlyphMetrics metrics;
  /// How far the outline is grown on every side, in ems: bold where the font has no bold face.
  float weight = 0;
};

/// A typeface asset: font files that are tried in order for each character, so that one font covers every
/// language. Files that are not installed are passed over, and the built-in ones always come last.
class Font : public ScriptableObject {
 public:
  static void Describe(TypeBuilder<Font>& type);

  /// The font of texts that name none.
  static Font& BuiltIn();

  /// A character that no face has is shown as a question mark.
  Glyph GetGlyph(char32_t character, bool bold);

  /// Full paths. They are read when the first glyph is asked for.
  std::vector<std::string> faces;
  std::vector<std::string> boldFaces;
  /// Tried first for the digits 0 to 9: a face whose figures stand on the line and are as tall as capitals,
  /// for a face whose own figures dip and rise like small letters.
  std::vector<std::string> figureFaces;
  /// The line's reach above and below the baseline, in ems. They are the font's and not each face's, so that
  /// a label lies alike in every language.
  float ascent = 0.95f;
  float descent = 0.25f;

 private:
  void OpenFaces();

  std::vector<FontFace*> regular;
  std::vector<FontFace*> heavy;
  std::vector<FontFace*> figures;
};

}  // namespace engine
