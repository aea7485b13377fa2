/*
 * Keeps the table through which handles learn whether their object lives. An object takes a slot
 * and a fresh id when made; expiring overwrites the slot and queues it for reuse, so old handles
 * no longer match.
 */
#include "base/Ref.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "base/Errors.h"
#include "base/Shared.h"
#include "base/Type.h"

namespace base {
namespace {

// No object has this id, so no handle matches a slot that holds it: neither a dead one nor the null one.
constexpr uint32_t kVacant = std::numeric_limits<uint32_t>::max();
constexpr detail::TrackingSlot kVacantSlot{nullptr, kVacant, false};

// Stands in for the table until the first object is made, so that a null handle can be tested
// before then.
constinit detail::TrackingSlot nullSlot = kVacantSlot;

}  // namespace

constinit detail::TrackingSlot* detail::trackingSlots = &nullSlot;
constinit detail::LastingTrackingTable detail::trackingTable;

void detail::ThrowNull(const std::type_info& pointerType, bool wasSet) {
  std::string name = ReadableName(pointerType);
  name.pop_back();
  throw NullError(wasSet ? "The " + name + " has been destroyed" : "Null reference to " + name);
}

uint32_t detail::AddTrackingSlot() {
  TrackingTable& table = trackingTable.table;
  if (table.slots.empty()) table.slots.push_back(kVacantSlot);
  const auto slot = static_cast<uint32_t>(table.slots.size());
  table.slots.emplace_back();
  // Growing may move the slots, and handles read them through this pointer.
  trackingSlots = table.slots.data();
  return slot;
}

void Tracked::Expire() {
  // After an early call the handle no longer matches, so the destructor's call does not queue the
  // slot twice.
  if (!handle) return;
  handle.Slot() = kVacantSlot;
  detail::trackingTable.table.vacancies.push_back(handle.slot);
}

void Tracked::SilenceCallbacks() {
  if (handle) handle.Slot().silenced = true;
}

const Type& Tracked::GetType() const { return Type::Of(typeid(*this)); }

std::string Tracked::ToString() const { return GetType().name; }

void detail::ThrowNotShared(const Tracked& object) {
  throw StateError("The " + object.GetType().name +
                   " is not shared: it was not made by MakeShared, or not yet");
}

}  // namespace base
