/*
 * Lists the member paths that may be animated and turns a binding's stored names into type and
 * member pointers. `Collect` walks a type's members recursively, guided by their marks. `Resolve`
 * goes from the root type to the member to its value type, each step fed by the one before.
 */
#include "cutscene/parameters/MemberBinding.h"

#include "base/Describe.h"
#include "cutscene/parameters/Attributes.h"
#include "cutscene/parameters/ParameterAdapters.h"

namespace cutscene {
namespace {

/// `enclosing` holds the types being searched, so that a container that contains itself ends the search.
void CollectAnimatable(const Type& type, const std::string& prefix, std::set<const Type*> enclosing,
                       std::vector<std::string>& paths) {
  // The set is passed by value, so it holds only the types on the way down to here. Two sibling
  // members of one container type are therefore both searched.
  if (!enclosing.insert(&type).second) return;
  for (const MemberInfo member : ReflectionTools::GetFieldsAndProperties(type)) {
    const std::string path = prefix + member->name;
    // A marked field is listed whatever its type, a marked property only when an adapter exists
    // for its type.
    if (member->HasMark<AnimatableAttribute>() && (member.field || FindAdapter(member->type)))
      paths.push_back(path);
    const Type& inner = ReflectionTools::Referred(*member->type);
    if (inner.HasMark<AnimatableContainerAttribute>()) CollectAnimatable(inner, path + ".", enclosing, paths);
  }
}

}  // namespace

void Describe(TypeBuilder<MemberKind>& type) {
  type.Enumerator("Unbound", MemberKind::Unbound)
      .Enumerator("Property", MemberKind::Property)
      .Enumerator("Field", MemberKind::Field);
}

void Describe(TypeBuilder<MemberBinding>& type) {
  type.Field("memberPath", &MemberBinding::memberPath)
      .Field("rootTypeName", &MemberBinding::rootTypeName)
      .Field("childPath", &MemberBinding::childPath)
      .Field("kind", &MemberBinding::kind);
}

void MemberBinding::Resolve() {
  rootType = ReflectionTools::GetType(rootTypeName);
  // An unknown root type gives an empty member here, and that in turn a null `valueType`.
  member = ReflectionTools::GetMemberByPath(rootType, memberPath);
  valueType = ReflectionTools::GetMemberType(member);
}

std::vector<std::string> AnimatableMemberPaths::Collect(const Type& type, const std::string& prefix) {
  std::vector<std::string> paths;
  CollectAnimatable(type, prefix, {}, paths);
  return paths;
}

}  // namespace cutscene
