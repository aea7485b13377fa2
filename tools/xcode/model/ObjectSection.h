#pragma once

#include <fmt/format.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "xcode/model/ProjectObjects.h"

namespace xcode {

/// The objects of one kind, typed, by identifier: copies of the objects dictionary's entries, which reach
/// the file again only when the editor rebuilds that dictionary from its sections.
template <class T, bool Sorted>
class BasicObjectSection {
 public:
  /// Takes the entries whose type entry names T. An entry that is no dictionary, or has no type entry,
  /// throws `FormatError`.
  template <class Source>
  static BasicObjectSection FromObjects(const Source& objects) {
    BasicObjectSection section;
    for (const auto& entry : Entries(objects)) {
      const auto& [identifier, value] = entry;
      const ProjectDictionary* data = nullptr;
      if (value.IsDictionary()) {
        data = &value.AsDictionary();
      } else if (value.IsObject()) {
        data = &value.AsObject().Data();
      } else {
        throw base::FormatError(
            fmt::format("the object {} is a {}, not a dictionary", identifier, value.KindName()));
      }
      const ProjectValue* type = data->Find(ProjectKey::kType);
      if (!type || !type->IsText())
        throw base::FormatError(fmt::format("the object {} has no type", identifier));
      if (type->AsText() != T::kTypeName) continue;
      section.AddObject(std::make_shared<T>(identifier, *data));
    }
    return section;
  }

  /// Throws `ArgumentError` for an identifier that the section holds.
  void AddObject(std::shared_ptr<T> object) {
    const std::string identifier = object->Id();
    if (Find(identifier))
      throw base::ArgumentError(fmt::format("the object {} is already present", identifier));
    if constexpr (Sorted) {
      objects.emplace(identifier, std::move(object));
    } else {
      order.push_back(identifier);
      objects.emplace(identifier, std::move(object));
    }
  }

  template <bool OtherSorted>
  void AddAll(const BasicObjectSection<T, OtherSorted>& other) {
    for (const auto& object : other.Objects()) AddObject(object);
  }

  std::shared_ptr<T> Find(std::string_view identifier) const {
    const auto found = objects.find(std::string(identifier));
    return found == objects.end() ? nullptr : found->second;
  }

  std::size_t Count() const { return objects.size(); }

  /// In the section's order: ascending identifiers when sorted, else the order of addition.
  std::vector<std::shared_ptr<T>> Objects() const {
    std::vector<std::shared_ptr<T>> result;
    result.reserve(objects.size());
    if constexpr (Sorted) {
      for (const auto& entry : objects) result.push_back(entry.second);
    } else {
      for (const std::string& identifier : order) result.push_back(objects.at(identifier));
    }
    return result;
  }

  /// Adds every object, in order, as a model value; a key already there throws `ArgumentError`.
  void AppendTo(SortedProjectDictionary& target) const {
    for (const auto& object : Objects()) {
      target.Add(object->Id(), ProjectValue(std::shared_ptr<XcodeProjectObject>(object)));
    }
  }
  void AppendTo(ProjectDictionary& target) const {
    for (const auto& object : Objects())
      target.Add(object->Id(), ProjectValue(std::shared_ptr<XcodeProjectObject>(object)));
  }

 private:
  static std::vector<std::pair<std::string, ProjectValue>> Entries(const ProjectDictionary& source) {
    std::vector<std::pair<std::string, ProjectValue>> entries;
    for (const ProjectEntry& entry : source) entries.emplace_back(entry.key, entry.value);
    return entries;
  }
  static std::vector<std::pair<std::string, ProjectValue>> Entries(const SortedProjectDictionary& source) {
    return {source.Entries().begin(), source.Entries().end()};
  }

  std::map<std::string, std::shared_ptr<T>, std::less<>> objects;
  std::vector<std::string> order;
};

template <class T>
using ObjectSection = BasicObjectSection<T, false>;
template <class T>
using SortedObjectSection = BasicObjectSection<T, true>;

}  // namespace xcode
