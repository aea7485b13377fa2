/*
 * Keeps the process-wide tables of importers by file kind and of asset parts by pair of classes,
 * and answers look-ups in them. The tables are made on first use, so registration does not depend
 * on the order in which static objects are set up.
 */
#include "engine/assets/Importers.h"

#include <map>
#include <utility>

#include "engine/assets/AssetLibrary.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::string, Importer, std::less<>> importers;
  std::map<std::pair<const Type*, const Type*>, detail::AssetPartGetter> parts;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object& AssetSource::Require(const Json& contentName, const Type& type) const {
  return AssetLibrary::Current().Require(contentName, type);
}

void RegisterImporter(std::string_view kind, Importer importer) {
  // Registering a kind again replaces its importer.
  TheRegistry().importers[std::string(kind)] = std::move(importer);
}

const Importer* FindImporter(std::string_view kind) {
  const auto found = TheRegistry().importers.find(kind);
  return found == TheRegistry().importers.end() ? nullptr : &found->second;
}

void detail::RegisterAssetPart(const Type& whole, const Type& part, AssetPartGetter getter) {
  TheRegistry().parts[{&whole, &part}] = std::move(getter);
}

Ref<Object> AssetAs(Object& asset, const Type& wanted) {
  if (wanted.IsInstance(asset)) return asset;
  // For a prefab the component look-up is final: registered parts are not tried after it.
  if (const auto* prefab = dynamic_cast<const GameObject*>(&asset)) return prefab->GetComponent(wanted);
  // The key is the asset's exact class, so a part registered for a base class is not found for a
  // derived one.
  const auto part = TheRegistry().parts.find({&asset.GetType(), &wanted});
  return part == TheRegistry().parts.end() ? nullptr : part->second(asset);
}

}  // namespace engine
