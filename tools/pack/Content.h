#pragma once

#include <map>
#include <set>
#include <string>

#include "content/ContentRegistry.h"
#include "engine/assets/Archive.h"
#include "source/SourceTree.h"

namespace tools {

/// The content, checked and ready to be shipped.
struct Content {
  struct Asset {
    engine::Archive::Entry file;
    game::ContentEntry entry;
    /// The assets that it names.
    std::set<std::string> references;
  };

  /// By content name.
  std::map<std::string, Asset> assets;
  /// The build index of each scene; -1 for none.
  std::map<std::string, int> scenes;
  /// The rules' configuration file.
  Bytes configuration;
};

/// Reads all sources, and loads every asset in a world of its own just as the game will. Throws a
/// `FormatError` with one line for each thing that is wrong.
Content CompileContent(const SourceTree& sources);

}  // namespace tools
