/*
 * Opens archives as bundle objects and answers questions about a build's bundles from its
 * manifest. Opening parses the bytes into one shared archive, which both the bundle and the
 * current asset library hold. Loads go through the library, so an asset that still lives is handed
 * out again instead of being made twice. The asynchronous forms put the same work off to a later
 * frame.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>

#include "base/Files.h"
#include "engine/assets/AssetLibrary.h"

namespace engine {
namespace {

// Turns an `Error` into a log line and null; an exception of another type passes through to the
// caller.
template <class Open>
Ref<AssetBundle> OpenOrLog(Open open) {
  try {
    return open();
  } catch (const Error& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

}  // namespace

void AssetBundle::Describe(TypeBuilder<AssetBundle>& type) { type.Base<Object>(); }

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
  // `LoadFromMemory` logs its own errors and gives null, so this handler is left with those of
  // reading the file, and nothing is logged twice.
  return OpenOrLog([&] { return LoadFromMemory(ReadFile(file), file.string()); });
}

Shared<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::filesystem::path file) {
  const auto request = MakeShared<AssetBundleCreateRequest>();
  // The work holds the request too, so there is still a place for the result when the caller has
  // dropped its own reference.
  RunNextFrame(request, [request, file = std::move(file)] { request->assetBundle = LoadFromFile(file); });
  return request;
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(BytesView bytes, std::string_view origin) {
  return OpenOrLog([&] {
    // Parsed before the object is created, so damaged bytes leave no half-made bundle behind.
    const auto archive = std::make_shared<const Archive>(Archive::FromBytes(bytes, origin));
    AssetBundle& bundle = CreateObject<AssetBundle>();
    bundle.SetName(archive->Name());
    bundle.archive = archive;
    AssetLibrary::Current().Open(archive);
    return Ref(bundle);
  });
}

bool AssetBundle::Contains(std::string_view name) const { return archive->Find(name) != nullptr; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const { return archive->Names(); }

Ref<Object> AssetBundle::LoadAsset(std::string_view name, const Type& type) const {
  return AssetLibrary::Current().LoadOrLog(*archive, name, type);
}

Shared<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string name, const Type& type) const {
  const auto request = MakeShared<AssetBundleRequest>();
  // The work holds the archive and not the bundle, which is why an unload in between does no harm.
  // `type` is held by reference and has to outlive the wait.
  RunNextFrame(request, [request, from = archive, name = std::move(name), &type] {
    request->asset = AssetLibrary::Current().LoadOrLog(*from, name, type);
  });
  return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  AssetLibrary& library = AssetLibrary::Current();
  // `Close` finds the archive by its pointer, and `DestroyAssetsOf` reads its identity, so both
  // need the member while this object still exists. Destroying the bundle therefore comes last.
  library.Close(archive);
  if (unloadAllLoadedObjects) library.DestroyAssetsOf(*archive);
  DestroyImmediate(this);
}

void AssetBundleManifest::Bundle::Describe(TypeBuilder<Bundle>& type) {
  type.Field("name", &Bundle::name).Field("hash", &Bundle::hash).Field("dependencies", &Bundle::dependencies);
}

void AssetBundleManifest::Describe(TypeBuilder<AssetBundleManifest>& type) {
  type.Base<ScriptableObject>().Field("bundles", &AssetBundleManifest::bundles);
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const Bundle& bundle : bundles) names.push_back(bundle.name);
  return names;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
  std::vector<std::string> names = GetAllAssetBundles();
  // Of "ui" and "ui.hd", only "ui.hd" stays.
  std::erase_if(names, [](const std::string& name) { return !ContainsText(name, "."); });
  return names;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundleName) const {
  // The list is both the queue of the walk and the record of what was seen, so cycles end. If a
  // needs b and c, and b needs a, it grows from [a] to [a, b, c], and the result is [b, c]. It is
  // walked by index because `push_back` may move its elements.
  std::vector<std::string> reached = {std::string(bundleName)};
  for (size_t i = 0; i < reached.size(); ++i) {
    const Bundle* bundle = Find(reached[i]);
    // A dependency that the manifest does not list stays in the result but leads no further.
    if (!bundle) continue;
    for (const std::string& name : bundle->dependencies) {
      if (!std::ranges::count(reached, name)) reached.push_back(name);
    }
  }
  return {reached.begin() + 1, reached.end()};
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
  const Bundle* bundle = Find(bundleName);
  return bundle ? bundle->hash : "";
}

// The pointer leads into `bundles` and holds only until that vector changes.
const AssetBundleManifest::Bundle* AssetBundleManifest::Find(std::string_view bundleName) const {
  const auto found = std::ranges::find(bundles, bundleName, &Bundle::name);
  return found == bundles.end() ? nullptr : &*found;
}

}  // namespace engine
