#pragma once

// The JSON form of graphs, tasks and blackboards. To the engine's forms it adds:
//   - identity: an object has an "$id" when something else refers to it. A back link is that id; a second
//   owner
//     writes { "$ref": id }
//   - engine objects as indexes into a list that goes with the text, or as "@Name" for an asset
//   - a class's name alone for an object whose fields keep their defaults

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/JsonReader.h"
#include "engine/assets/JsonWriter.h"
#include "graph/Framework.h"

namespace graph {

class ObjectReader;
class ObjectWriter;

inline constexpr std::string_view kIdKey = "$id";
inline constexpr std::string_view kRefKey = "$ref";
inline constexpr std::string_view kOutsideKey = "$outside";

/// Marks a type that has a JSON form of its own.
struct JsonConverter {
  Json (*write)(ObjectWriter& writer, Place place);
  void (*read)(ObjectReader& reader, const Json& json, Place place);
};

/// Marks a class in whose place a plain list may be written. It stands for a `listClass` that has it in
/// `field`.
struct WrittenAsList {
  const Type* listClass;
  std::string_view field;
};

/// Writes one document.
class ObjectWriter final : public JsonWriter {
 public:
  /// Engine objects are added to `references`. A back link to an object that is not in the document is added
  /// to `outsiders`, or without that list is written as null.
  explicit ObjectWriter(ObjectReferences& references, std::vector<Value>* outsiders = nullptr)
      : references(references), outsiders(outsiders) {}

  Json WriteDocument(const Value& value, const Type& type);

  Json Write(Place place) override;
  /// `type` is the value type that the reader will ask for.
  Json WriteValue(const Value& value, const Type& type);
  Json WriteLink(const Handle& target);

 private:
  Json WriteOwned(const Handle& target);
  Json WriteWithType(const Value& value);
  std::string IdOf(const Tracked& object);

  ObjectReferences& references;
  std::vector<Value>* outsiders;
  std::set<int> written;
  /// What a first, trial pass found: the objects of the document, and the ids of those that need one.
  std::set<int> present;
  std::map<int, std::string> ids;
  bool isTrial = true;
};

/// Reads one document. Whatever is wrong is a `JsonError` that points at it.
class ObjectReader final : public JsonReader {
 public:
  enum class Mode {
    /// For stored texts, which may be older than the program: unknown fields are skipped, and an unknown task
    /// or
    /// node is reported and gets a placeholder.
    Tolerant,
    /// For content that is being checked.
    Strict,
  };

  ObjectReader(const ObjectReferences& references, Mode mode, const std::vector<Value>* outsiders = nullptr);

  /// With an `existing` shared object, fills that one.
  Value ReadDocument(const Json& document, const Type& type, const Value& existing = {});

  void Read(const Json& json, Place place) override;
  Value ReadValue(const Json& json, const Type& type);
  Value ReadLink(const Json& json, const Type& type);
  const Type& ReadType(const Json& name) const;
  bool IsStrict() const { return mode == Mode::Strict; }

 private:
  void FindDefinitions(const Json& json);
  Value ReadOwned(const Json& json, const Type& declared);
  Value ReadWithType(const Json& json);
  Value ReadEngineObject(const Json& json, const Type& type);
  Json Normalized(const Json& json, const Type& declared) const;
  /// The object that a definition describes, which is made when it is first asked for and filled at its turn.
  Value ObjectFor(const Json& normalized, const Type& declared);
  void Fill(const Json& normalized, const Value& object);

  const ObjectReferences& references;
  const std::vector<Value>* outsiders;
  Mode mode;
  std::map<std::string, const Json*> definitions;
  std::map<std::string, Value> objects;
};

}  // namespace graph
