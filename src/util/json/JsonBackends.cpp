/*
 * Routes JSON reading and writing through three backends kept in world state and picked by slot.
 * In the mapper backend a read goes from text to a value tree and then to an object of the asked
 * type, and a write goes the other way. The slotless calls share the same lookup. Text asset bytes
 * for the resource cache are loaded here too.
 */
#include "util/json/JsonBackends.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace util {
namespace {

struct Slots {
  // Filled in this order, and never replaced.
  std::array<std::unique_ptr<JsonBackend>, 3> backends{std::make_unique<NullJsonBackend>(),
                                                       std::make_unique<MapperJsonBackend>(),
                                                       std::make_unique<NullJsonBackend>()};
};

}  // namespace

base::Value MapperJsonBackend::Read(std::optional<std::string_view> text, const base::Type& type) const {
  if (!text) return {};
  return ObjectJsonMapper::FromJsonValue(type, JsonTokenCodec::Deserialize(text));
}

std::optional<std::string> MapperJsonBackend::Write(const base::Value& object) const {
  return JsonTokenCodec::Serialize(ObjectJsonMapper::ToJsonValue(object, nullptr));
}

const JsonBackend& JsonMappingCache::Slot(int index) {
  const auto& backends = engine::WorldState<Slots>().backends;
  if (index < 0 || index >= static_cast<int>(backends.size())) {
    throw base::RangeError("There is no JSON backend in slot " + std::to_string(index));
  }
  // The world state owns the backend, so the reference must not be kept beyond it.
  return *backends[index];
}

base::Value JsonMappingCache::Read(std::optional<std::string_view> text, const base::Type& type) {
  return Slot(0).Read(text, type);
}

std::optional<std::string> JsonMappingCache::Write(const base::Value& object) {
  return Slot(0).Write(object);
}

std::string JsonResource::ToString() const { return GetType().name + " (" + key + ")"; }

std::optional<base::Bytes> detail::LoadResourceBytes(std::string_view path) {
  const base::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(path);
  if (!asset) return std::nullopt;
  // The bytes go into a local before the asset is unloaded, because the asset must not be read
  // afterwards.
  base::Bytes bytes = asset->GetBytes();
  engine::Resources::UnloadAsset(asset);
  return bytes;
}

}  // namespace util
