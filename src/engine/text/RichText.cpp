/*
 * Splits a text into characters and gives each the style of the tags open before it. StyleText
 * walks the text once; at each opening bracket it cuts out a candidate tag and lets OpenTags
 * decide whether it is one. Accepted tags change the open state for the characters that follow,
 * and their own characters stay in the result as markup, so that indices still match the text.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/Text.h"

namespace engine {
namespace {

constexpr float kLargestSize = 500;

/// The number that `text` starts with.
std::optional<float> LeadingNumber(std::string_view text) {
  // std::from_chars takes a minus sign but no plus. It stops at the first character that is not
  // part of the number, so "80%" gives 80.
  if (text.starts_with('+')) text.remove_prefix(1);
  float number = 0;
  const bool parsed = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
  // "inf" and "nan" parse as numbers too, and would spoil the layout.
  return parsed && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<float> Attribute(std::string_view tag, std::string_view nameAndSign) {
  const std::size_t at = tag.find(nameAndSign);
  return at == tag.npos ? std::nullopt : LeadingNumber(tag.substr(at + nameAndSign.size()));
}

std::string_view Unquoted(std::string_view value) {
  // The length test keeps a single quote mark from counting as both the opening and the closing
  // one.
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The tags that are open at one place of a text.
class OpenTags {
 public:
  explicit OpenTags(const StyledCharacter& plain) : plain(plain) {}

  StyledCharacter Style() const {
    StyledCharacter style = plain;
    style.bold |= boldDepth > 0;
    style.italic |= italicDepth > 0;
    if (!colors.empty()) style.color = colors.back();
    if (!sizes.empty()) style.size = sizes.back();
    return style;
  }

  /// Takes what stands between the brackets; false when that is no tag.
  bool Apply(std::string_view tag) {
    // The raised depth is at least 1, so this returns true.
    if (tag == "b") return ++boldDepth;
    if (tag == "i") return ++italicDepth;
    if (tag.starts_with('#')) return OpenColor(tag);
    if (tag.starts_with("color=")) return OpenColor(Unquoted(tag.substr(6)));
    if (tag.starts_with("size=")) return OpenSize(Unquoted(tag.substr(5)));
    return tag.starts_with('/') && Close(tag.substr(1));
  }

 private:
  bool OpenColor(std::string_view value) {
    const auto color = Color::Parse(value);
    if (!color) return false;
    // Coloured words fade with the rest of the text.
    colors.push_back(Color32(color->WithAlpha(color->a * Color(plain.color).a)));
    return true;
  }

  // Relative sizes start from the plain size and not from an enclosing tag. In a text of size 30,
  // "80%" gives 24, "+4" gives 34 and "-4" gives 26.
  bool OpenSize(std::string_view value) {
    auto size = LeadingNumber(value);
    if (!size) return false;
    if (value.ends_with('%')) {
      *size = plain.size * *size / 100;
    } else if (value.starts_with('+') || value.starts_with('-')) {
      *size += plain.size;
    }
    sizes.push_back(std::clamp(*size, 1.f, kLargestSize));
    return true;
  }

  // Each kind closes on its own, so tags may overlap. A closing tag with nothing to close is still
  // a tag and stays hidden.
  bool Close(std::string_view name) {
    if (name == "b") {
      boldDepth = std::max(0, boldDepth - 1);
    } else if (name == "i") {
      italicDepth = std::max(0, italicDepth - 1);
    } else if (name == "color") {
      if (!colors.empty()) colors.pop_back();
    } else if (name == "size") {
      if (!sizes.empty()) sizes.pop_back();
    } else {
      return false;
    }
    return true;
  }

  StyledCharacter plain;
  int boldDepth = 0;
  int italicDepth = 0;
  std::vector<Color32> colors;
  std::vector<float> sizes;
};

/// What stands between the brackets, when `text` starts with a pair.
std::optional<std::string_view> LeadingBrackets(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  // Meeting another opening bracket first means that this one is ordinary text: in "< b <b>" only
  // the second starts a tag.
  const std::size_t close = text.find_first_of("<>", 1);
  if (close == text.npos || text[close] != '>') return std::nullopt;
  return text.substr(1, close - 1);
}

}  // namespace

void StyleText(std::string_view text, const StyledCharacter& style, bool readTags,
               std::vector<StyledCharacter>& styled) {
  using Kind = StyledCharacter::Kind;
  styled.clear();
  OpenTags tags(style);
  std::size_t markupEnd = 0;
  for (std::size_t at = 0; at < text.size();) {
    // Taken before the tag is applied, so a tag's own characters carry the style that held before
    // it.
    StyledCharacter character = tags.Style();
    if (at < markupEnd) {
      character.kind = Kind::Markup;
    } else if (const auto tag = readTags ? LeadingBrackets(text.substr(at)) : std::nullopt) {
      if (tag->starts_with("quad ")) {
        character.kind = Kind::Image;
        character.size = std::clamp(Attribute(*tag, " size=").value_or(character.size), 0.f, kLargestSize);
        character.aspect = std::max(0.f, Attribute(*tag, " width=").value_or(1));
      } else if (tags.Apply(*tag)) {
        character.kind = Kind::Markup;
      }
      // The 2 counts the brackets: "<b>" at 0 ends at 3. A refused tag leaves the end alone, and
      // its bracket becomes a letter.
      if (character.kind != Kind::Letter) markupEnd = at + tag->size() + 2;
    }
    // This moves `at` past the character and is the loop's only step.
    character.code = NextCharacter(text, at);
    styled.push_back(character);
  }
}

}  // namespace engine
