/*
 * Builds prefabs, scenes, data assets and texts from their content files, and registers an
 * importer for each of these file kinds. An importer gets the source, creates the object and
 * returns it, or throws with a message that points into the document. The first three read JSON; a
 * text keeps its bytes as they are.
 */
#include "engine/assets/AssetTypes.h"

#include "base/ContentFormat.h"
#include "base/ScopeGuard.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Importers.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/TextAsset.h"

namespace engine {
namespace {

Object& ImportPrefab(const AssetSource& source) { return BuildPrefab(source.name, source.ParseJson()); }

Object& ImportScene(const AssetSource& source) {
  Json document = source.ParseJson();
  const int buildIndex = document.Get("buildIndex", -1);
  // Taken out of this function's own copy of the document, so that what remains can be checked as
  // objects alone and handed to `BuildPrefab`. A scene without the key has the index -1.
  document.Remove("buildIndex");
  for (const auto& [key, value] : document.Members()) {
    if (!NodeKey::IsChild(key))
      value.Fail("a scene holds only \"buildIndex\" and objects, which begin with \"+\"");
  }
  GameObject& roots = BuildPrefab(source.name, document);
  SceneAsset& scene = CreateObject<SceneAsset>();
  scene.roots = roots;
  scene.buildIndex = buildIndex;
  return scene;
}

Object& ImportDataAsset(const AssetSource& source) {
  const Json document = source.ParseJson();
  if (document.Members().size() != 1)
    document.Fail("expected one class and its fields: { \"Class\": { ... } }");
  const auto& [className, fields] = document.Members().front();
  Object& asset = CreateObject(TypeNamed(className, fields, &TypeOf<Object>()));

  // Destroys the half-read asset when a step before `Dismiss` throws.
  ScopeGuard discard([&] { DestroyImmediate(asset); });
  asset.SetName(source.name);
  JsonReader().Read(fields, asset);
  asset.AfterLoad();
  discard.Dismiss();

  // Only now are the fields read and `AfterLoad` done, so the object wakes with its data in place.
  if (auto* data = dynamic_cast<ScriptableObject*>(&asset)) data->Wake();
  return asset;
}

// Copies the bytes, as the source holds only a view of them.
Object& ImportText(const AssetSource& source) { return CreateObject<TextAsset>(Bytes(source.bytes)); }

}  // namespace

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
  type.Base<Object>().Field("text", &TextAsset::bytes);
}

void RegisterAssetTypes() {
  RegisterTypes<AssetBundle, AssetBundleManifest, SceneAsset, TextAsset>();
  RegisterImporter(FileKind::Prefab, ImportPrefab);
  RegisterImporter(FileKind::Scene, ImportScene);
  RegisterImporter(FileKind::DataAsset, ImportDataAsset);
  RegisterImporter(FileKind::Text, ImportText);
}

}  // namespace engine
