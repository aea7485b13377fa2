/*
 * Rebuilds a text piece by piece and replaces its image markers with blanks that are covered by
 * quads. Awake finds the components, and Start clears the text and feeds the original to
 * AppendSegment. For each marker, that method appends the words before it, measures where a blank
 * lands and stores a quad there. The quads are drawn together once the last words are in place.
 */
#include "ui/widgets/richtext/AppendingImageText.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace game {
namespace {

constexpr std::string_view kOpeningMarker = "[#";
constexpr std::string_view kClosingMarker = "#]";
/// An empty square of the font's size.
constexpr std::string_view kPlaceholder = "<quad width=1 />";

}  // namespace

void AppendingImageText::Describe(TypeBuilder<AppendingImageText>& type) {
  type.Base<Behaviour>().Field("spriteSheet", &AppendingImageText::spriteSheet);
}

void AppendingImageText::Awake() {
  textComponent = GetComponent<Text>();
  imageGraphic = GetComponentInChildren<InlineImageGraphic>();
}

void AppendingImageText::Start() {
  sourceText = textComponent->GetText();
  // AppendSegment adds to what the component shows, so the original must be gone first or it would
  // appear twice.
  textComponent->SetText("");
  AppendSegment(sourceText);
}

void AppendingImageText::Append(std::string_view text) const {
  textComponent->SetText(textComponent->GetText() + std::string(text));
}

void AppendingImageText::AppendSegment(std::string_view rest) {
  if (!spriteSheet || spriteSheet->entries.empty()) return;
  // For "HP [#3#] left", one round appends "HP " and a blank, reads 3 as the id and leaves " left"
  // for the final Append.
  for (size_t opening; (opening = rest.find(kOpeningMarker)) != rest.npos;) {
    Append(rest.substr(0, opening));
    const Rect place = AppendPlaceholder();
    rest.remove_prefix(opening + kOpeningMarker.size());

    const size_t closing = rest.find(kClosingMarker);
    if (closing == rest.npos)
      throw FormatError(fmt::format("An image marker is not closed before \"{}\"", rest));
    const int id = ParseInt(rest.substr(0, closing));
    AddQuad(place.Position(), place.width, id);
    Log::Info("{} shows image {} at {}, {}", Name(), id, place.x, place.y);
    rest.remove_prefix(closing + kClosingMarker.size());
  }
  Append(rest);
  Draw();
}

Rect AppendingImageText::AppendPlaceholder() {
  // Measured with the blank in it: that may begin a new line, and a space before it only counts then.
  Append(kPlaceholder);
  const std::string& text = textComponent->GetText();
  const float width = GetRectTransform().GetRect().width;
  // The lines read next belong to this measurement, so they must be read before the generator
  // measures the blank alone.
  const float height = generator.GetPreferredHeight(text, textComponent->GetGenerationSettings({width, 0}));
  const float lineWidth = generator.Layout().Lines().back().width;
  Log::Info("{} is {} lines and {} high so far", Name(), generator.Layout().Lines().size(), height);

  const float size = generator.GetPreferredWidth(kPlaceholder, textComponent->GetGenerationSettings({}));
  // The last line's width includes the blank, so its left edge lies one blank back. With a line of
  // 120, a blank of 20 and a height of 60, the place is (100, -60), below a pivot at the top left.
  return {lineWidth - size, -height, size, size};
}

void AppendingImageText::AddQuad(Vector2 position, float size, int id) {
  // Quads pile up over calls, so that Draw, which replaces the whole mesh, still shows the earlier
  // images.
  quads.push_back({{position, Vector2(size, size)}, spriteSheet->UvOf(id)});
}

}  // namespace game
