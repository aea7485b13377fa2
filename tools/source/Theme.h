#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "source/SourceTree.h"

namespace tools {

/// The named colours, sizes and styles of all theme files.
class Theme {
 public:
  explicit Theme(const SourceTree& sources);

  /// Replaces every value "$name" in a document, and folds every "style" into the object that has it.
  void Apply(Json& json);

  /// Replaces the names that are attribute values inside a text, as in `<color=$ink>`. Errors point to
  /// `place`.
  std::string ApplyToMarkup(std::string_view text, const Json& place);
  /// The same for a drawing, where names follow a quote or a colon: `fill="$ink"`.
  std::string ApplyToDrawing(std::string_view text, const SourceFile& file);

 private:
  /// The value of "name" or "name/opacity"; null when there is none such.
  Json Lookup(std::string_view reference);
  void ApplyToText(Json& text);
  std::string Substitute(std::string_view text, std::string_view leaders,
                         const std::function<std::string(size_t offset)>& placeOf);

  std::unordered_map<std::string, Json> values;
  std::unordered_set<std::string> resolving;
};

}  // namespace tools
