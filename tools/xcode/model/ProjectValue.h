#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace xcode {

class ProjectDictionary;
class ProjectList;
class SortedProjectDictionary;
class XcodeProjectObject;

/// A value of a project tree: none, a text, a 32-bit integer, or a shared dictionary, list or model
/// object. Copies of a container value share the container. A text holds the file's written form: the
/// backslash pairs of a quoted text stay as they were read.
class ProjectValue {
 public:
  ProjectValue() = default;
  ProjectValue(std::string text) : value(std::move(text)) {}
  ProjectValue(const char* text) : value(std::string(text)) {}
  ProjectValue(std::string_view text) : value(std::string(text)) {}
  ProjectValue(int integer) : value(integer) {}
  ProjectValue(std::shared_ptr<ProjectDictionary> dictionary);
  ProjectValue(std::shared_ptr<ProjectList> list);
  ProjectValue(std::shared_ptr<XcodeProjectObject> object);

  bool IsNull() const { return value.index() == 0; }
  bool IsText() const { return value.index() == 1; }
  bool IsInteger() const { return value.index() == 2; }
  bool IsDictionary() const { return value.index() == 3; }
  bool IsList() const { return value.index() == 4; }
  bool IsObject() const { return value.index() == 5; }

  /// Each throws `CastError` for a value of another kind.
  const std::string& AsText() const;
  int AsInteger() const;
  ProjectDictionary& AsDictionary() const;
  const std::shared_ptr<ProjectDictionary>& DictionaryPointer() const;
  ProjectList& AsList() const;
  const std::shared_ptr<ProjectList>& ListPointer() const;
  XcodeProjectObject& AsObject() const;
  const std::shared_ptr<XcodeProjectObject>& ObjectPointer() const;

  std::string_view KindName() const;
  /// The text form of diagnostics: texts and integers as they are, containers described.
  std::string Describe() const;

  /// Texts and integers are equal by value, containers and objects when they are the same one.
  friend bool operator==(const ProjectValue& a, const ProjectValue& b);

 private:
  std::variant<std::monostate, std::string, int, std::shared_ptr<ProjectDictionary>,
               std::shared_ptr<ProjectList>, std::shared_ptr<XcodeProjectObject>>
      value;
};

struct ProjectEntry {
  std::string key;
  ProjectValue value;
};

/// A dictionary that keeps its entries in the order they were added, except that an entry added after
/// removals takes the place of the entry removed last. The writer writes entries in this order.
class ProjectDictionary {
 public:
  class Iterator {
   public:
    Iterator(const std::vector<ProjectEntry>* slots, const std::vector<bool>* used, std::size_t at)
        : slots(slots), used(used), at(at) {
      Skip();
    }
    const ProjectEntry& operator*() const { return (*slots)[at]; }
    const ProjectEntry* operator->() const { return &(*slots)[at]; }
    Iterator& operator++() {
      ++at;
      Skip();
      return *this;
    }
    bool operator==(const Iterator& other) const { return at == other.at; }

   private:
    void Skip() {
      while (at < slots->size() && !(*used)[at]) ++at;
    }
    const std::vector<ProjectEntry>* slots;
    const std::vector<bool>* used;
    std::size_t at;
  };

  Iterator begin() const { return Iterator(&slots, &used, 0); }
  Iterator end() const { return Iterator(&slots, &used, slots.size()); }

  std::size_t Count() const { return count; }
  bool IsEmpty() const { return count == 0; }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  /// Null when the key is absent.
  const ProjectValue* Find(std::string_view key) const;
  ProjectValue* Find(std::string_view key);
  /// Throws `RangeError` naming the key when it is absent.
  const ProjectValue& At(std::string_view key) const;

  /// Throws `ArgumentError` when the key is present.
  void Add(std::string_view key, ProjectValue value);
  void Set(std::string_view key, ProjectValue value);
  /// False when the key was absent.
  bool Remove(std::string_view key);

  /// Each adds every entry of the source in its order; a key already here throws `ArgumentError`.
  void AppendAll(const ProjectDictionary& source);
  void AppendAllSorted(const SortedProjectDictionary& source);

  std::string Describe() const;
  std::string DescribeBracketed() const;

 private:
  std::size_t Slot(std::string_view key) const;
  void BuildIndex();

  std::vector<ProjectEntry> slots;
  std::vector<bool> used;
  /// Freed places, the last freed at the back.
  std::vector<std::size_t> freed;
  std::size_t count = 0;
  /// Built once the dictionary grows large, so that small ones cost no hash table.
  std::unordered_map<std::string, std::size_t> index;
};

/// Values in order, repeats allowed.
class ProjectList {
 public:
  ProjectList() = default;
  ProjectList(std::vector<ProjectValue> items) : items(std::move(items)) {}

  const std::vector<ProjectValue>& Items() const { return items; }
  std::size_t Count() const { return items.size(); }
  bool IsEmpty() const { return items.empty(); }
  void Add(ProjectValue value) { items.push_back(std::move(value)); }
  /// Removes the first equal item; false when there is none.
  bool Remove(const ProjectValue& value);
  bool Contains(const ProjectValue& value) const;
  void Clear() { items.clear(); }

  /// Every item must be a text.
  std::string Describe() const;
  std::string DescribeBracketed() const;

 private:
  std::vector<ProjectValue> items;
};

/// A dictionary kept in ascending key order, byte by byte.
class SortedProjectDictionary {
 public:
  const std::map<std::string, ProjectValue, std::less<>>& Entries() const { return entries; }
  std::size_t Count() const { return entries.size(); }
  /// Throws `ArgumentError` when the key is present.
  void Add(std::string_view key, ProjectValue value);
  void AppendAll(const ProjectDictionary& source);

 private:
  std::map<std::string, ProjectValue, std::less<>> entries;
};

std::shared_ptr<ProjectDictionary> NewDictionary();
std::shared_ptr<ProjectList> NewList(std::vector<ProjectValue> items = {});

}  // namespace xcode
