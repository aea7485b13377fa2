/*
 * Reads pairs of numbers from one constant and hands out the pair at the game's battle counter.
 * The counter is read at each call, so the answers change as it moves.
 */
#include "services/IndexedPairTable.h"

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ConstantId.h"
#include "core/ListText.h"
#include "core/root/GameRoot.h"
#include "data/ConfigTables.h"

namespace game {

IndexedPairTable::IndexedPairTable() {
  for (const std::string& pair :
       Split(ConfigTables::GetConstant(ConstantId::OpeningBattles), ListText::ItemSeparator)) {
    const std::vector<std::string> numbers = Split(pair, ListText::PairSeparator);
    pairs.emplace_back(ParseInt(numbers.front()), ParseInt(At(numbers, 1)));
  }
}

// The counter starts from zero: with three pairs, 0 to 2 have one and 3 does not.
bool IndexedPairTable::HasIndex() const { return GameRoot::Instance().battleCounter < Count(pairs); }

int IndexedPairTable::GetFirst() const { return At(pairs, GameRoot::Instance().battleCounter).first; }

int IndexedPairTable::GetSecond() const { return At(pairs, GameRoot::Instance().battleCounter).second; }

}  // namespace game
