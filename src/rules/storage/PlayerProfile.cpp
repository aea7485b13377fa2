/*
 * Keeps a player's profile in memory and queues each changed property as a text row. The setters
 * go through Store, which updates the member and puts its text in pendingChanges under the name
 * from the tables below. LoadRow goes the other way, from name to member, and queues nothing.
 * CollectSaveRows copies the queue without emptying it, so the rows stay until ForgetChanges is
 * called.
 */
#include "rules/storage/PlayerProfile.h"

#include <algorithm>
#include <utility>

#include "base/Parse.h"

namespace rules {
namespace {

template <class T>
struct Property {
  std::string_view name;
  T PlayerProfile::* member;
};

// The names are the keys of the stored rows.
constexpr Property<std::string> kTexts[] = {
    {"OwnerId", &PlayerProfile::ownerId},
    {"DisplayName", &PlayerProfile::displayName},
    {"CreatedAt", &PlayerProfile::createdAt},
};
constexpr Property<int> kNumbers[] = {
    {"Level", &PlayerProfile::level},
    {"Experience", &PlayerProfile::experience},
    {"SelectedItemId", &PlayerProfile::selectedItemId},
    {"SummaryValueA", &PlayerProfile::summaryValueA},
    {"SummaryValueB", &PlayerProfile::summaryValueB},
    {"ExtraValue", &PlayerProfile::extraValue},
    {"Watermark", &PlayerProfile::watermark},
};

}  // namespace

// extraValue and watermark are stored with the values they already hold, so that each gets a row
// even if it never changes.
void PlayerProfile::Setup(const std::string& owner, DateTime now) {
  Store(&PlayerProfile::ownerId, owner);
  Store(&PlayerProfile::extraValue, extraValue);
  Store(&PlayerProfile::createdAt, now.ToString("yyyy-MM-dd HH:mm:ss"));
  SetWatermark(watermark);
}

void PlayerProfile::SetDisplayName(const std::string& name) { Store(&PlayerProfile::displayName, name); }

void PlayerProfile::SetLevel(int value) { Store(&PlayerProfile::level, value); }

void PlayerProfile::SetExperience(int value) { Store(&PlayerProfile::experience, value); }

void PlayerProfile::SetSelectedItemId(int value) { Store(&PlayerProfile::selectedItemId, value); }

void PlayerProfile::SetWatermark(int value) { Store(&PlayerProfile::watermark, value); }

void PlayerProfile::AddWatermark(int amount) {
  if (amount > 0) SetWatermark(watermark + amount);
}

// With a watermark of 80, a value of 50 lowers it to 50, while 90 changes nothing and queues no
// row.
void PlayerProfile::LowerWatermark(int value) {
  if (value < watermark) SetWatermark(value);
}

void PlayerProfile::PutPending(std::string_view name, Bytes bytes) {
  pendingChanges.Set(name, std::move(bytes));
}

void PlayerProfile::LoadRow(std::string_view name, BytesView value) {
  for (const auto& text : kTexts) {
    if (text.name == name) this->*text.member = value;
  }
  for (const auto& number : kNumbers) {
    if (number.name == name) this->*number.member = ParseInt(value);
  }
}

void PlayerProfile::CollectSaveRows(std::vector<PlayerDbRow>& changes) const {
  // The owner is read here and not when a change is queued, so ownerId must be set before rows are
  // collected.
  for (const auto& [name, bytes] : pendingChanges)
    changes.push_back({false, ownerId, kTableNumber, name, bytes});
}

void PlayerProfile::ForgetChanges() {
  if (!pendingChanges.empty()) pendingChanges.Clear();
}

void PlayerProfile::Store(int PlayerProfile::* property, int value) {
  this->*property = value;
  // The name is found by comparing member pointers, and the result is used unchecked, so the
  // property must be listed in kNumbers.
  PutPending(std::ranges::find(kNumbers, property, &Property<int>::member)->name, std::to_string(value));
}

void PlayerProfile::Store(std::string PlayerProfile::* property, std::string value) {
  this->*property = value;
  PutPending(std::ranges::find(kTexts, property, &Property<std::string>::member)->name, std::move(value));
}

}  // namespace rules
