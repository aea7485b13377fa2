/*
 * Finds profiles by id with linear probing over a flat array of slots that point into a separate
 * list of entries. TryAdd grows the slots if needed, probes for the id and appends to the list;
 * Find tries the entry after the last hit before it probes. Nothing is ever removed, so a probe
 * may stop at the first empty slot.
 */
#include "mobile/hubs/ProfileTable.h"

#include <functional>
#include <utility>

#include "mobile/hubs/BoardRecords.h"

namespace mobile {
namespace {

constexpr std::size_t kFirstSlotCount = 16;

uint32_t TagOf(std::size_t hash) { return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32); }

}  // namespace

std::size_t ProfileTable::HashOf(std::string_view id) {
  // Mixed again, as the table takes the low bits.
  const unsigned long long hash = std::hash<std::string_view>{}(id) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(hash ^ (hash >> 32));
}

std::size_t ProfileTable::SlotFor(std::string_view id, std::size_t hash) const {
  // The slots must not be empty here: the mask needs a power of two, and the loop relies on a free
  // slot to end.
  const std::size_t mask = slots.size() - 1;
  const uint32_t tag = TagOf(hash);
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots[at];
    if (slot.index == kEmpty || (slot.tag == tag && entries[slot.index].id == id)) return at;
  }
}

const base::Shared<SdkProfile>* ProfileTable::Find(std::string_view id, std::size_t hash) const {
  // `kEmpty` is the largest index, so the entry after none is the first.
  if (const uint32_t next = last + 1; next < entries.size() && entries[next].id == id) {
    last = next;
    return &entries[next].profile;
  }
  if (slots.empty()) return nullptr;
  const Slot& slot = slots[SlotFor(id, hash)];
  if (slot.index == kEmpty) return nullptr;
  last = slot.index;
  // The pointer leads into the entry list, so a later add that reallocates the list invalidates
  // it.
  return &entries[slot.index].profile;
}

base::Shared<SdkProfile> ProfileTable::GetOr(std::string_view id) const {
  const base::Shared<SdkProfile>* found = Find(id);
  return found ? *found : nullptr;
}

void ProfileTable::Prefetch(std::size_t hash) const {
  if (!slots.empty()) __builtin_prefetch(&slots[hash & (slots.size() - 1)]);
}

bool ProfileTable::TryAdd(base::Shared<SdkProfile> profile) {
  // Growing comes before the slot reference is taken, as it replaces the slots. With 16 slots the
  // twelfth entry still fits (48 > 48 is false); the thirteenth doubles them to 32.
  if ((entries.size() + 1) * 4 > slots.size() * 3) Grow();
  const std::size_t hash = HashOf(profile->Id);
  Slot& slot = slots[SlotFor(profile->Id, hash)];
  if (slot.index != kEmpty) return false;
  slot = {TagOf(hash), static_cast<uint32_t>(entries.size())};
  entries.push_back({profile->Id, std::move(profile)});
  return true;
}

void ProfileTable::Grow() {
  slots.assign(slots.empty() ? kFirstSlotCount : slots.size() * 2, Slot{});
  const std::size_t mask = slots.size() - 1;
  for (uint32_t index = 0; index < entries.size(); ++index) {
    const std::size_t hash = HashOf(entries[index].id);
    // The listed ids are distinct, so an empty slot is enough and no id is compared.
    std::size_t at = hash & mask;
    while (slots[at].index != kEmpty) at = (at + 1) & mask;
    slots[at] = {TagOf(hash), index};
  }
}

}  // namespace mobile
