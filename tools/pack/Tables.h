#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Text.h"
#include "base/Type.h"
#include "data/DataTableRegistry.h"
#include "pack/Problems.h"
#include "pack/Texts.h"
#include "source/SourceTree.h"

namespace tools {

using ClientTable = game::DataTableRegistry::Entry;

/// The rows of all rows files, shared out between the client's tables and the rules' and checked against each
/// other.
class Tables {
 public:
  Tables(const SourceTree& sources, Theme& theme, const Texts& texts, Problems& problems);

  /// In the order of their ids.
  Json ClientRows(const ClientTable& table) const;
  /// The rules' configuration file.
  Bytes Configuration(Problems& problems) const;

 private:
  /// What the rows of one block have in common.
  struct Block {
    const ClientTable* table = nullptr;
    std::string rulesTable;
    Json defaults;
    std::set<std::string> unchecked;
  };

  /// One source row, as each side gets it.
  struct Row {
    const Block* block;
    int id;
    Json client;
    Json rules;
  };

  void AddBlock(const Json& json, Problems& problems);
  void AddRow(const Block& block, const Json& json);
  static void ShareOut(Row& row, const Json& fields);
  void File(const Row& row);

  void CheckReferences(Row& row, Problems& problems) const;
  void CheckMarkedIds(const Field& field, const Json& value) const;
  void CheckIds(const Json& value) const;
  void RequireId(int64_t id, const Json& place) const;
  void ResolveAssetNames(Json& value) const;

  const SourceTree& sources;
  const Texts& texts;
  std::deque<Block> blocks;
  std::deque<Row> rows;
  std::unordered_map<int64_t, const Row*> clientRowById;
  std::map<const ClientTable*, std::map<int, const Row*>> clientTables;
  std::map<std::string, std::map<int, const Row*>> rulesTables;
  std::set<int64_t> rulesIds;
};

}  // namespace tools
