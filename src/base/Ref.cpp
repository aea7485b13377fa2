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

struct TrackingTable {
  /// Slot 0 is the null handle's, vacant for ever; it is made along with the first object's.
  std::vector<detail::TrackingSlot> slots;
  std::vector<uint32_t> vacancies;
  uint32_t lastId = 0;
};

// Never destroyed: a reference may be tested by the last destructor of the process. Built before any code
// runs, so that making an object need not ask whether it is there yet.
union LastingTable {
  constexpr LastingTable() : table() {}
  ~LastingTable() {}
  TrackingTable table;
};
constinit LastingTable lasting;

constinit detail::TrackingSlot nullSlot = kVacantSlot;

}  // namespace

constinit detail::TrackingSlot* detail::trackingSlots = &nullSlot;

void detail::ThrowNull(const std::type_info& pointerType, bool wasSet) {
  std::string name = ReadableName(pointerType);
  name.pop_back();
  throw NullError(wasSet ? "The " + name + " has been destroyed" : "Null reference to " + name);
}

Tracked::Tracked() {
  TrackingTable& table = lasting.table;
  if (table.vacancies.empty()) {
    if (table.slots.empty()) table.slots.push_back(kVacantSlot);
    handle.slot = static_cast<uint32_t>(table.slots.size());
    table.slots.emplace_back();
    detail::trackingSlots = table.slots.data();
  } else {
    handle.slot = table.vacancies.back();
    table.vacancies.pop_back();
  }
  handle.id = ++table.lastId;
  handle.Slot() = {this, handle.id, false};
}

void Tracked::Expire() {
  if (!handle) return;
  handle.Slot() = kVacantSlot;
  lasting.table.vacancies.push_back(handle.slot);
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
