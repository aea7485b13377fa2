#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/Text.h"
#include "util/collections/EnumerableUtil.h"
#include "util/text/TextOf.h"

namespace util {

namespace CollectionText {
inline constexpr char PairListSeparator[] = "; ";
}  // namespace CollectionText

/// A walk over a dictionary's pairs, kept as a value: a loop over it walks a copy, and the walker stays where
/// it was. The dictionary must not change while a walker is in use.
template <class Map>
class DictionaryPairWalker {
 public:
  using Iterator = typename Map::const_iterator;

  explicit DictionaryPairWalker(const Map& map) : map(&map), at(map.begin()) {}

  /// False at the end.
  bool MoveNext() {
    if (!started) {
      started = true;
    } else if (at != map->end()) {
      ++at;
    }
    return at != map->end();
  }
  const auto& Current() const {
    if (!started || at == map->end()) throw base::StateError("The walker is not on a pair");
    return *at;
  }

  /// A loop begins at the next pair of the walker's copy.
  Iterator begin() const { return started && at != map->end() ? std::next(at) : at; }
  Iterator end() const { return map->end(); }

 private:
  const Map* map;
  Iterator at;
  bool started = false;
};

namespace DictionaryUtil {

template <class Map>
using PairOf = std::pair<typename Map::key_type, typename Map::mapped_type>;
template <class Map>
using PairTest = std::function<bool(const PairOf<Map>&)>;

template <class Map>
DictionaryPairWalker<Map> Pairs(const Map& map) {
  return DictionaryPairWalker<Map>(map);
}

/// These three answer false, false and 0 for an empty test, before they look at the dictionary.
template <class Map>
bool AllPairs(const Map& map, const PairTest<Map>& test) {
  if (!test) return false;
  for (const auto& [key, value] : map) {
    if (!test({key, value})) return false;
  }
  return true;
}
template <class Map>
bool AnyPair(const Map& map, const PairTest<Map>& test) {
  if (!test) return false;
  for (const auto& [key, value] : map) {
    if (test({key, value})) return true;
  }
  return false;
}
template <class Map>
int CountPairs(const Map& map, const PairTest<Map>& test) {
  if (!test) return 0;
  int count = 0;
  for (const auto& [key, value] : map) count += test({key, value}) ? 1 : 0;
  return count;
}

/// The empty pair, of default key and value, when there is none.
template <class Map>
PairOf<Map> FirstPair(const Map& map) {
  if (map.begin() == map.end()) return {};
  const auto& [key, value] = *map.begin();
  return {key, value};
}
template <class Map>
PairOf<Map> FirstPairWhere(const Map& map, const PairTest<Map>& test) {
  for (const auto& [key, value] : map) {
    if (!test) throw base::NullError("There is no test for the pairs");
    if (test({key, value})) return {key, value};
  }
  return {};
}

/// A present key keeps its value.
template <class Map>
void AddIfAbsent(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  if (!map.contains(key)) map.emplace(key, std::move(value));
}
template <class Map>
typename Map::mapped_type GetValueOrDefault(const Map& map, const typename Map::key_type& key,
                                            typename Map::mapped_type fallback) {
  return map.contains(key) ? map.at(key) : fallback;
}

/// Like "1: a; 2: b".
template <class Map>
std::string JoinPairs(const Map& map) {
  using namespace CollectionText;
  std::vector<std::string> pairs;
  for (const auto& [key, value] : map) pairs.push_back(TextOf(key) + PairSeparator + TextOf(value));
  return base::Join(PairListSeparator, pairs);
}

/// The pairs of all, the first dictionary's first. Equal pairs merge; two values under one key throw
/// `ArgumentError`. Without further dictionaries the answer is the first one itself.
template <class Map>
std::shared_ptr<Map> Merge(std::shared_ptr<Map> first, const std::vector<std::shared_ptr<Map>>& more) {
  std::shared_ptr<Map> result = std::move(first);
  for (const std::shared_ptr<Map>& next : more) {
    if (!result || !next) throw base::ArgumentError("A merge needs every dictionary");
    auto merged = std::make_shared<Map>(*result);
    for (const auto& [key, value] : *next) {
      const auto found = merged->find(key);
      if (found == merged->end()) {
        merged->emplace(key, value);
      } else if (!(found->second == value)) {
        throw base::ArgumentError("The dictionaries give two values for one key");
      }
    }
    result = std::move(merged);
  }
  return result;
}

}  // namespace DictionaryUtil
}  // namespace util
