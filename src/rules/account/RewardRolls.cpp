// The draws behind boxes and drops. They change the account's roll counters, but grant nothing.

#include <algorithm>

#include "base/Log.h"
#include "rules/account/PlayerAccount.h"
#include "rules/util/PackedIntArray.h"

namespace rules {
namespace {

constexpr int kPoolSearchTries = 32;

}  // namespace

// An empty array means nothing was rolled yet and gives 0. An array that cannot be read for this
// slot gives no value, and the caller must decide what that means.
std::optional<int64_t> PlayerAccount::RollCount(const KeyedValueRow& counts, const ChoiceEntry& entry) const {
  if (counts.packed.Get().empty()) return 0;
  const std::optional<int64_t> count = PackedIntArray::TryGet(counts.packed.Get(), entry.slot);
  if (!count) Log::Error("The roll counts of reward set {} cannot be read for {}", counts.key, clientId);
  return count;
}

// Draws one entry by weight and appends it to the results. The filter drops entries that have no
// row, have used up their cap, are already owned or listed, or have reached an item limit. False
// means that nothing was appended. A cap of 0 means no cap, and such entries are not counted.
bool PlayerAccount::RollRewardSet(const RewardSetRow& set, IdCounts& results,
                                  const OrderedSet<int>* excluded) {
  KeyedValueRow& counts = counterTable.GetOrCreate(set.id);
  const ChoiceEntry* pick =
      random.WeightedPick(set.entries, &ChoiceEntry::weight, [&](const ChoiceEntry& entry) {
        return !config.TryGetRow(entry.value) ||
               (entry.cap > 0 && RollCount(counts, entry).value_or(entry.cap) >= entry.cap) ||
               unitTable.Contains(entry.value) || IsGearOwnedOrListed(entry.value, results) ||
               (excluded && IsItemLimitReached(*excluded, entry.value));
      });
  if (!pick) return false;

  if (pick->cap > 0) {
    Bytes packed = PackedIntArray::OrEmpty(counts.packed);
    // The count has a value here, because the filter turns an unreadable count into the cap and so
    // never lets such an entry be picked. With a cap of 3 and a count of 2, the entry is picked
    // once more and stored as 3.
    if (!PackedIntArray::Set(packed, pick->slot, *RollCount(counts, *pick) + 1)) {
      Log::Error("The roll counts of reward set {} cannot be written for {}", set.id, clientId);
      return false;
    }
    counts.packed = std::move(packed);
  }
  results.push_back({pick->value, pick->count});
  return true;
}

// Looks at the rewards rolled so far as well as the account, so two sets of one box cannot give
// the same gear. Rows that are not gear are never held back here.
bool PlayerAccount::IsGearOwnedOrListed(int gearId, const IdCounts& listed) const {
  if (!config.IsRowOfClass<GearRow>(gearId)) return false;
  if (!unitTable.Contains(gearId) && std::ranges::count(listed, gearId, &IdCount::id) == 0) return false;
  Log::Error("{} would get the gear {} twice", clientId, gearId);
  return true;
}

bool PlayerAccount::IsItemLimitReached(const OrderedSet<int>& excluded, int itemId) {
  if (excluded.Contains(itemId)) return true;
  const auto* item = config.TryGet<ItemRow>(itemId);
  // An accountCap of 0 means no limit. Otherwise the recorded obtains are compared with it, so a
  // cap of 5 is reached at the fifth.
  return item && item->accountCap > 0 &&
         GetRecordEntry(CounterKey::CappedObtains, itemId) >= item->accountCap;
}

// An entry is open if at least one of its sets holds an item below its limit; rewards that are not
// items do not open it. The loops run on after the first open item, because capped has to collect
// the limited items of the whole pool.
void PlayerAccount::SplitByItemLimit(RowSpan<PoolEntry> pool, RowList<PoolEntry>& open,
                                     OrderedSet<int>& capped) {
  open.clear();
  capped.Clear();
  for (const PoolEntry* entry : pool) {
    bool isOpen = false;
    for (const ChoiceEntry& candidate : entry->candidates) {
      const auto* set = config.TryGet<RewardSetRow>(candidate.value);
      if (!set) continue;
      for (const ChoiceEntry& reward : set->entries) {
        // Passing capped as the excluded set lets an item found earlier be recognised without
        // reading its counter again.
        if (IsItemLimitReached(capped, reward.value)) {
          capped.Add(reward.value);
        } else if (config.IsRowOfClass<ItemRow>(reward.value)) {
          isOpen = true;
        }
      }
    }
    if (isOpen) open.push_back(entry);
  }
}

// Walks the pool from position and wraps at its end: with 5 entries, position 7 looks at entry 2.
// Each try moves position on, whether it hits or not, so the caller's next call starts behind the
// last entry looked at. An empty pool gives null at once.
const PoolEntry* PlayerAccount::PickWeightedEntry(RowSpan<PoolEntry> pool, int64_t& position) {
  for (int attempt = 0; attempt < kPoolSearchTries && !pool.empty(); ++attempt) {
    const PoolEntry* entry = At(pool, position++ % Count(pool));
    if (!random.Chance(entry->chance)) continue;
    if (entry->limit == 0) return entry;
    // A limited entry is counted as soon as it is picked, before its reward sets are rolled. A
    // limit of 0 takes the return above and is not counted.
    if (GetCounter(entry->id) < entry->limit) {
      AddCounter(entry->id, 1);
      return entry;
    }
  }
  return nullptr;
}

RowSpan<PoolEntry> PlayerAccount::PoolOf(const ItemRow& box) const {
  const RowSpan<PoolEntry> pool = config.TryGetTable07Group(box.poolId);
  if (pool.empty()) Log::Error("The box {} of {} names the unknown pool {}", box.id, clientId, box.poolId);
  return pool;
}

IdCounts PlayerAccount::RollFixedBox(const ItemRow& box) {
  IdCounts rolled;
  for (const int setId : box.rewardSetIds) {
    if (const auto* set = config.TryGet<RewardSetRow>(setId)) {
      // The shared list lets each set see the gear that earlier sets of this box gave.
      RollRewardSet(*set, rolled);
    } else {
      Log::Error("The box {} of {} names the unknown reward set {}", box.id, clientId, setId);
    }
  }
  if (rolled.empty()) {
    Log::Error("The box {} has nothing left for {}", box.id, clientId);
  } else {
    AddCounter(box.id, box.amount);
  }
  return rolled;
}

/// One opening goes round the pool at most once, from where the last one stopped.
std::optional<IdCounts> PlayerAccount::RollPoolBox(const ItemRow& box, RowSpan<PoolEntry> pool) {
  // For a pool box this counter is a running position, not a number of openings. It is not
  // wrapped: 12 in a pool of 10 resumes at entry 2.
  int64_t position = GetCounter(box.id);
  const int64_t end = position + Count(pool);
  IdCounts rolled;
  while (Count(rolled) < box.amount && position <= end) {
    if (const PoolEntry* entry = PickWeightedEntry(pool, position)) {
      RollPoolEntry(box, *entry, rolled);
    } else {
      Log::Error("The box {} of {} finds no entry in pool {} before position {}", box.id, clientId,
                 box.poolId, position);
    }
  }
  // The position is stored on failure too, so the next opening goes on from there.
  SetCounterValue(box.id, position);
  if (Count(rolled) == box.amount) return rolled;
  Log::Error("The box {} rolled {} of its {} rewards", box.id, rolled.size(), box.amount);
  return std::nullopt;
}

// Draws reward sets by weight until one yields something. A set that has nothing left joins tried
// and is filtered from the next draw, so the loop ends when all candidates are used up. An unknown
// set ends it at once.
bool PlayerAccount::RollPoolEntry(const ItemRow& box, const PoolEntry& entry, IdCounts& results) {
  OrderedSet<int> tried;
  const auto wasTried = [&](const ChoiceEntry& candidate) { return tried.Contains(candidate.value); };
  while (const ChoiceEntry* pick = random.WeightedPick(entry.candidates, &ChoiceEntry::weight, wasTried)) {
    const auto* set = config.TryGet<RewardSetRow>(pick->value);
    if (!set) {
      Log::Error("Pool entry {} of the box {} names the unknown reward set {}", entry.id, box.id,
                 pick->value);
      return false;
    }
    if (RollRewardSet(*set, results)) return true;
    tried.Add(pick->value);
  }
  return false;
}

IdCounts PlayerAccount::UnpackPackage(const ItemRow& box) {
  IdCounts contents;
  for (const int packageId : box.rewardSetIds) {
    AddCounter(box.id, box.amount);
    const auto* package = config.TryGet<PackageRow>(packageId);
    if (!package) continue;
    // The same id in two packages gives two pairs; nothing is merged.
    for (const auto& [id, count] : package->rewards) contents.push_back({id, count});
  }
  return contents;
}

}  // namespace rules
