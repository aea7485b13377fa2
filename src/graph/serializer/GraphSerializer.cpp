/*
 * Provides the calls that turn objects into JSON and back, each with an ObjectWriter or
 * ObjectReader of its own. Loading from text goes through a cache of parsed documents in the
 * world's state, while cloning hands the document straight from writer to reader without making a
 * text.
 */
#include "graph/serializer/GraphSerializer.h"

#include <unordered_map>

#include "base/Files.h"
#include "base/Guid.h"
#include "engine/application/Application.h"
#include "graph/serializer/ObjectJson.h"

namespace graph::GraphSerializer {
namespace {

struct SerializerState {
  /// Every unit of a battle builds its tree from the same text.
  std::unordered_map<std::string, Json> parseCache;
  bool deserializeOnce = true;
};

const Json& Parsed(const std::string& text) {
  auto& cache = WorldState<SerializerState>().parseCache;
  const auto found = cache.find(text);
  // References to elements of an unordered_map survive later insertions, so the result stays
  // usable while nested loads add entries. A text that fails to parse throws before anything is
  // inserted.
  return found != cache.end() ? found->second : cache.emplace(text, Json::Parse(text)).first->second;
}

}  // namespace

bool DeserializeOnce() { return WorldState<SerializerState>().deserializeOnce; }

void SetDeserializeOnce(bool once) { WorldState<SerializerState>().deserializeOnce = once; }

std::string Serialize(const Type& type, const Value& object, bool pretty, ObjectReferences& references) {
  ObjectReferences met;
  const Json document = ObjectWriter(met).WriteDocument(object, type);
  // Handed over only once writing has succeeded; if WriteDocument throws, the caller's list is
  // unchanged.
  references = std::move(met);
  return document.ToString(pretty ? Json::Layout::Indented : Json::Layout::Compact);
}

std::string SerializeAdding(const Type& type, const Value& object, ObjectReferences& references) {
  return ObjectWriter(references).WriteDocument(object, type).ToString();
}

Value DeserializeObject(const Type& type, const std::string& text, const ObjectReferences& references,
                        const Value& existing) {
  if (text.empty()) return {};
  return ObjectReader(references, ObjectReader::Mode::Tolerant).ReadDocument(Parsed(text), type, existing);
}

Value CloneObject(const Value& object) {
  const Type* type = object.GetType();
  if (!type) throw NullError("There is nothing to clone");
  ObjectReferences references;
  std::vector<Value> outsiders;
  // A back link that leads out of the cloned part is written as an index into `outsiders`. The
  // reader gets the same list, so the copy links to the very same object.
  const Json document = ObjectWriter(references, &outsiders).WriteDocument(object, *type);
  return ObjectReader(references, ObjectReader::Mode::Tolerant, &outsiders).ReadDocument(document, *type);
}

std::filesystem::path ShowInViewer(std::string_view text, std::string_view fileName) {
  const std::string name = fileName.empty() ? Guid::NewGuid().ToString() : std::string(fileName);
  const std::filesystem::path file = PathInside(Application::TemporaryCachePath(), name + ".json");
  // Parsing happens first, so a text that is not JSON throws before the file is written.
  WriteFile(file, Json::Parse(text).ToString(Json::Layout::Indented));
  Application::OpenURL("file://" + file.string());
  return file;
}

}  // namespace graph::GraphSerializer
