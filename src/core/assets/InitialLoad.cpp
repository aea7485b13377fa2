/*
 * Runs the start-up load in sequence: shaders, tables, then common assets. Shaders and tables go
 * straight to the content layer, past the loader's cache and its waiting lists; the common assets
 * go through a preload batch that keeps them cached. The game root is told once after the last
 * table and again when the batch is done.
 */
#include "content/ContentConfigManager.h"
#include "content/ContentTask.h"
#include "content/LoadRequest.h"
#include "core/AssetPath.h"
#include "core/assets/AssetLoader.h"
#include "core/assets/AssetPreloadBatch.h"
#include "core/root/GameRoot.h"
#include "data/ConfigTables.h"
#include "data/DataTableRegistry.h"
#include "engine/render/Material.h"

namespace game {
namespace {

void WarmUp(const Shared<ContentTask>& task) {
  if (const auto shaders = task->Asset().As<ShaderVariantCollection>()) shaders->WarmUp();
}

}  // namespace

Coroutine AssetLoader::StartInitialLoad() {
  // Emptied before the first table is requested, so that a repeated load does not mix old rows
  // with new ones.
  ConfigTables::Store().Clear();
  return StartCoroutine(InitialLoadRoutine());
}

Routine AssetLoader::InitialLoadRoutine() {
  co_await WarmUpShadersRoutine();
  co_await LoadTablesRoutine();
  PreloadCommonAssets();
}

Routine AssetLoader::WarmUpShadersRoutine() {
  co_await ContentConfigManager::Instance()->LoadContent(AssetPath::ShaderVariants, WarmUp,
                                                         LoadPriority::Normal);
}

Routine AssetLoader::LoadTablesRoutine() {
  // One after the other, since the order decides which table owns an id that two of them have.
  for (const DataTableRegistry::Entry& table : DataTableRegistry::All()) {
    const std::string name = LocalizeTableName(table.name);
    const auto file = ValuesOnly([name](const Shared<ContentTask>& task) {
      if (!task->Asset()) Log::Error("The table {} could not be loaded", name);
      DataTableRegistry::Register(task->Asset(), ConfigTables::Store());
    });
    const auto request = ContentConfigManager::Instance()->LoadContent(name, file, LoadPriority::Normal);
    co_await request;
  }
  GameRoot::Instance().OnTablesLoaded();
}

std::string AssetLoader::LocalizeTableName(std::string_view tableName) {
  const Language language = GameRoot::Instance().GetLanguage();
  std::string name(tableName);
  // A language table gets the marker and language name before the suffix, except in Simplified
  // Chinese, which uses the plain table name like all other tables.
  if (GameRoot::IsLanguageTable(tableName) && language != Language::ChineseSimplified) {
    name += AssetName::LanguageMarker + LanguageName(language);
  }
  return name + AssetPath::TableSuffix;
}

void AssetLoader::PreloadCommonAssets() {
  GameRoot& root = GameRoot::Instance();
  // On a repeated load the batch still owns its assets, so readiness is reported at once; after
  // `Clear` it is null and they are loaded again.
  if (commonPreloads) return root.OnAssetsReady();

  commonPreloads = MakeShared<AssetPreloadBatch>(this);
  commonPreloads->Add(GameRoot::GetLanguageFontPath());
  commonPreloads->Add(AssetPath::CommonPreloadA);
  commonPreloads->Add(AssetPath::CommonPreloadB);
  commonPreloads->Add(AssetPath::CommonPreloadC);
  commonPreloads->Add(AssetPath::ItemCellPrefab);
  // Comes after every `Add`, because `Start` requests only the paths pending at that moment. With
  // all of them cached, `OnAssetsReady` runs inside this call.
  commonPreloads->Start({root, &GameRoot::OnAssetsReady});
}

}  // namespace game
