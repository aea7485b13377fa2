#pragma once

#include <array>
#include <map>
#include <string>

#include "core/Language.h"
#include "pack/Problems.h"
#include "source/SourceTree.h"
#include "source/Theme.h"

namespace tools {

/// The texts of all texts files.
class Texts {
 public:
  /// In the order in which a texts file gives them.
  static constexpr std::array kLanguages = {game::Language::English, game::Language::ChineseSimplified,
                                            game::Language::ChineseTraditional, game::Language::Japanese,
                                            game::Language::Korean};

  Texts(const SourceTree& sources, Theme& theme, Problems& problems);

  /// Whether a number is in the range of the texts' ids.
  static bool IsTextId(int64_t number);
  bool Has(int64_t id) const { return texts.contains(id); }
  /// Fails at `place` for an unknown id.
  void Require(int64_t id, const Json& place) const;

  /// Checks the text ids in a prefab or scene: those in the names of objects, and those in fields.
  void CheckUses(const Json& document) const;

  /// The rows of the text table in one language.
  Json Rows(game::Language language) const;

 private:
  struct Text {
    std::string place;
    std::array<std::string, kLanguages.size()> versions;
  };

  void Add(const std::string& idText, const Json& versions, Theme& theme);
  void CheckObjectName(const std::string& name, const Json& place) const;

  std::map<int64_t, Text> texts;
};

}  // namespace tools
