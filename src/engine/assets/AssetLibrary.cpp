/*
 * Turns content names into live assets. A name is located in an archive, the kind of its entry
 * picks an importer, and the result is kept by archive identity and name. Importers come back
 * through `Require` for the assets that their files name, so loading is recursive, and the stack
 * of names being imported is shared by the nested calls. The catalog, read along with the
 * resources, tells which shipped file to open for a name found nowhere else.
 */
#include "engine/assets/AssetLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "base/ContentFormat.h"
#include "base/Files.h"
#include "base/ScopeGuard.h"
#include "engine/assets/Importers.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Archive ReadContentArchive(const std::filesystem::path& file) {
  return Archive::FromBytes(ReadFile(file), file.string());
}

}  // namespace

Ref<Object> AssetLibrary::Find(std::string_view name, const Type& type) {
  const Archive* archive = Locate(name);
  return archive ? AssetAs(Load(*archive, std::string(name)), type) : nullptr;
}

Object& AssetLibrary::Require(const Json& nameJson, const Type& type) {
  // At most one leading mark is dropped, so "@hero" and "hero" name the same asset.
  const std::string name = nameJson.AsText().substr(nameJson.AsText().starts_with(kAssetMark) ? 1 : 0);
  const Archive* archive = Locate(name);
  if (!archive) nameJson.Fail(fmt::format("unknown asset \"{}\"", name));
  // An asset enters the cache only after its import, so a cycle would recurse without end if it
  // reached `Load`. When a names b and b names a, the stack is [a, b] as a is asked for again, and
  // this fails at the text in b.
  if (std::ranges::count(importing, name)) nameJson.Fail(fmt::format("\"{}\" refers to itself", name));
  // The last name on the stack is the asset whose importer is asking. A request from outside an
  // import finds the stack empty and records nothing.
  if (!importing.empty()) references[importing.back()].insert(name);

  Object& asset = Load(*archive, name);
  const Ref<Object> wanted = AssetAs(asset, type);
  if (!wanted) nameJson.Fail(fmt::format("\"{}\" is a {}, not a {}", name, asset.GetType().name, type.name));
  return *wanted;
}

Ref<Object> AssetLibrary::LoadOrLog(const Archive& archive, std::string_view name, const Type& type) {
  // `Load` dereferences the entry without a check, so the name must be known to exist first.
  if (!archive.Find(name)) return nullptr;
  try {
    return AssetAs(Load(archive, std::string(name)), type);
  } catch (const Error& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

void AssetLibrary::DestroyAssetsOf(const Archive& archive) {
  // The assets are taken out of the cache before the first is destroyed, so the loop walks a map
  // that nothing else can reach. The key is the identity, so this covers assets made through
  // another archive read from the same bytes.
  for (const auto& [name, asset] : std::exchange(assets[archive.Identity()], {})) DestroyImmediate(asset);
}

const Archive& AssetLibrary::Resources() {
  if (resources) return *resources;
  const std::filesystem::path& folder = World::Current().Settings().contentFolder;
  resources =
      std::make_unique<Archive>(folder.empty() ? Archive(ContentLayout::ResourcesFile)
                                               : ReadContentArchive(folder / ContentLayout::ResourcesFile));
  // Without a catalog, the scenes and the table of shipped files stay empty.
  if (const Archive::Entry* catalog = resources->Find(ContentLayout::CatalogEntry)) {
    ReadCatalog(Json::Parse(catalog->bytes, ContentLayout::ResourcesFile));
  }
  return *resources;
}

const std::map<std::string, int, std::less<>>& AssetLibrary::Scenes() {
  // Called for its side effect: the first call reads the catalog, which fills `scenes`.
  Resources();
  return scenes;
}

void AssetLibrary::ReadCatalog(const Json& catalog) {
  for (const auto& [file, names] : catalog.At("bundles").Members()) {
    // Turns the lists around: "a.bundle": ["x", "y"] becomes x to a.bundle and y to a.bundle. A
    // name listed under two files keeps the one read last.
    for (const Json& name : names.Items()) shippedFileOf[name.AsText()] = file;
  }
  for (const auto& [name, buildIndex] : catalog.At("scenes").Members()) scenes[name] = buildIndex.AsInt();
}

const Archive* AssetLibrary::Locate(std::string_view name) {
  for (const auto& archive : open | std::views::reverse) {
    if (archive->Find(name)) return archive.get();
  }
  if (Resources().Find(name)) return resources.get();

  // Scenes and resources name assets that lie in bundles, before anyone has opened those.
  const auto file = shippedFileOf.find(name);
  if (file == shippedFileOf.end()) return nullptr;
  auto archive = shipped.find(file->second);
  if (archive == shipped.end()) {
    const std::filesystem::path path = PathInside(World::Current().Settings().contentFolder, file->second);
    // A read that throws adds nothing, so the next request tries again. Elements of a `std::map`
    // stay where they are, so pointers returned earlier survive later additions.
    archive = shipped.emplace(file->second, ReadContentArchive(path)).first;
  }
  return archive->second.Find(name) ? &archive->second : nullptr;
}

Object& AssetLibrary::Load(const Archive& archive, const std::string& name) {
  // A reference whose asset has been destroyed counts as empty here, so the asset is imported
  // anew.
  if (const Ref<Object> made = assets[archive.Identity()][name]) return *made;
  Object& asset = Import(name, *archive.Find(name));
  assets[archive.Identity()][name] = asset;
  return asset;
}

Object& AssetLibrary::Import(const std::string& name, const Archive::Entry& entry) {
  importing.push_back(name);
  // Runs on a throw as well; a name left on the stack would make later requests for it fail as
  // referring to itself.
  const ScopeGuard done([&] { importing.pop_back(); });
  try {
    const Importer* importer = FindImporter(entry.kind);
    if (!importer) throw FormatError(fmt::format("nothing imports files of the kind \"{}\"", entry.kind));
    Object& asset = (*importer)({name, entry.source, entry.bytes, entry.document.get()});
    asset.SetName(name);
    return asset;
  } catch (const JsonError&) {
    throw;
  } catch (const std::exception& error) {
    throw JsonError(fmt::format("{}:1: {}", entry.source, error.what()));
  }
}

}  // namespace engine
