/*
 * Makes display text out of identifiers and values, cuts and fills in text, and matches search
 * queries against entries. SearchMatches decides whether a candidate fits and SearchScore rates
 * it, lower being better; beyond one-character queries both compare upper-case text without spaces
 * and split the query in the same way. Only ReadableIdentifier keeps state, a cache that all
 * threads share behind a mutex.
 */
#include "graph/services/FrameworkText.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "base/Collections.h"
#include "base/Log.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "graph/reflection/Attributes.h"
#include "graph/reflection/ReadableNames.h"

namespace graph::FrameworkText {
namespace {

constexpr std::string_view kEllipsis = "...";
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr float kFirstWordBonus = 0.25f;
constexpr float kLastWordBonus = 0.5f;
/// What is put in is searched again, so a value that holds its own token would grow without end.
constexpr int kMostDelimitedTokens = 10'000;
constexpr size_t kMostFilledBytes = 1 << 20;

/// A capital after a small letter starts a word, and so does the last capital of an abbreviation: "UIPanel".
bool StartsWord(std::u32string_view text, size_t index) {
  if (index == 0 || !IsUpper(text[index])) return false;
  const bool beforeSmallLetter = index + 1 < text.size() && IsLower(text[index + 1]);
  return IsLower(text[index - 1]) || (IsUpper(text[index - 1]) && beforeSmallLetter);
}

// An enumerator counts when all its bits are set. With A = 1, B = 2 and C = 4, the bits 0 give
// "Nothing", 2 gives "B", 3 gives "Mixed..." and 7 gives "Everything".
std::string FlagsToText(const Type& type, int64_t bits) {
  const auto contained = Where(
      type.enumerators, [&](const Type::Enumerator& flag) { return (bits & flag.value) == flag.value; });
  if (contained.empty()) return "Nothing";
  if (contained.size() == type.enumerators.size()) return "Everything";
  return contained.size() == 1 ? contained.front().name : "Mixed...";
}

std::string Squeezed(std::string_view text) { return Replace(ToUpper(text), " ", ""); }

std::vector<std::string> WordsOf(std::string_view query) {
  return SplitAny(ToUpper(query), ". ", EmptyParts::Drop);
}

}  // namespace

std::string ReadableIdentifier(std::string_view identifier) {
  if (identifier.empty()) return {};
  // Labels ask for these on every draw, and the same few names come back again and again.
  static std::mutex guard;
  static std::unordered_map<std::string, std::string> cache;
  // Held to the end, since the slot is in the map, still empty, before its text is ready.
  const std::scoped_lock lock(guard);
  auto [slot, added] = cache.try_emplace(std::string(identifier));
  if (!added) return slot->second;

  // Without an underscore `find` gives npos, and npos + 1 wraps to 0, so nothing is cut;
  // "m_maxSpeed" loses "m_" and ends as "Max Speed".
  identifier.remove_prefix(identifier.find('_') + 1);
  const std::u32string characters = DecodeUtf8(identifier);
  std::u32string words;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (StartsWord(characters, i)) words += U' ';
    words += characters[i];
  }
  return slot->second = Trim(CapitalizeFirst(EncodeUtf8(words)));
}

std::string CapitalizeFirst(std::string_view text) {
  if (text.empty()) return {};
  size_t rest = 0;
  const std::string first = EncodeUtf8(ToUpper(NextCharacter(text, rest)));
  return first + std::string(text.substr(rest));
}

std::string Truncate(std::string_view text, int maxLength) {
  // A limit of 3 or less has no room for a letter beside the ellipsis, so the text stays whole;
  // "Connection" with a limit of 8 gives "Conne...".
  if (maxLength >= CharacterCount(text) || maxLength <= Count(kEllipsis)) return std::string(text);
  return Substring(text, 0, maxLength - Count(kEllipsis)).append(kEllipsis);
}

std::string UpperCaseInitials(std::string_view text) {
  std::u32string capitals = DecodeUtf8(text);
  std::erase_if(capitals, [](char32_t character) { return !IsUpper(character); });
  return EncodeUtf8(capitals);
}

std::optional<std::string> AlphabetLetter(int index) {
  if (index < 0) return std::nullopt;
  // 0 gives "A", 25 gives "Z" and 26, past the letters, gives "26".
  return HasIndex(kAlphabet, index) ? std::string(1, kAlphabet[index]) : std::to_string(index);
}

std::string TextBetween(std::string_view text, std::string_view start, std::string_view end) {
  // Both delimiters are read as regex, so a literal bracket must come escaped. The lazy group
  // takes at least one character and then stops at the first `end`.
  const std::optional<RegexMatch> match = Regex(fmt::format("{}(.+?){}", start, end)).Match(text);
  return match ? match->Group(1).value : "";
}

std::string ReplaceDelimited(std::string_view text, char opening, char closing,
                             const std::function<std::string(const std::string&)>& replace) {
  std::string result(text);
  size_t position = 0;
  for (int replaced = 0; replaced < kMostDelimitedTokens && result.size() <= kMostFilledBytes; ++replaced) {
    const size_t start = result.find(opening, position);
    const size_t end = start == result.npos ? result.npos : result.find(closing, start + 1);
    if (end == result.npos) return result;
    const std::string token = result.substr(start, end - start + 1);
    result = Replace(result, token, replace(token.substr(1, token.size() - 2)));
    // Going on just past the token's start lets tokens within the replacement be filled in too:
    // when "{a}" turns into "x{b}", "{b}" is found next.
    position = start + 1;
  }
  Log::Warning("Gave up filling in \"{}\": a replacement keeps bringing tokens back", text);
  return result;
}

std::string PlainText(const Value& value) {
  if (!value.GetType()) return std::string(kMissingValue);
  if (const auto vector = value.TryAs<Vector2>()) return ToString(*vector);
  if (const auto vector = value.TryAs<Vector3>()) return ToString(*vector);
  if (const auto vector = value.TryAs<Vector4>()) return ToString(*vector);
  if (const auto color = value.TryAs<Color>()) return "#" + color->ToHex();
  return value.ToString();
}

std::string ValueToText(const Value& value) {
  if (value.Is<std::string>()) return fmt::format("\"{}\"", value.As<std::string>());
  const Type* type = value.GetType();
  if (type && type->kind == TypeKind::Enum && type->HasMark<FlagsAttribute>()) {
    return FlagsToText(*type, type->ops.readInteger(value.Address()));
  }
  return PlainText(value);
}

bool SearchMatches(std::string_view query, std::string_view candidate, std::string_view leaf) {
  if (CharacterCount(query) < 2) {
    const auto alias =
        CharacterCount(candidate) <= 1 ? ReflectionUtil::SymbolSearchAlias(query) : std::nullopt;
    // So short a query, or the alias that stands in for it, must equal the whole candidate, letter
    // case included.
    return alias.value_or(query) == candidate;
  }

  const std::vector<std::string> words = WordsOf(query);
  if (words.empty()) return false;
  if (query.ends_with('.')) return ContainsText(Squeezed(leaf), words.front());

  const std::string path = Squeezed(leaf) + "." + Squeezed(candidate);
  size_t position = 0;
  // The words must come in order and without overlap: for the path "MATH.ADD", "ma add" matches
  // and "add ma" does not.
  for (const std::string& word : words) {
    position = path.find(word, position);
    if (position == path.npos) return false;
    position += word.size();
  }
  // Without this, "ma" would match every candidate under the leaf "Math".
  return ContainsText(Squeezed(candidate), words.back());
}

float SearchScore(std::string_view query, std::string_view candidate, std::string_view leaf) {
  const std::vector<std::string> words = WordsOf(query);
  const std::string text = Squeezed(query.ends_with('.') ? leaf : candidate);
  // 1 is the score of a text in which nothing matched; leaving here also keeps the division below
  // from a zero length.
  if (words.empty() || text.empty()) return 1;

  std::string unmatched = text;
  for (const std::string& word : words) unmatched = Replace(unmatched, word, "");
  // The score is the share left over: "add" against "Add Node" leaves 4 of 7 characters, about
  // 0.57, and being first and last word in one it gets both bonuses, which makes about 0.07.
  float score = static_cast<float>(CharacterCount(unmatched)) / static_cast<float>(CharacterCount(text));
  if (text.starts_with(words.front())) score *= kFirstWordBonus;
  if (text.starts_with(words.back())) score *= kLastWordBonus;
  return score;
}

}  // namespace graph::FrameworkText
