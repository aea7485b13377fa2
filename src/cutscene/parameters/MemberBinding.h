#pragma once

#include <string>
#include <vector>

#include "cutscene/parameters/ReflectionTools.h"

namespace cutscene {

enum class MemberKind { Unbound, Property, Field };

/// Names the member that a parameter animates.
struct MemberBinding {
  /// Looks the names up. What is not found stays null.
  void Resolve();

  std::string memberPath;
  /// The type where the path begins.
  std::string rootTypeName;
  /// The descendant of an animated object that has the component; empty for the object itself.
  std::string childPath;
  MemberKind kind = MemberKind::Unbound;

  const Type* rootType = nullptr;
  MemberInfo member;
  const Type* valueType = nullptr;
};

void Describe(TypeBuilder<MemberKind>& type);
void Describe(TypeBuilder<MemberBinding>& type);

/// The members that a class marks as animatable, also inside its marked containers.
namespace AnimatableMemberPaths {

std::vector<std::string> Collect(const Type& type, const std::string& prefix = {});
inline std::vector<std::string> Get(const Tracked& owner) { return Collect(owner.GetType()); }

}  // namespace AnimatableMemberPaths
}  // namespace cutscene
