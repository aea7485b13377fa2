/*
 * Keeps a tween's settings as a short ordered list of key and value pairs and looks them up by
 * walking it. Hash turns a flat list of items into such a table, and Normalised turns a caller's
 * table into the form with float values and lower-case keys. Set, Add and Remove advance the
 * revision shared by all tables when the keys change, not when a value is replaced.
 */
#include "tween/ArgumentTable.h"

#include <tuple>

#include "base/Errors.h"
#include "base/Log.h"
#include "base/Text.h"
#include "tween/TweenTexts.h"

namespace tween {
namespace {

const base::Value kNull;

void RefuseNull(std::string_view key, const base::Value& value) {
  if (value.IsNull()) throw base::ArgumentError(fmt::format("The tween setting \"{}\" has no value", key));
}

// Keys are nearly always plain lower-case letters already; only others go through the full case mapping.
std::string LowerCase(const std::string& key) {
  // The cast matters where char is signed: a byte of 0x80 or more would then be negative and count
  // as plain.
  bool plain = true, lower = true;
  for (const char c : key) {
    plain = plain && static_cast<unsigned char>(c) < 0x80;
    lower = lower && !(c >= 'A' && c <= 'Z');
  }
  if (!plain) return base::ToLower(key);
  if (lower) return key;
  std::string result = key;
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

}  // namespace

TablePtr ArgumentTable::Hash(std::span<const base::Value> items) {
  if (items.size() % 2 != 0) {
    base::Log::Error("A tween's settings come in pairs of key and value, but {} items were given",
                     items.size());
    return nullptr;
  }
  auto table = std::make_shared<ArgumentTable>(items.size() / 2);
  for (size_t i = 0; i + 1 < items.size(); i += 2) {
    if (!items[i].Is<std::string>()) throw base::ArgumentError("A tween setting's key must be a text");
    const auto key = items[i].As<std::string>();
    RefuseNull(key, items[i + 1]);
    table->Add(key, items[i + 1]);
  }
  return table;
}

const base::Value& ArgumentTable::Get(std::string_view key) const {
  const base::Value* value = Find(key);
  return value ? *value : kNull;
}

const std::string& ArgumentTable::NoTextIn(const base::Value* value) {
  static const std::string kEmpty;
  // As is called for its throw alone: TextIn has already dealt with texts, so a value that gets
  // this far is of another type.
  if (value && !value->IsNull()) value->As<std::string>();
  return kEmpty;
}

void ArgumentTable::Set(std::string_view key, base::Value value) {
  if (base::Value* present = Find(key)) {
    *present = std::move(value);
  } else {
    // The key made where it lies, rather than made and moved there.
    entries.emplace_back(key, std::move(value));
    KeysChanged();
  }
}

void ArgumentTable::Add(std::string key, base::Value value) {
  if (Find(key)) throw base::ArgumentError(fmt::format("The tween setting \"{}\" is given twice", key));
  entries.emplace_back(std::move(key), std::move(value));
  KeysChanged();
}

bool ArgumentTable::Remove(std::string_view key) {
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    if (entry->first == key) {
      // Later entries move down one place, so the walk ends here rather than going on from a
      // shifted position.
      entries.erase(entry);
      KeysChanged();
      return true;
    }
  }
  return false;
}

// Whole numbers beyond 16777216 may round as they become floats: 16777217 becomes 16777216. The
// table it is called on changes as well as the copy.
TablePtr ArgumentTable::Normalised() {
  for (auto& [key, value] : entries) {
    RefuseNull(key, value);
    if (value.Is<int>()) {
      value = static_cast<float>(value.As<int>());
    } else if (value.Is<double>()) {
      value = static_cast<float>(value.As<double>());
    }
  }
  // Room for the id, owner, kind and method that a launch adds.
  auto copy = std::make_shared<ArgumentTable>(entries.size() + 4);
  // Add rather than Set, so that "X" and "x" throw instead of one silently replacing the other.
  for (const auto& [key, value] : entries) copy->Add(LowerCase(key), value);
  return copy;
}

// Keys of one length mostly differ in their first letter, so that is compared before the rest.
const base::Value* ArgumentTable::Find(std::string_view key) const {
  // An empty key has no first letter to compare, so it gets a walk of its own.
  if (key.empty()) {
    for (const auto& [name, value] : entries) {
      if (name.empty()) return &value;
    }
    return nullptr;
  }
  const char first = key.front();
  for (const auto& [name, value] : entries) {
    if (name.size() == key.size() && name.front() == first && name == key) return &value;
  }
  return nullptr;
}

base::Value* ArgumentTable::Find(std::string_view key) {
  return const_cast<base::Value*>(std::as_const(*this).Find(key));
}

ArgumentTable ShortTable(std::string_view key, base::Value value, float duration) {
  ArgumentTable table;
  table.Set(key, std::move(value));
  table.Set(TweenTexts::TextDuration, duration);
  return table;
}

}  // namespace tween
