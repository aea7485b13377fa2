#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Shared.h"

namespace mobile {

class SdkProfile;

/// The board hub's profiles by id, walked in the order they came. A board page names a profile per entry, out
/// of many thousands known, so the table is laid out for that look-up: a flat array of small slots, eight to
/// a cache line, each holding part of an id's hash and the place of its profile in a list of ids and profiles
/// kept in the order they came. A caller that reads an id well before it looks it up hashes it then and
/// `Prefetch`es its slot, so that the look-up finds the slot in the cache. A board page that comes again
/// names its profiles in the order it named them before, which is the order they were added, so a look-up
/// first tries the entry after the one found or added last: a page in that order is read from the list front
/// to back, and any other order costs one comparison more.
class ProfileTable {
 public:
  struct Entry {
    std::string id;
    base::Shared<SdkProfile> profile;
  };

  /// The hash that `Find` and `Prefetch` take.
  static std::size_t HashOf(std::string_view id);

  /// Null when no profile has the id.
  const base::Shared<SdkProfile>* Find(std::string_view id) const { return Find(id, HashOf(id)); }
  /// `hash` is `HashOf(id)`.
  const base::Shared<SdkProfile>* Find(std::string_view id, std::size_t hash) const;
  base::Shared<SdkProfile> GetOr(std::string_view id) const;
  bool ContainsKey(std::string_view id) const { return Find(id) != nullptr; }
  /// Starts loading the slot where a look-up of the hash begins.
  void Prefetch(std::size_t hash) const;

  /// Adds the profile under its `Id`; false, and no change, when a profile of that id is there already.
  bool TryAdd(base::Shared<SdkProfile> profile);

  int Count() const { return static_cast<int>(entries.size()); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  struct Slot {
    /// The hash's high half: most slots that a look-up passes are told apart without reading an id.
    uint32_t tag = 0;
    /// The entry's place in `entries`, or `kEmpty`.
    uint32_t index = kEmpty;
  };

  /// The slot that holds the id, or the empty one where it would go.
  std::size_t SlotFor(std::string_view id, std::size_t hash) const;
  void Grow();

  /// A power of two long, at most three quarters full.
  std::vector<Slot> slots;
  std::vector<Entry> entries;
  /// The place in `entries` of the id found or added last; one before the first when there is none.
  mutable uint32_t last = kEmpty;
};

}  // namespace mobile
