/*
 * Holds the values of the theme files and puts them in place of the names that refer to them.
 * Values are stored as written and resolved by the first lookup, so a theme entry may use other
 * entries, whatever their order or file. Documents are walked from the leaves up: a text that
 * begins with a name is replaced whole, while names inside other texts go through the substitution
 * that drawings use too.
 */
#include "source/Theme.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tools {
namespace {

constexpr std::string_view kStyleKey = "style";
constexpr size_t kOpaqueColorLength = std::string_view("#rrggbb").size();

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// A price such as "$0.99" is not a name.
bool StartsWithName(std::string_view text) { return text.size() > 1 && text[0] == '$' && IsLetter(text[1]); }

/// The length of "name" or "name/40" at the start of a text.
size_t ReferenceLength(std::string_view text) {
  size_t end = 0;
  while (end < text.size() && (IsLetter(text[end]) || IsDigit(text[end]) || text[end] == '_')) ++end;
  // The slash counts only with a digit after it: "ink/40" is six characters long, but "ink/x" ends
  // after "ink".
  if (end + 1 < text.size() && text[end] == '/' && IsDigit(text[end + 1])) {
    ++end;
    while (end < text.size() && IsDigit(text[end])) ++end;
  }
  return end;
}

/// Null unless given a colour and a percentage.
Json WithOpacity(const Json& color, std::string_view percentText) {
  unsigned percent = 0;
  const char* end = percentText.data() + percentText.size();
  const auto parsed = std::from_chars(percentText.data(), end, percent);
  // The whole text must be a number, so "40x" and an empty percentage give null, as does 101.
  if (parsed.ec != std::errc() || parsed.ptr != end || percent > 100) return {};
  if (!color.IsText() || !color.AsText().starts_with('#') || color.AsText().size() < kOpaqueColorLength)
    return {};
  // An opacity that the colour already has is cut off. The added 50 rounds to the nearest step: 40
  // gives (10200 + 50) / 100 = 102, so "#102030" becomes "#10203066".
  return fmt::format("{}{:02x}", color.AsText().substr(0, kOpaqueColorLength), (percent * 255 + 50) / 100);
}

/// Puts `top` over `bottom`, merging the objects that both have.
void Overlay(Json& bottom, Json top) {
  for (auto& [key, value] : top.Members()) {
    Json* present = bottom.Find(key);
    if (present && present->IsObject() && value.IsObject()) {
      Overlay(*present, std::move(value));
    } else {
      bottom.Set(key, std::move(value));
    }
  }
}

void FoldStyle(Json& object) {
  // A class may have a field of that name too; a style is always an object.
  Json* style = object.Find(kStyleKey);
  if (!style || !style->IsObject()) return;
  // The style becomes the bottom layer, so the object's own fields win: a style with size 20 in an
  // object with size 30 leaves 30. The key is removed before the overlay, or the style would end
  // up inside the result.
  Json styled = std::move(*style);
  styled.PlaceAt(object);
  object.Remove(kStyleKey);
  Overlay(styled, std::move(object));
  object = std::move(styled);
}

}  // namespace

Theme::Theme(const SourceTree& sources) {
  for (const SourceFile* file : sources.OfKind(FileKind::Theme)) {
    const Json names = file->Parse();
    for (const auto& [name, value] : names.Members()) {
      // Names are shared by all theme files, so a second definition fails even in another file.
      if (const auto [other, isNew] = values.emplace(name, value); !isNew) {
        value.Fail(fmt::format("\"{}\" is already defined at {}", name, other->second.Place()));
      }
    }
  }
}

void Theme::Apply(Json& json) {
  switch (json.GetKind()) {
    case Json::Kind::Text: ApplyToText(json); break;
    case Json::Kind::Array:
      for (Json& item : json.Items()) Apply(item);
      break;
    case Json::Kind::Object:
      // Members come first, so that a "style" given as a name has become an object before it is
      // folded.
      for (auto& member : json.Members()) Apply(member.value);
      FoldStyle(json);
      break;
    default: break;
  }
}

void Theme::ApplyToText(Json& text) {
  const std::string_view content = text.AsText();
  if (content.find('$') == std::string_view::npos) return;
  // A text that begins with a name is one reference as a whole and may become a value of another
  // kind, such as an object.
  Json value = StartsWithName(content) ? Lookup(content.substr(1)) : Json(ApplyToMarkup(content, text));
  if (value.IsNull()) text.Fail(fmt::format("the theme has no \"{}\"", content));
  text = std::move(value.PlaceAt(text));
}

Json Theme::Lookup(std::string_view reference) {
  const size_t slash = reference.find('/');
  const std::string name(reference.substr(0, slash));
  const auto found = values.find(name);
  if (found == values.end()) return {};

  Json& value = found->second;
  // Entries that lead back to themselves would recurse without end: with a as "$b" and b as "$a",
  // the second visit to a fails here.
  if (!resolving.insert(name).second) value.Fail(fmt::format("\"{}\" is defined by itself", name));
  // The stored value itself is resolved, so later lookups find no names left in it.
  Apply(value);
  resolving.erase(name);
  return slash == std::string_view::npos ? value : WithOpacity(value, reference.substr(slash + 1));
}

std::string Theme::ApplyToMarkup(std::string_view text, const Json& place) {
  return Substitute(text, "=", [&](size_t) { return place.Place(); });
}

std::string Theme::ApplyToDrawing(std::string_view text, const SourceFile& file) {
  return Substitute(text, "\"':", [&](size_t offset) {
    // The line number is one more than the count of line breaks before the name.
    return fmt::format("{}:{}", file.path.string(), 1 + std::ranges::count(text.substr(0, offset), '\n'));
  });
}

std::string Theme::Substitute(std::string_view text, std::string_view leaders,
                              const std::function<std::string(size_t)>& placeOf) {
  std::string result;
  size_t copied = 0;
  // The search starts at 1 because a name needs a leader in front of it, which also keeps `at - 1`
  // in range.
  for (size_t at = text.find('$', 1); at != std::string_view::npos; at = text.find('$', at + 1)) {
    if (leaders.find(text[at - 1]) == std::string_view::npos || !StartsWithName(text.substr(at))) continue;
    const std::string_view reference = text.substr(at + 1, ReferenceLength(text.substr(at + 1)));
    const Json value = Lookup(reference);
    if (value.IsNull()) throw JsonError(fmt::format("{}: the theme has no \"${}\"", placeOf(at), reference));
    result += text.substr(copied, at - copied);
    result += value.IsText() ? value.AsText() : value.ToString();
    // Marks the end of the reference, so that the next copy starts with the text right behind it.
    copied = at + 1 + reference.size();
  }
  return result += text.substr(copied);
}

}  // namespace tools
