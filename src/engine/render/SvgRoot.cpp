/*
 * Reads just the opening tag of an SVG document with a small scanner instead of an XML parser.
 * SkipToRoot finds the tag, and both IsSvg and the constructor rely on it, so they agree on what
 * counts as SVG. The constructor collects the attributes as text; they become numbers only when
 * Numbers or Size asks for them.
 */
#include "engine/render/SvgRoot.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace engine {
namespace {

constexpr std::string_view kOpening = "<svg";
constexpr std::string_view kSeparators = " ,\t\r\n";
constexpr size_t kAbsent = std::string_view::npos;

/// The document from its root tag on, past the declaration and comments; empty when it has none.
std::string_view SkipToRoot(std::string_view text) {
  text = base::WithoutByteOrderMark(text);
  // Each round drops one leading tag or comment. Text that starts with anything but `<` ends the
  // search, so binary image data is turned down quickly.
  for (size_t start; (start = text.find_first_not_of(kSeparators)) != kAbsent && text[start] == '<';) {
    text.remove_prefix(start);
    if (text.starts_with(kOpening)) return text;
    // A comment may hold `>` itself, so only `-->` ends it.
    const std::string_view closing = text.starts_with("<!--") ? "-->" : ">";
    const size_t end = text.find(closing);
    if (end == kAbsent) break;
    text.remove_prefix(end + closing.size());
  }
  return {};
}

}  // namespace

bool SvgRoot::IsSvg(std::string_view bytes) { return !SkipToRoot(bytes).empty(); }

SvgRoot::SvgRoot(std::string_view document) {
  std::string_view rest = SkipToRoot(document);
  if (rest.empty()) throw base::FormatError("Bad image: it has no <svg> tag");
  rest.remove_prefix(kOpening.size());
  // Whichever comes first decides: `=` announces another attribute, `>` ends the tag. A `>` inside
  // a quoted value is not met here, since each round removes the value with its quotes.
  for (size_t equals; (equals = rest.find_first_of("=>")) != kAbsent && rest[equals] == '=';) {
    const size_t open = rest.find_first_of("\"'", equals);
    // The value ends at the same kind of quote that opened it, so it may contain the other kind.
    const size_t close = open == kAbsent ? kAbsent : rest.find(rest[open], open + 1);
    if (close == kAbsent) throw base::FormatError("Bad image: an attribute of <svg> lacks its quotes");
    attributes[base::Trim(rest.substr(0, equals))] = rest.substr(open + 1, close - open - 1);
    rest.remove_prefix(close + 1);
  }
}

std::vector<float> SvgRoot::Numbers(const std::string& attribute) const {
  std::vector<float> numbers;
  const auto found = attributes.find(attribute);
  if (found == attributes.end()) return numbers;
  for (const std::string& part : base::SplitAny(base::Replace(found->second, "px", ""), kSeparators)) {
    // Separators in a row, as in "0, 0", leave empty parts between them.
    if (part.empty()) continue;
    const std::optional<float> number = base::TryParseFloat(part);
    if (!number)
      throw base::FormatError(fmt::format("Bad image: {}=\"{}\" is not numbers", attribute, found->second));
    numbers.push_back(*number);
  }
  return numbers;
}

Vector2 SvgRoot::Size() const {
  const std::vector<float> width = Numbers("width");
  const std::vector<float> height = Numbers("height");
  // Both must hold exactly one number, or the viewBox decides: "0 0 24 12" gives 24 by 12.
  if (width.size() == 1 && height.size() == 1) return {width[0], height[0]};
  const std::vector<float> viewBox = Numbers("viewBox");
  if (viewBox.size() == 4) return {viewBox[2], viewBox[3]};
  throw base::FormatError("Bad image: <svg> needs a width and a height, or a viewBox");
}

}  // namespace engine
