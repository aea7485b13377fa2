#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "graph/Framework.h"

namespace graph {

/// What stands in for a stored object whose class is gone. It keeps that object's text, so that storing it
/// again loses nothing.
class MissingTypePlaceholder {
 public:
  static constexpr char kMissingTypeKey[] = "$missingType";
  static constexpr char kKeptTextKey[] = "$keptText";

  std::string missingType;
  std::string keptText;

 protected:
  template <class Placeholder>
  static void DescribePlaceholder(TypeBuilder<Placeholder>& type) {
    type.Field(kMissingTypeKey, &Placeholder::missingType).Field(kKeptTextKey, &Placeholder::keptText);
  }

  /// "Missing: Patrol".
  std::string MissingText() const;
};

/// Marks a base class whose stored objects load as a placeholder while their class is gone, and as themselves
/// again once it is back.
class MissingTypeProcessor {
 public:
  MissingTypeProcessor(const Type& handled, const Type& placeholder)
      : handled(&handled), placeholder(&placeholder) {}

  bool CanProcess(const Type& type) const { return handled->IsAssignableFrom(type); }
  void OnBeforeDeserialize(Json& data) const;

 private:
  const Type* Resolve(const std::string& name) const;
  void Shelve(Json& data) const;
  void Recover(Json& data) const;

  const Type* handled;
  const Type* placeholder;
};

}  // namespace graph
