/*
 * Hands out shared named constants by place. Each At goes through NamedAt, which creates the whole
 * table of its kind on first use and keeps it in the world state; the kinds differ in their count
 * and text function.
 */
#include "mobile/promo/PromoConstants.h"

#include <vector>

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/scene/WorldState.h"

namespace mobile {
namespace {

template <class Kind>
struct NamedConstants {
  std::vector<base::Shared<Kind>> named;
};

// The record kinds whose texts come back at a later place.
constexpr int kRecordTableRepeats[][2] = {{18, 4}, {23, 5}, {26, 7}, {33, 12}};

// A repeated place takes the text of its earlier one: 18 leads to 4 and gives "record.4". The two
// are separate objects that compare equal.
std::string RecordTableText(int position) {
  for (const auto& [later, earlier] : kRecordTableRepeats) {
    if (position == later) return RecordTableText(earlier);
  }
  return fmt::format("record.{}", position);
}

template <class Kind>
const base::Shared<Kind>& NamedAt(int position, std::string (*text)(int)) {
  std::vector<base::Shared<Kind>>& named = engine::WorldState<NamedConstants<Kind>>().named;
  // Filled once and in full; the vector does not grow afterwards, so returned references stay
  // valid while the world state holds it.
  if (named.empty()) {
    for (int i = 1; i <= Kind::kCount; ++i) named.push_back(base::MakeShared<Kind>(text(i)));
  }
  // Places count from 1 and the vector from 0, so place 7 is named[6]; the check keeps that index
  // inside the vector.
  if (position < 1 || position > Kind::kCount)
    throw base::RangeError(fmt::format("there is no promo constant at place {}", position));
  return named[position - 1];
}

}  // namespace

const base::Shared<PromoConstants>& PromoConstants::At(int position) {
  return NamedAt<PromoConstants>(position, [](int i) { return fmt::format("category.{}", i); });
}

const base::Shared<PromoRecordTable>& PromoRecordTable::At(int position) {
  return NamedAt<PromoRecordTable>(position, &RecordTableText);
}

const base::Shared<PromoValueTableA>& PromoValueTableA::At(int position) {
  return NamedAt<PromoValueTableA>(position, [](int i) { return fmt::format("access.{}", i); });
}

const base::Shared<PromoValueTableB>& PromoValueTableB::At(int position) {
  return NamedAt<PromoValueTableB>(position, [](int i) { return fmt::format("scope.{}", i); });
}

}  // namespace mobile
