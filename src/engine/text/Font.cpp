/*
 * Finds the glyph for a character by trying font files in order of preference, which are opened at
 * the first request. Digits try the figure faces first, bold text then the bold faces, and the
 * regular faces come last, ending with the built-in one. The open files belong to the world and
 * are shared by its fonts.
 */
#include "engine/text/Font.h"

#include <filesystem>
#include <map>

#include "base/Describe.h"
#include "base/Errors.h"

namespace engine {
namespace {

constexpr const char* kBuiltInFace = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr float kImitatedBoldWeight = 0.016f;

/// Fonts share their files, which stay open for as long as the world runs.
struct FontLibrary {
  void Collect(const std::string& file, std::vector<FontFace*>& into) {
    // A file that is not installed is skipped, so the next in the list takes its place.
    if (!faces.contains(file) && !std::filesystem::exists(file)) return;
    // Elements of a std::map stay where they are, so these pointers remain valid as more files are
    // opened.
    into.push_back(&faces.try_emplace(file, file).first->second);
  }

  std::map<std::string, FontFace> faces;
  Ref<Font> builtIn;
};

}  // namespace

void Font::Describe(TypeBuilder<Font>& type) {
  type.Base<ScriptableObject>()
      .Field("faces", &Font::faces)
      .Field("boldFaces", &Font::boldFaces)
      .Field("figureFaces", &Font::figureFaces)
      .Field("ascent", &Font::ascent)
      .Field("descent", &Font::descent);
}

Font& Font::BuiltIn() {
  Ref<Font>& font = WorldState<FontLibrary>().builtIn;
  if (!font) {
    font = ScriptableObject::CreateInstance<Font>();
    font->SetName("BuiltInFont");
  }
  return *font;
}

void Font::OpenFaces() {
  auto& library = WorldState<FontLibrary>();
  // If no regular face is found, `regular` stays empty and the next glyph tries again, so what an
  // earlier try left here must go.
  heavy.clear();
  figures.clear();
  for (const auto& file : figureFaces) library.Collect(file, figures);
  for (const auto& file : boldFaces) library.Collect(file, heavy);
  for (const auto& file : faces) library.Collect(file, regular);
  library.Collect(kBuiltInFace, regular);
  if (regular.empty()) throw IoError(fmt::format("No font is installed: {} is missing", kBuiltInFace));
}

Glyph Font::GetGlyph(char32_t character, bool bold) {
  if (regular.empty()) OpenFaces();
  if (character >= U'0' && character <= U'9') {
    for (FontFace* face : figures) {
      if (const auto* metrics = face->Find(character)) return {face, character, *metrics};
    }
  }
  if (bold) {
    for (FontFace* face : heavy) {
      if (const auto* metrics = face->Find(character)) return {face, character, *metrics};
    }
  }
  for (FontFace* face : regular) {
    const auto* metrics = face->Find(character);
    if (!metrics) continue;
    Glyph glyph{face, character, *metrics, bold ? kImitatedBoldWeight : 0};
    // The thickened strokes need more room, so the advance grows by the same weight; it is 0 for
    // plain text.
    glyph.metrics.advance += glyph.weight;
    return glyph;
  }
  // A missing character becomes a question mark; if that is missing too, an empty glyph ends the
  // recursion.
  return character == U'?' ? Glyph{} : GetGlyph(U'?', bold);
}

}  // namespace engine
