#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Regex.h"
#include "base/Text.h"

namespace util {

namespace TextUtil {

struct VisibleText {
  /// In characters, without the tags.
  int length = 0;
  std::vector<base::RegexMatch> tags;
};

VisibleText VisibleLength(std::string_view text);

/// UTF-8, unless a byte order mark says UTF-16 or UTF-32.
std::string BytesToText(base::BytesView bytes);
inline std::string BytesToHex(base::BytesView bytes) { return base::ToHex(bytes, base::LetterCase::Upper); }
/// The stream starts with a byte order mark.
std::stringstream TextToStream(std::string_view text);

inline std::string Concat(std::span<const std::string> texts) { return base::Join("", texts); }
/// Drops the characters that UTF-16 writes as pairs, such as emoji.
std::string RemoveSurrogates(std::string_view text);
/// Raises the number after the last dot: "1.2.9" becomes "1.2.10". Throws when there is none.
std::string IncrementTrailingNumber(std::string_view text, int increment);

/// Each character once, with its accents, sorted, and without line breaks: what a font must have.
std::string UniqueTextElements(std::string_view text);
std::string UniqueTextElementsOfFiles(std::span<const std::filesystem::path> files);

/// Adds line breaks and indentation. Throws `FormatError` where more is closed than was opened.
std::string PrettyJson(std::string_view json);

}  // namespace TextUtil

/// Reads numbers that people typed. What cannot be read is 0.
namespace NumberText {

/// Shortens runs of spaces, and puts plain signs in place of their full-width look-alikes.
std::string Normalize(std::string_view text);
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
inline int ParseIntLoose(std::string_view text) { return ParseInt(Normalize(text)); }
inline float ParseFloatLoose(std::string_view text) { return ParseFloat(Normalize(text)); }
/// The numbers are separated by spaces.
std::vector<float> ParseFloatList(std::string_view text);

}  // namespace NumberText

namespace RegexUtil {

/// Whether the text is a whole number.
bool MatchesPatternA(std::string_view text);
/// Whether it is nothing but ASCII letters and digits.
bool MatchesPatternB(std::string_view text);
/// Whether it has a Chinese character.
bool MatchesPatternC(std::string_view text);
/// How many characters it has beyond ASCII.
int CountPatternD(std::string_view text);

}  // namespace RegexUtil

namespace SizeText {

/// Like "1.50 MB".
std::string Megabytes(std::int64_t bytes);
/// The pattern gets the number and its unit: the largest of B, KB, MB and GB that leaves at least 1.
std::string ByteSize(std::int64_t bytes, std::string_view pattern);
std::string FileSize(const std::filesystem::path& file);

}  // namespace SizeText
}  // namespace util
