#pragma once

#include <filesystem>
#include <map>

#include "xcode/json/TokenJsonCodec.h"
#include "xcode/plist/PropertyListValue.h"

namespace xcode {

/// The property lists that an editor has changed and not yet written, by file.
using PendingPropertyLists = std::map<std::filesystem::path, PropertyListValue>;

/// Merges a mod's entries into an application's property list. With a pending store it reads through it
/// and leaves the changed list there for the editor's `Save`; without one it writes the file itself, in XML.
class PropertyListPatch {
 public:
  static constexpr std::string_view kSpecialKey = "urlTypes";
  static constexpr std::string_view kNamedListKey = "CFBundleURLTypes";
  static constexpr std::string_view kItemNameKey = "CFBundleURLName";
  static constexpr std::string_view kItemRoleKey = "CFBundleTypeRole";
  static constexpr std::string_view kItemListKey = "CFBundleURLSchemes";
  static constexpr std::string_view kJsonNameKey = "name";
  static constexpr std::string_view kJsonRoleKey = "role";
  static constexpr std::string_view kJsonListKey = "schemes";
  static constexpr std::string_view kRoleDefault = "Editor";

  explicit PropertyListPatch(std::filesystem::path path, PendingPropertyLists* pending = nullptr)
      : path(std::move(path)), pending(pending) {}

  /// Does nothing without entries. Throws `CastError` for a file whose root is no dictionary, and for
  /// entries of the wrong kind, before anything is written.
  void Apply(const JsonValue* entries);
  void ApplyEntry(std::string_view key, const JsonValue& value, PropertyListValue& dictionary);
  void MergeNamedList(const JsonValue& items, PropertyListValue& dictionary);
  static PropertyListValue* FindNamed(PropertyListValue& list, std::string_view name);

  /// The property-list form of a decoded table: numbers become reals. Null has none, and throws.
  static PropertyListValue CreateFilled(const JsonValue& table);
  static PropertyListValue Convert(const JsonValue& value);

  bool Changed() const { return changed; }

 private:
  std::filesystem::path path;
  PendingPropertyLists* pending;
  bool changed = false;
};

}  // namespace xcode
