#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "graph/Framework.h"
#include "graph/reflection/ReflectionUtil.h"

/// Turns graphs, tasks and blackboards into JSON text and back. What cannot be read is a `FormatError`.
namespace graph::GraphSerializer {

/// Whether a graph or a blackboard that has built itself from its stored text ignores further loads. True at
/// first.
bool DeserializeOnce();
void SetDeserializeOnce(bool once);

/// `references` is emptied, and then holds the engine objects met.
std::string Serialize(const Type& type, const Value& object, bool pretty, ObjectReferences& references);
/// For a list that other texts rely on: what it holds keeps its place.
std::string SerializeAdding(const Type& type, const Value& object, ObjectReferences& references);

/// Null for an empty text. With an `existing` shared object, fills and returns that one.
Value DeserializeObject(const Type& type, const std::string& text, const ObjectReferences& references = {},
                        const Value& existing = {});

/// A deep copy of the stored fields. Engine objects, and back links that lead outside, still refer to the
/// same.
Value CloneObject(const Value& object);

/// `T` is a record, or a `Shared` of a class.
template <class T>
T Deserialize(const std::string& text, const ObjectReferences& references = {}, const Value& existing = {}) {
  return DeserializeObject(ReflectionUtil::ValueTypeOf<T>(), text, references, existing).template As<T>();
}

template <class T>
T Clone(const T& object) {
  TypeOf<T>();
  return CloneObject(object).template As<T>();
}

/// For diagnosis: writes the text, indented, to a file in the temporary folder, has the system open it, and
/// returns its path.
std::filesystem::path ShowInViewer(std::string_view text, std::string_view fileName = {});

}  // namespace graph::GraphSerializer
