/*
 * Gives checked access to the values of a project tree, describes them for diagnostics and
 * implements their containers. A ProjectValue holds one variant, and the accessors test its kind
 * before reading it. ProjectDictionary stores entries in slots that are reused after removal:
 * lookups go through Slot, which scans while `index` is empty and hashes otherwise, so Add and
 * Remove must keep `slots`, `used`, `freed`, `count` and `index` in step. SortedProjectDictionary
 * holds the same values by key, and entries can be appended in both directions.
 */
#include "xcode/model/ProjectValue.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "xcode/model/ProjectObjects.h"

namespace xcode {

namespace {

/// Dictionaries larger than this look keys up through a hash table.
constexpr std::size_t kIndexedSize = 12;

}  // namespace

// A null pointer still makes a value of the dictionary kind, not a null value, so the pointer must
// be set before AsDictionary dereferences it. The same goes for the list and object constructors
// below.
ProjectValue::ProjectValue(std::shared_ptr<ProjectDictionary> dictionary) : value(std::move(dictionary)) {}
ProjectValue::ProjectValue(std::shared_ptr<ProjectList> list) : value(std::move(list)) {}
ProjectValue::ProjectValue(std::shared_ptr<XcodeProjectObject> object) : value(std::move(object)) {}

// The numbers are the places of the alternatives in the variant; reordering those means changing
// this switch, Describe, the Is tests and each std::get together.
std::string_view ProjectValue::KindName() const {
  switch (value.index()) {
    case 0: return "null";
    case 1: return "text";
    case 2: return "integer";
    case 3: return "dictionary";
    case 4: return "list";
    default: return "object";
  }
}

namespace {

[[noreturn]] void WrongKind(const ProjectValue& value, std::string_view wanted) {
  throw base::CastError(fmt::format("a {} where a {} was expected", value.KindName(), wanted));
}

}  // namespace

const std::string& ProjectValue::AsText() const {
  if (!IsText()) WrongKind(*this, "text");
  return std::get<1>(value);
}

int ProjectValue::AsInteger() const {
  if (!IsInteger()) WrongKind(*this, "integer");
  return std::get<2>(value);
}

ProjectDictionary& ProjectValue::AsDictionary() const { return *DictionaryPointer(); }

// The returned reference points into this value and ends when the value is reassigned; copy the
// pointer to keep the dictionary alive longer.
const std::shared_ptr<ProjectDictionary>& ProjectValue::DictionaryPointer() const {
  if (!IsDictionary()) WrongKind(*this, "dictionary");
  return std::get<3>(value);
}

ProjectList& ProjectValue::AsList() const { return *ListPointer(); }

const std::shared_ptr<ProjectList>& ProjectValue::ListPointer() const {
  if (!IsList()) WrongKind(*this, "list");
  return std::get<4>(value);
}

XcodeProjectObject& ProjectValue::AsObject() const { return *ObjectPointer(); }

const std::shared_ptr<XcodeProjectObject>& ProjectValue::ObjectPointer() const {
  if (!IsObject()) WrongKind(*this, "object");
  return std::get<5>(value);
}

// Recurses through dictionaries and lists, so a container must not hold itself, directly or
// further down, or the calls would not end.
std::string ProjectValue::Describe() const {
  switch (value.index()) {
    case 0: return "null";
    case 1: return AsText();
    case 2: return std::to_string(AsInteger());
    case 3: return AsDictionary().DescribeBracketed();
    case 4: return AsList().DescribeBracketed();
    default: return AsObject().DescribeBracketed();
  }
}

bool operator==(const ProjectValue& a, const ProjectValue& b) { return a.value == b.value; }

// Returns the place of the key, or `slots.size()` when it is absent; the callers compare against
// that size. The scan has to test `used`, because a freed slot keeps an empty key that would
// otherwise match a search for the empty text.
std::size_t ProjectDictionary::Slot(std::string_view key) const {
  if (!index.empty()) {
    const auto found = index.find(std::string(key));
    return found == index.end() ? slots.size() : found->second;
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (used[i] && slots[i].key == key) return i;
  }
  return slots.size();
}

const ProjectValue* ProjectDictionary::Find(std::string_view key) const {
  const std::size_t slot = Slot(key);
  return slot < slots.size() ? &slots[slot].value : nullptr;
}

// The pointer leads into `slots`, so a later Add may leave it dangling when the vector grows.
ProjectValue* ProjectDictionary::Find(std::string_view key) {
  const std::size_t slot = Slot(key);
  return slot < slots.size() ? &slots[slot].value : nullptr;
}

const ProjectValue& ProjectDictionary::At(std::string_view key) const {
  const ProjectValue* value = Find(key);
  if (!value) throw base::RangeError(fmt::format("the entry \"{}\" is missing", key));
  return *value;
}

// Runs only while `index` is empty. Freed slots are passed over, so the table maps just the live
// keys.
void ProjectDictionary::BuildIndex() {
  index.reserve(slots.size() * 2);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (used[i]) index.emplace(slots[i].key, i);
  }
}

void ProjectDictionary::Add(std::string_view key, ProjectValue value) {
  if (Contains(key)) throw base::ArgumentError(fmt::format("the key \"{}\" is already present", key));
  std::size_t slot;
  if (!freed.empty()) {
    // Reuses the place freed last. With A, B, C stored and A then B removed, adding D and E gives
    // the order E, D, C.
    slot = freed.back();
    freed.pop_back();
    slots[slot] = {std::string(key), std::move(value)};
    used[slot] = true;
  } else {
    slot = slots.size();
    slots.push_back({std::string(key), std::move(value)});
    used.push_back(true);
  }
  ++count;
  // A table once built is kept up to date even if removals bring the count back under the limit.
  // The 13th entry triggers the build; if the table is emptied by removals, lookups scan again
  // until the count next passes 12.
  if (!index.empty()) {
    index.emplace(std::string(key), slot);
  } else if (count > kIndexedSize) {
    BuildIndex();
  }
}

void ProjectDictionary::Set(std::string_view key, ProjectValue value) {
  // A present key keeps its place in the order; only its value changes.
  if (ProjectValue* present = Find(key)) {
    *present = std::move(value);
  } else {
    Add(key, std::move(value));
  }
}

bool ProjectDictionary::Remove(std::string_view key) {
  const std::size_t slot = Slot(key);
  if (slot == slots.size()) return false;
  // The table entry must go before the slot is cleared, since the erase reads the key from that
  // slot.
  if (!index.empty()) index.erase(slots[slot].key);
  used[slot] = false;
  // Clearing the slot also gives up its share of a container value, although the slot itself stays
  // for reuse.
  slots[slot] = {};
  freed.push_back(slot);
  --count;
  return true;
}

void ProjectDictionary::AppendAll(const ProjectDictionary& source) {
  // A repeated key throws partway, and the entries added before it stay. Container values are
  // shared with the source, not cloned.
  for (const ProjectEntry& entry : source) Add(entry.key, entry.value);
}

void ProjectDictionary::AppendAllSorted(const SortedProjectDictionary& source) {
  for (const auto& [key, value] : source.Entries()) Add(key, value);
}

std::string ProjectDictionary::Describe() const {
  std::string text;
  // Each entry ends with "; ", so the bracketed form of a = 1 is "{ a = 1; }" and that of an empty
  // dictionary "{ }".
  for (const ProjectEntry& entry : *this) text += fmt::format("{} = {}; ", entry.key, entry.value.Describe());
  return text;
}

std::string ProjectDictionary::DescribeBracketed() const { return "{ " + Describe() + "}"; }

bool ProjectList::Remove(const ProjectValue& value) {
  for (auto item = items.begin(); item != items.end(); ++item) {
    if (*item == value) {
      // The erase invalidates the iterator, so the loop must end here.
      items.erase(item);
      return true;
    }
  }
  return false;
}

bool ProjectList::Contains(const ProjectValue& value) const {
  for (const ProjectValue& item : items) {
    if (item == value) return true;
  }
  return false;
}

std::string ProjectList::Describe() const {
  std::string text;
  // Items of every kind are described, each followed by a comma: "( a, b, )".
  for (const ProjectValue& item : items) text += item.Describe() + ", ";
  return text;
}

std::string ProjectList::DescribeBracketed() const { return "( " + Describe() + ")"; }

void SortedProjectDictionary::Add(std::string_view key, ProjectValue value) {
  // The emplace leaves a present entry untouched and reports false, so a failed Add changes
  // nothing.
  if (!entries.emplace(std::string(key), std::move(value)).second) {
    throw base::ArgumentError(fmt::format("the key \"{}\" is already present", key));
  }
}

void SortedProjectDictionary::AppendAll(const ProjectDictionary& source) {
  for (const ProjectEntry& entry : source) Add(entry.key, entry.value);
}

std::shared_ptr<ProjectDictionary> NewDictionary() { return std::make_shared<ProjectDictionary>(); }

std::shared_ptr<ProjectList> NewList(std::vector<ProjectValue> items) {
  return std::make_shared<ProjectList>(std::move(items));
}

}  // namespace xcode
