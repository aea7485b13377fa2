/*
 * Reads the rows files, gives each field to the client's row, the rules' row or both, and checks
 * the ids and asset names in them. The constructor works in two passes: the first files all rows
 * under their ids, the second checks references, so a row may refer to one defined later or in
 * another file. The second pass also rewrites asset names and lists in place, and ClientRows and
 * Configuration hand out the result. The indexes point into `rows`, and rows into `blocks`; both
 * are deques, whose elements stay put as more are appended.
 */
#include "pack/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "base/Parse.h"
#include "core/ListText.h"
#include "data/config/ConfigBuilder.h"
#include "data/rows/RowMarks.h"

namespace tools {
namespace {

using rules::ConfigBuilder;

constexpr std::string_view kDigits = "0123456789";
constexpr size_t kIdDigits = 8;
// The integers of exactly eight digits, the same shape that IdsIn looks for in text, so these
// limits and kIdDigits belong together.
constexpr int64_t kSmallestId = 10'000'000;
constexpr int64_t kLargestId = 99'999'999;

// Accepts the table's name or its row type's name without `Row`: `Item` also finds the table whose
// rows are `ItemRow`. An exact table name wins.
const ClientTable& ClientTableNamed(const Json& name) {
  const auto tables = game::DataTableRegistry::All();
  auto found = std::ranges::find(tables, name.AsText(), &ClientTable::name);
  if (found == tables.end()) found = std::ranges::find(tables, name.AsText() + "Row", &ClientTable::rowName);
  if (found == tables.end()) name.Fail(fmt::format("the client has no table \"{}\"", name.AsText()));
  if (found->table == game::DataTableName::Text) name.Fail("texts are written in .texts.json files");
  return *found;
}

/// A number, or a list of them, as the text that rows keep lists in: `[[1, 5], [2, 1]]` is "1*5|2*1".
std::string AsListText(const Json& value, char separator = game::ListText::ItemSeparator) {
  if (value.IsNumber()) return value.ToString();
  if (!value.IsArray()) return value.AsText();
  std::vector<std::string> parts;
  // Only the outermost list gets the item separator; all deeper levels use the pair separator, so
  // `[[1, [2, 3]]]` becomes `1*2*3`.
  for (const Json& item : value.Items()) parts.push_back(AsListText(item, game::ListText::PairSeparator));
  return Join(std::string(1, separator), parts);
}

// Visits one level only; callers that need more recurse from the visitor. `auto&` lets it serve
// both const values and values that are changed in place. A plain value has no parts.
void ForEachPart(auto& value, const auto& visit) {
  if (value.IsArray()) {
    for (auto& item : value.Items()) visit(item);
  } else if (value.IsObject()) {
    for (auto& member : value.Members()) visit(member.value);
  }
}

/// The runs of exactly eight digits that are not part of a word or of a fraction.
std::vector<int64_t> IdsIn(std::string_view text) {
  const auto joins = [&](size_t at) {
    // For a run at the very start, `start - 1` wraps round to the largest size_t, which the length
    // test turns away.
    return at < text.size() && (std::isalpha(text[at] & 0xff) || text[at] == '.');
  };
  std::vector<int64_t> ids;
  for (size_t start = text.find_first_of(kDigits); start != std::string_view::npos;) {
    const size_t end = std::min(text.find_first_not_of(kDigits, start), text.size());
    // `10000001*5|20000002` gives both ids; `x10000001`, `0.12345678`, a run of nine digits and
    // one that begins with 0 give none.
    if (end - start == kIdDigits && text[start] != '0' && !joins(start - 1) && !joins(end)) {
      ids.push_back(ParseLong(text.substr(start, kIdDigits)));
    }
    start = text.find_first_of(kDigits, end);
  }
  return ids;
}

/// The number itself, or the first number of each entry of a list text.
std::vector<int> LeadingNumbers(const Json& value) {
  if (value.IsInteger()) return {value.AsInt()};
  std::vector<int> numbers;
  for (const std::string& entry : Split(value.AsText(), game::ListText::ItemSeparator)) {
    // `10000001*5|20000002*3` gives 10000001 and 20000002. Entries that do not begin with a number
    // are passed over.
    if (const auto number = TryParseInt(Split(entry, game::ListText::PairSeparator)[0]))
      numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

Tables::Tables(const SourceTree& sources, Theme& theme, const Texts& texts, Problems& problems)
    : sources(sources), texts(texts) {
  for (const SourceFile* file : sources.OfKind(FileKind::Rows)) {
    // An error in a block's head skips the rest of its file, while AddBlock notes bad rows one by
    // one.
    problems.Try([&] {
      Json document = file->Parse();
      theme.Apply(document);
      if (!document.IsArray()) return AddBlock(document, problems);
      for (const Json& block : document.Items()) AddBlock(block, problems);
    });
  }
  // Rows that could not be read would make every use of their ids look wrong too.
  problems.ThrowIfAny();
  for (Row& row : rows) CheckReferences(row, problems);
}

void Tables::AddBlock(const Json& json, Problems& problems) {
  json.AllowOnly({"table", "rules", "defaults", "unchecked", "rows"});
  // Filled in place, because the rows keep a pointer to their block.
  Block& block = blocks.emplace_back();
  if (const Json* table = json.Find("table")) block.table = &ClientTableNamed(*table);
  if (const Json* table = json.Find("rules")) {
    block.rulesTable = table->AsText();
    if (!ConfigBuilder::HasTable(block.rulesTable)) {
      table->Fail(fmt::format("the rules have no table \"{}\"", block.rulesTable));
    }
  }
  if (!block.table && block.rulesTable.empty()) json.Fail(R"(name a table: "table", "rules" or both)");
  if (const Json* defaults = json.Find("defaults")) block.defaults = *defaults;
  if (const Json* unchecked = json.Find("unchecked")) {
    for (const Json& field : unchecked->Items()) block.unchecked.insert(field.AsText());
  }
  for (const Json& row : json.At("rows").Items()) problems.Try([&] { AddRow(block, row); });
}

void Tables::AddRow(const Block& block, const Json& json) {
  // Both halves start empty but with the source row's place, so that errors about either of them
  // point there.
  Row row{&block, json.At("id").AsInt(), Json::Object().PlaceAt(json), Json::Object().PlaceAt(json)};
  // Defaults go first, so that the row's own fields replace them.
  if (!block.defaults.IsNull()) ShareOut(row, block.defaults);
  ShareOut(row, json);
  File(rows.emplace_back(std::move(row)));
}

// Shared fields come before those under `client` and `rules`, so a side's own value replaces the
// shared one: `{"cost": 1, "rules": {"cost": 2}}` leaves 1 for the client and 2 for the rules, if
// both tables have the field.
void Tables::ShareOut(Row& row, const Json& fields) {
  const Block& block = *row.block;
  const auto give = [&](const std::string& name, const Json& value, bool toClient, bool toRules) {
    // A shared field goes to each side that knows it, and is an error only when neither does.
    toClient = toClient && block.table && block.table->rowType().FindField(name);
    toRules = toRules && !block.rulesTable.empty() && ConfigBuilder::HasField(block.rulesTable, name);
    if (toClient) row.client.Set(name, value);
    if (toRules) row.rules.Set(name, value);
    if (toClient || toRules) return;
    value.Fail(fmt::format("unknown field \"{}\" (client: {}; rules: {})", name,
                           block.table ? block.table->rowName : "none",
                           block.rulesTable.empty() ? "none" : block.rulesTable));
  };

  for (const auto& [name, value] : fields.Members()) {
    if (name != "client" && name != "rules") give(name, value, true, true);
  }
  if (const Json* own = fields.Find("client")) {
    for (const auto& [name, value] : own->Members()) give(name, value, true, false);
  }
  if (const Json* own = fields.Find("rules")) {
    for (const auto& [name, value] : own->Members()) give(name, value, false, true);
  }
}

// Client ids must be unique across all client tables and differ from the texts' ids, because
// references are looked up by number alone. Rules ids need to be unique only within their rules
// table. A row that goes to both sides has the same id on each.
void Tables::File(const Row& row) {
  const auto claim = [&](auto& table) {
    if (const auto [other, isNew] = table.emplace(row.id, &row); !isNew) {
      row.client.Fail(
          fmt::format("the id {} is taken by the row at {}", row.id, other->second->client.Place()));
    }
  };
  if (row.block->table) {
    if (texts.Has(row.id)) row.client.Fail(fmt::format("the id {} is taken by a text", row.id));
    claim(clientRowById);
    claim(clientTables[row.block->table]);
  }
  if (!row.block->rulesTable.empty()) {
    claim(rulesTables[row.block->rulesTable]);
    rulesIds.insert(row.id);
  }
}

void Tables::CheckReferences(Row& row, Problems& problems) const {
  for (Json::Member& member : row.client.Members()) {
    problems.Try([&] {
      // Neither pointer is null here: ShareOut puts a field into the client's half only when the
      // block has a table whose row type knows it.
      const Field& field = *row.block->table->rowType().FindField(member.key);
      Json& value = member.value;
      // Names are resolved before a list is joined, since the asset mark is looked for only at the
      // start of a text.
      ResolveAssetNames(value);
      if (field.type->kind == TypeKind::Text && !value.IsText())
        value = Json(AsListText(value)).PlaceAt(value);
      // Unchecked fields skip the id checks only; their asset names and lists have been dealt with
      // by now.
      if (row.block->unchecked.contains(member.key)) return;
      CheckIds(value);
      CheckMarkedIds(field, value);
    });
  }
  for (Json::Member& member : row.rules.Members()) {
    problems.Try([&] {
      ResolveAssetNames(member.value);
      if (!row.block->unchecked.contains(member.key)) CheckIds(member.value);
    });
  }
}

// Checks fields whose marks say what their ids mean, so it also covers short ids that CheckIds
// passes over. A row mark takes precedence over a text mark. It is met by client rows only, and
// without a table of its own by a row of any client table.
void Tables::CheckMarkedIds(const Field& field, const Json& value) const {
  const auto* rowMark = field.FindMark<game::RowIdMark>();
  if (!rowMark && !field.HasMark<game::TextIdMark>()) return;
  for (const int id : LeadingNumbers(value)) {
    // Zero and negative numbers are not treated as references.
    if (id <= 0) continue;
    if (!rowMark) {
      texts.Require(id, value);
      continue;
    }
    const auto found = clientRowById.find(id);
    if (found == clientRowById.end())
      value.Fail(fmt::format("unknown row id {}: no client table has it", id));
    const ClientTable& table = *found->second->block->table;
    if (rowMark->table && table.table != *rowMark->table) {
      // The enum value serves as an index, so All() has to list the tables in the order of the
      // enum.
      const ClientTable& wanted = game::DataTableRegistry::All()[static_cast<size_t>(*rowMark->table)];
      value.Fail(fmt::format("expected a row of {}, but {} is of {}", wanted.rowName, id, table.rowName));
    }
  }
}

// Finds ids by their shape alone, whatever the field: in integers and texts at any depth, and in
// the keys of objects. Any number of eight digits therefore counts as an id, which is why a block
// can list fields as `unchecked`.
void Tables::CheckIds(const Json& value) const {
  const auto checkText = [&](const std::string& text, const Json& place) {
    for (const int64_t id : IdsIn(text)) RequireId(id, place);
  };
  if (value.IsInteger() && value.AsInt64() >= kSmallestId && value.AsInt64() <= kLargestId) {
    RequireId(value.AsInt64(), value);
  } else if (value.IsText()) {
    checkText(value.AsText(), value);
  } else if (value.IsObject()) {
    for (const auto& member : value.Members()) checkText(member.key, member.value);
  }
  ForEachPart(value, [&](const Json& part) { CheckIds(part); });
}

// A row of any table on either side will do. Rows are tried before texts, so a rules row may have
// an id in the texts' range.
void Tables::RequireId(int64_t id, const Json& place) const {
  if (clientRowById.contains(id) || rulesIds.contains(id)) return;
  if (Texts::IsTextId(id)) return texts.Require(id, place);
  place.Fail(fmt::format("unknown row id {} (if it is no id, list its field under \"unchecked\")", id));
}

// Strips the mark from names at any depth, once the source tree is known to have the asset. The
// new value takes over the old one's place, so later errors still point at the source.
void Tables::ResolveAssetNames(Json& value) const {
  ForEachPart(value, [&](Json& part) { ResolveAssetNames(part); });
  if (!value.IsText() || !value.AsText().starts_with(kAssetMark)) return;
  const std::string name = value.AsText().substr(1);
  if (!sources.FindAsset(name)) value.Fail(fmt::format("unknown asset \"{}\"", name));
  value = Json(name).PlaceAt(value);
}

Json Tables::ClientRows(const ClientTable& table) const {
  Json list = Json::Array();
  // A table that got no rows gives an empty list.
  if (const auto found = clientTables.find(&table); found != clientTables.end()) {
    for (const auto& [id, row] : found->second) list.Add(row->client);
  }
  return list;
}

Bytes Tables::Configuration(Problems& problems) const {
  ConfigBuilder builder;
  for (const auto& table : rulesTables) {
    // A row that the builder refuses is noted and left out, so the result is complete only if no
    // problem was added.
    for (const auto& entry : table.second)
      problems.Try([&] { builder.AddRow(table.first, entry.second->rules); });
  }
  return builder.Build();
}

}  // namespace tools
