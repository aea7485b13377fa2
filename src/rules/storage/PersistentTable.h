#pragma once

#include <algorithm>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Collections.h"
#include "base/Json.h"
#include "protocol/ProtoCodec.h"
#include "protocol/Records.h"
#include "rules/storage/IAccountTable.h"

namespace rules {

/// What is still to be done with a row; a set of bits.
namespace RowState {
enum : int { Save = 1, Send = 2, Deleted = 4, SaveAndSend = Save | Send, SendAndDelete = Send | Deleted };
}

/// The rows of one kind in an account, in the order of their creation, and which of them changed. A request
/// costs as much as the rows that it touches, however large the table.
template <class Row>
class PersistentTable final : public IAccountTable {
 public:
  using Key = typename Row::Key;

  PersistentTable(std::string owner, int64_t number) : owner(std::move(owner)), number(number) {}
  PersistentTable(const PersistentTable&) = delete;
  PersistentTable& operator=(const PersistentTable&) = delete;

  int64_t Number() const { return number; }

  /// Null when there is no such row. The pointer lasts until that row is deleted.
  Row* TryGetValue(const Key& key) const {
    const auto found = places.find(key);
    return found != places.end() ? &*found->second : nullptr;
  }
  bool Contains(const Key& key) const { return places.contains(key); }
  int Count() const { return static_cast<int>(rows.size()); }
  template <class Test>
  int Count(Test test) const {
    return static_cast<int>(std::ranges::count_if(rows, test));
  }
  std::vector<Key> Keys() const { return Select(rows, &Row::key); }

  auto begin() { return rows.begin(); }
  auto end() { return rows.end(); }
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }

  /// The flags are given to a new row only.
  Row& GetOrCreate(const Key& key, int flags = RowState::SaveAndSend) {
    if (Row* row = TryGetValue(key)) return *row;
    states.Set(key, flags);
    return Adopt(key, std::list<Row>(1));
  }

  /// Adds flags to a row that exists. `Deleted` destroys the row at once.
  void MarkRow(Key key, int flags) {
    if (!Contains(key)) return;
    states.GetOrAdd(key) |= flags;
    if (flags & RowState::Deleted) Erase(key);
  }

  void MarkAllForSend() {
    for (const Row& row : rows) states.GetOrAdd(row.key) |= RowState::Send;
  }

  void OnRowChanged(const Key& key) { states.Set(key, RowState::SaveAndSend); }

  /// Puts the records of the rows that are to be sent into a change map of an answer.
  template <class Record>
  void CollectChanges(OrderedMap<Key, Record>& changes) const {
    for (const auto& [key, state] : states) {
      if (!(state & RowState::Send)) continue;
      const Row* row = TryGetValue(key);
      changes.Set(key, row ? FromRow(*row) : Record{.changeState = ChangeState::Removed});
    }
  }

  void LoadRow(std::string_view keyText, BytesView value) override {
    std::list<Row> row(1);
    ProtoCodec::Decode(value, row.front());
    const Key key = ParseKey(Json::Parse(keyText));
    if (Contains(key)) Erase(key);
    Adopt(key, std::move(row));
  }

  void CollectSaveRows(std::vector<PlayerDbRow>& changes) const override {
    for (const auto& [key, state] : states) {
      if (!(state & (RowState::Save | RowState::Deleted))) continue;
      const Row* row = TryGetValue(key);
      changes.push_back(
          {!row, owner, number, Json(key).ToString(), row ? ProtoCodec::Encode(*row) : Bytes()});
    }
  }

  void ForgetChanges() override {
    if (!states.empty()) states.Clear();
  }

 private:
  static Key ParseKey(const Json& json) {
    if constexpr (std::same_as<Key, int>) {
      return json.AsInt();
    } else {
      return json.AsText();
    }
  }

  /// Rows cannot move, so a new one arrives in a list of its own.
  Row& Adopt(const Key& key, std::list<Row> single) {
    Row& row = single.front();
    row.key = key;
    row.onChanged = [this](const Key& changed) { OnRowChanged(changed); };
    places.emplace(key, single.begin());
    rows.splice(rows.end(), single);
    return row;
  }

  void Erase(const Key& key) { rows.erase(places.extract(key).mapped()); }

  std::string owner;
  int64_t number;
  std::list<Row> rows;
  std::unordered_map<Key, typename std::list<Row>::iterator> places;
  OrderedMap<Key, int> states;
};

}  // namespace rules
