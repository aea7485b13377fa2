/*
 * Writes a small content folder of archives and loads prefabs, assets, bundles and scenes from it,
 * then tests the bundle cache and the copying of shipped files. Asynchronous loads are asked for
 * first and finish when frames run, so tests look at the state both before and after RunFrames.
 * Assets are shared between the resources archive and the bundles, while scenes replace each other
 * or stand side by side depending on the load mode. Failures are logged, and an ExpectedError
 * declared before the load awaits them.
 */
#include <map>
#include <string>

#include "Specimens.h"
#include "base/Files.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Caching.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/ShippedFiles.h"
#include "engine/assets/TextAsset.h"
#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

namespace engine::specimens {
namespace {

using testing::ElementsAre;

/// Takes files by name, such as "Hero.prefab.json".
Bytes ArchiveOf(const std::map<std::string, std::string>& files) {
  Archive archive("things");
  for (const auto& [file, text] : files) {
    // The search starts at the second character so that a leading dot belongs to the name:
    // "Hero.prefab.json" splits into "Hero" and "prefab.json", but ".catalog" stays whole and gets
    // an empty type.
    const size_t dot = file.find('.', 1);
    archive.Add(file.substr(0, dot), {dot == std::string::npos ? "" : file.substr(dot + 1), file, text});
  }
  return archive.ToBytes();
}

// Sets up one bundle and one resources archive for all the tests. The catalog says that Basic
// lives in the bundle, and some entries are wrong on purpose: Loop refers to itself and Ruin names
// a class that does not exist.
class Loading : public WorldTest {
 protected:
  Loading() {
    Register();
    bundleFile = content.Write("StreamingAssets/things", ArchiveOf({
                                                             {"Basic.asset.json", R"({"Rulebook": {}})"},
                                                             {"Greeting.txt", "hello\nworld"},
                                                         }));
    content.Write(
        ContentLayout::ResourcesFile,
        ArchiveOf({
            {".catalog", R"({"bundles": {"StreamingAssets/things": ["Basic"]}, "scenes": {"Town": 0}})"},
            {"Hero.prefab.json", R"({"Probe": {"rules": "Basic"}})"},
            {"Loop.asset.json", R"({"Rulebook": {"next": "Loop"}})"},
            {"Town.scene.json",
             R"({"buildIndex": 0, "+Inn": {"Probe": {"target": "Well"}}, "+Well": {"Probe": {}}})"},
            {"Cave.scene.json", R"({"+Bat": {"Probe": {}}})"},
            {"Shrine.scene.json", R"({"+Altar": {"BoxCollider": {}}})"},
            {"Ruin.scene.json", R"({"+Wall": {"Brick": {}}})"},
        }));
    // The folder must be filled and set before the restart, so that the new world starts with this
    // content.
    settings.contentFolder = content.Path();
    Restart();
  }

  TempFolder content;
  std::filesystem::path bundleFile;
};

TEST_F(Loading, ResourcesAreFoundByNameAndTypeAndShareAssetsWithBundles) {
  EXPECT_FALSE(Resources::Load("Nobody"));
  // The name exists but belongs to a prefab, so asking for a text finds nothing.
  EXPECT_FALSE(Resources::Load<TextAsset>("Hero"));
  // Basic is in the bundle alone. Resources does not hand it out by name, although Hero's
  // reference to it is resolved.
  EXPECT_FALSE(Resources::Load("Basic"));

  const auto request = Resources::LoadAsync("Hero", TypeOf<Probe>());
  EXPECT_FALSE(request->IsDone());
  RunFrames();
  const Ref<Probe> hero = request->asset.As<Probe>();
  // A second load gives the same object and not another one.
  EXPECT_EQ(hero->GetGameObject().InstanceId(), Resources::Load("Hero").InstanceId());
  EXPECT_EQ(hero->rules->Name(), "Basic");
  // The bundle is opened after Hero has already brought Basic in, and must give that same asset.
  EXPECT_EQ(hero->rules, AssetBundle::LoadFromFile(bundleFile)->LoadAsset<Rulebook>("Basic"));
  // One "loaded" and one "enabled" show that Basic was set up once for both routes.
  EXPECT_EQ(hero->rules->story, "loaded enabled ");
}

TEST_F(Loading, ABundlesAssetsOutliveItUnlessToldOtherwise) {
  const auto opening = AssetBundle::LoadFromFileAsync(bundleFile);
  RunFrames();
  const auto loading = opening->assetBundle->LoadAssetAsync("Greeting");
  // Unloads the bundle while a load from it is still under way. With false, the asset still
  // arrives in the next frame.
  opening->assetBundle->Unload(false);
  EXPECT_FALSE(opening->assetBundle);
  RunFrames();
  EXPECT_EQ(loading->asset.As<TextAsset>()->GetText(), "hello\nworld");

  // The same archive, opened again from memory, takes over the asset loaded from the file;
  // unloading with true therefore destroys that one too.
  AssetBundle::LoadFromMemory(ReadFile(bundleFile))->Unload(true);
  EXPECT_FALSE(loading->asset);
}

TEST_F(Loading, AFailedLoadEndsAndSaysWhy) {
  Bytes bytes = ReadFile(bundleFile);
  // One flipped bit in the last byte must be enough for the damage to be noticed.
  bytes.back() ^= 1;
  const ExpectedError damaged("the archive is damaged");
  const ExpectedError missing("absent");
  const ExpectedError circle("Loop.asset.json:1: \"Loop\" refers to itself");
  const Shared<AsyncOperation> operations[] = {
      AssetBundle::LoadFromFileAsync(content.Write("damaged", bytes)),
      AssetBundle::LoadFromFileAsync(content.Path() / "absent"),
      Resources::LoadAsync("Loop"),
  };
  RunFrames();
  // A failed operation also reaches 1, so code that waits for it does not wait for ever.
  for (const auto& operation : operations) EXPECT_EQ(operation->Progress(), 1);
}

TEST_F(Loading, TheLastSceneAskedForReplacesTheOldOneInTheNextFrame) {
  auto& diary = WorldState<Diary>().lines;
  Spawn<Probe>("Old");
  DontDestroyOnLoad(Spawn<Probe>("Kept"));
  // Spawning wrote to the diary as well; from here on it holds only what the scene change causes.
  diary.clear();
  SceneManager::SceneLoaded() += [](const Scene& scene) { WorldState<Diary>().lines.push_back(scene.name); };

  const auto overtaken = SceneManager::LoadSceneAsync("Cave");
  // The number is a build index, which the catalog gives to Town.
  const auto load = SceneManager::LoadSceneAsync(0);
  // Asking changes nothing yet; the old scene stands until the frame runs.
  EXPECT_TRUE(GameObject::Find("Old"));
  RunFrames();
  // The old objects go first, then the new ones wake, and the scene's event comes last. Inn
  // already faces Well before Well has woken, so references are set before anything wakes. No Bat
  // appears, since the overtaken scene was never built.
  EXPECT_THAT(diary, ElementsAre("Old goes", "Inn wakes facing Well", "Well wakes", "Town"));
  EXPECT_TRUE(overtaken->IsDone() && load->IsDone());
  EXPECT_EQ(GameObject::Find("/Inn")->GetComponent<Probe>()->target, GameObject::Find("/Well"));
  // Kept, Inn and Well.
  EXPECT_EQ(world->Roots().size(), 3u);

  const ExpectedError malformed("Ruin.scene.json:1: unknown class \"Brick\"");
  // The scene cannot be built, so the one already loaded must stay whole and active.
  SceneManager::LoadScene("Ruin");
  RunFrames();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Town");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  EXPECT_TRUE(GameObject::Find("Inn"));
}

TEST_F(Loading, ScenesLoadBesideEachOtherByPathKeepTheirRootsAndGoAlone) {
  SceneManager::LoadScene("Town");
  RunFrames();
  const Scene town = SceneManager::GetActiveScene();
  const auto load = SceneManager::LoadSceneAsync("Scenes/Shrine.scene.json", LoadSceneMode::Additive);
  const Scene asked = SceneManager::GetSceneByPath("Scenes/Shrine.scene.json");
  // A handle exists as soon as the load is asked for, and the same handle later stands for the
  // loaded scene.
  EXPECT_TRUE(asked.IsValid());
  EXPECT_FALSE(asked.IsLoaded());
  EXPECT_EQ(asked.name, "Shrine");
  RunFrames();
  EXPECT_TRUE(load->IsDone());
  const Scene shrine = SceneManager::GetSceneByName("Shrine");
  ASSERT_EQ(shrine, asked);
  EXPECT_TRUE(shrine.IsLoaded());
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  // Loading beside the others does not change which scene is active.
  EXPECT_EQ(SceneManager::GetActiveScene(), town);
  ASSERT_EQ(shrine.GetRootGameObjects().size(), 1u);
  EXPECT_EQ(shrine.GetRootGameObjects()[0]->Name(), "Altar");

  // New objects join the active scene; one can be moved over.
  GameObject& lamp = GameObject::Create("Lamp");
  EXPECT_EQ(SceneManager::SceneOf(lamp), town);
  // Inn, Well and the new Lamp.
  EXPECT_EQ(town.GetRootGameObjects().size(), 3u);
  SceneManager::MoveGameObjectToScene(lamp, shrine);
  EXPECT_EQ(SceneManager::SceneOf(lamp), shrine);
  // Wick hangs below Lamp, and only a root can be moved between scenes.
  EXPECT_THROW(SceneManager::MoveGameObjectToScene(GameObject::Create("Wick", &lamp.GetTransform()), town),
               ArgumentError);

  // Casts and pictures see every loaded scene.
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, -5}, Vector3::Forward())));

  const auto unload = SceneManager::UnloadSceneAsync(shrine);
  // The handle ends at once, while the unloading itself is done after the next frame.
  EXPECT_FALSE(shrine.IsValid());
  EXPECT_EQ(town.GetRootGameObjects().size(), 2u);
  RunFrames();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_FALSE(GameObject::Find("Altar"));
  // Lamp was moved to the shrine and so goes with it, although it was created in the town.
  EXPECT_FALSE(GameObject::Find("Lamp"));
  EXPECT_TRUE(GameObject::Find("Inn"));
  EXPECT_EQ(SceneManager::SceneCount(), 1);

  const ExpectedError last("the last one loaded");
  // Refused with an error, because a world that has a scene must keep one.
  SceneManager::UnloadSceneAsync("Town");
  EXPECT_TRUE(town.IsLoaded());
}

TEST_F(Loading, AnUnknownSceneAskedForBesideTheOthersIsLoggedAndLeavesNoHandle) {
  const ExpectedError unknown("There is no scene \"Nowhere\"");
  SceneManager::LoadScene("Scenes/Nowhere.scene.json", LoadSceneMode::Additive);
  const Scene asked = SceneManager::GetSceneByPath("Scenes/Nowhere.scene.json");
  // Whether the scene exists is found out in the next frame, so until then the handle is valid.
  EXPECT_TRUE(asked.IsValid());
  RunFrames();
  EXPECT_FALSE(asked.IsValid());
  EXPECT_EQ(SceneManager::SceneCount(), 0);
}

TEST_F(Loading, TheManifestGivesIndirectDependenciesOnce) {
  auto& manifest = ScriptableObject::CreateInstance<AssetBundleManifest>();
  // The bundles refer to each other in circles. Direct dependencies come first, then fonts through
  // look; look is not listed again through items, and shop is not listed as its own dependency.
  manifest.bundles = {
      {"shop", "", {"look", "items"}}, {"look", "", {"fonts", "shop"}}, {"items", "", {"look"}}};
  EXPECT_THAT(manifest.GetAllDependencies("shop"), ElementsAre("look", "items", "fonts"));
}

TEST_F(Loading, TheCacheKeepsOneVersionOfABundle) {
  Caching::Store("https://example.test/../shop", 1, "old");
  // Storing version 2 under the same address pushes version 1 out.
  Caching::Store("https://example.test/../shop", 2, "new");
  EXPECT_FALSE(Caching::IsVersionCached("https://example.test/../shop", 1));
  EXPECT_EQ(Caching::Fetch("https://example.test/../shop", 2), "new");
  EXPECT_TRUE(Caching::ClearCache());
  EXPECT_FALSE(Caching::IsVersionCached("https://example.test/../shop", 2));
}

TEST_F(Loading, NewContentArrivesWithoutTouchingTheSave) {
  // The save lies in the same folder as the copied files but was never shipped.
  const auto save = dataFolder.Write("StreamingAssets/player.db", "forty hours");
  const auto retired = content.Write("StreamingAssets/Bundles/retired", "1");
  UpdateShippedFiles(content.Path(), dataFolder.Path());
  ASSERT_TRUE(FileExists(dataFolder.Path() / "StreamingAssets/Bundles/retired"));

  RemoveFile(retired);
  content.Write("StreamingAssets/things", "changed");
  UpdateShippedFiles(content.Path(), dataFolder.Path());
  // The file had been shipped earlier and is now gone from the content, so its copy goes too. The
  // update must tell such a file from the player's own, which stays.
  EXPECT_FALSE(FileExists(dataFolder.Path() / "StreamingAssets/Bundles/retired"));
  EXPECT_EQ(ReadFile(dataFolder.Path() / "StreamingAssets/things"), "changed");
  EXPECT_EQ(ReadFile(save), "forty hours");
  // A missing content folder is an error and is not treated as an empty one.
  EXPECT_THROW(UpdateShippedFiles(content.Path() / "nowhere", dataFolder.Path()), IoError);
}

}  // namespace
}  // namespace engine::specimens
