/*
 * Packs a small source tree in a temporary folder and checks the result by loading it as the
 * running game would. The fixture writes the sources, and each test calls Pack and then opens a
 * World on the content folder or inspects the bundles on disk. The samples refer to one another
 * across folders, so changing one of them can alter what several tests expect. The last tests
 * cover repeated packing, a folder holding foreign files, and sources that must be refused.
 */
#include "pack/Pack.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <string>
#include <tuple>

#include "base/Files.h"
#include "content/ContentRegistry.h"
#include "data/DataTable.h"
#include "data/config/ConfigTableSet.h"
#include "data/rows/Rows.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "protocol/ProtoCodec.h"
#include "support/ExpectedError.h"
#include "support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The members depend on their order: content is derived from build, and bundles from content. All
// four exist before the constructor body writes the sources.
class Packing : public testing::Test {
 protected:
  Packing() {
    // "$red/40" means the theme's red at 40 percent opacity, which the first test sees as (1, 0,
    // 0, 0.4). The style's flipX is true so that the shop's own false can be seen to override it.
    sources.Write("look/main.theme.json",
                  R"({"red": "#ff0000", "faded": {"color": "$red/40", "flipX": true}})");
    sources.Write("look/Coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
                                      <rect width="4" height="4" fill="$red"/></svg>)");
    sources.Write("look/Badge.prefab.json", R"({
      "+Face": {"SpriteRenderer": {"style": "$faded", "sprite": "@Coin"}, "+Shine": {}}, "+Ribbon": {}})");
    // In a prefab's use, "/" addresses a child that is already there and "+" adds one. Here Face
    // is changed, Shine is found below Face and renamed, Ribbon is removed by null, and Tag is
    // new.
    sources.Write("screens/Shop/Shop.prefab.json", R"({"+Sale": {
      "prefab": "Badge", "/Face": {"SpriteRenderer": {"flipX": false}}, "/Shine": {"name": "Gloss"},
      "/Ribbon": null, "+Tag": {}}})");
    sources.Write("screens/Shop/shop.texts.json", R"({
      "80000001": ["<color=$red>{0}</color> gold", "{0}金币", "{0}金幣", "{0}ゴールド", "{0}골드"]})");
    // The rows stand in descending id order and the second leaves out its quality, so the tests
    // can see both the sorting and the default of 2.
    sources.Write("tables/items.rows.json", R"([
      {"table": "ItemInfo", "rules": "items", "defaults": {"quality": 2}, "rows": [
        {"id": 43000002, "quality": 5},
        {"id": 43000001, "nameTextId": 80000001, "iconName": "@Coin"}]},
      {"table": "RewardList", "rows": [{"id": 44000001, "items": [[43000001, 5], [43000002, 1]]}]}])");
    sources.Write("resources/Root.prefab.json", "{}");
    sources.Write("Start.scene.json", R"({"buildIndex": 0, "+Stall": {"prefab": "Shop"}})");
  }

  // Returns true when packing had something to do and false when the output was already up to
  // date.
  bool Pack() { return tools::Pack(std::array{sources.Path()}, content); }

  // The cast is unchecked, so Row must be the type that the named table really holds. The
  // reference points into the loaded table.
  template <class Row>
  static const std::vector<Shared<Row>>& RowsOf(std::string_view table) {
    return static_cast<DataTable<Row>&>(LoadAsset<Object>(table)).rows;
  }

  TempFolder sources;
  TempFolder build;
  fs::path content = build.Path() / "content";
  fs::path bundles = content / "StreamingAssets/Bundles/Desktop";
};

// Follows a chain of three sources: the scene places Shop, Shop places Badge as Sale, and Badge
// takes its style from the theme.
TEST_F(Packing, NestedPrefabsAndTheThemeAreFilledIn) {
  Pack();
  World world({.contentFolder = content});
  SceneManager::LoadScene(0);
  world.RunFrame();

  const Ref<SpriteRenderer> face = GameObject::Find("/Stall/Sale/Face")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(face->GetColor(), Color(1, 0, 0, 0.4f));
  EXPECT_FALSE(face->FlipX());
  EXPECT_EQ(face->GetSprite()->Name(), "Coin");
  // Gloss is the renamed Shine and Tag the added child. Ribbon, removed with null, must not turn
  // up under any parent.
  EXPECT_TRUE(GameObject::Find("Face/Gloss") && GameObject::Find("Sale/Tag"));
  EXPECT_FALSE(GameObject::Find("Ribbon"));
}

TEST_F(Packing, OneRowFeedsTheClientAndTheRules) {
  Pack();
  const World world({.contentFolder = content});
  const auto& items = RowsOf<ItemInfoRow>("ConditionTable");
  ASSERT_EQ(items.size(), 2u);
  // The row written last comes first, since ids are sorted: 43000001 before 43000002. "@Coin" has
  // lost its marker and is stored as the plain name.
  EXPECT_EQ(std::tuple(items[0]->id, items[0]->quality, items[0]->iconName), std::tuple(43000001, 2, "Coin"));
  EXPECT_EQ(items[1]->quality, 5);
  // A list of pairs becomes one text: [[43000001, 5], [43000002, 1]] gives
  // "43000001*5|43000002*1".
  EXPECT_EQ(RowsOf<RewardListRow>("HubDataCTable")[0]->items, "43000001*5|43000002*1");
  EXPECT_EQ(RowsOf<TextRow>("TextTable")[0]->text, "{0}金币");
  EXPECT_EQ(RowsOf<TextRow>("Text_langEnglishTable")[0]->text, "<color=#ff0000>{0}</color> gold");

  // The same rows also reach the rules data, through the "rules" name given in the source table.
  rules::ConfigTableSet config;
  rules::ProtoCodec::Decode(ReadFile(content / "StreamingAssets/rules.pb"), config);
  EXPECT_EQ(config.items.Get(43000002).id, 43000002);
}

TEST_F(Packing, TheRegistryAndTheManifestSayWhereEverythingIs) {
  Pack();
  const World world({.contentFolder = content});
  const Ref<ContentRegistry> registry = Resources::Load<ContentRegistry>("ContentRegistry");
  registry->Rebuild();
  // A bundle's name comes from its folder, in lower case and joined with a hyphen: screens/Shop
  // becomes "screens-shop".
  EXPECT_EQ(registry->bundleEntries.at("Shop").bundleName, "screens-shop");
  EXPECT_TRUE(registry->TryGet("Coin")->IsSprite());
  EXPECT_TRUE(Resources::Load<GameObject>(registry->resourceEntries.at("Root").resourcePath));

  const auto manifest =
      AssetBundle::LoadFromFile(bundles / "Desktop")->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
  // The shop's nested Badge and its sprite live in look, so that bundle has to be named as a
  // dependency.
  EXPECT_THAT(manifest->GetAllDependencies("screens-shop"), ElementsAre("look"));
  EXPECT_TRUE(AssetBundle::LoadFromFile(bundles / "screens-shop")->LoadAsset<GameObject>("Shop"));

  // Must be declared before the Rebuild that meets the second "Coin". The entry that came first
  // keeps the name, as the path below shows.
  const ExpectedError duplicate("Duplicate content name: elsewhere");
  registry->entries.push_back({.name = "Coin", .path = "elsewhere"});
  registry->Rebuild();
  EXPECT_EQ(registry->TryGet("Coin")->path, "assets/look/Coin.svg");
}

TEST_F(Packing, OnlyAChangeMakesWorkAndRaisesARevision) {
  EXPECT_TRUE(Pack());
  EXPECT_FALSE(Pack());
  // A missing bundle counts as work even though no source changed. Its revision still stays at 1,
  // as checked at the end, because the rebuilt content is the same.
  RemoveFile(bundles / "look");
  EXPECT_TRUE(Pack());

  sources.Write("screens/Shop/Shop.prefab.json", "{}");
  EXPECT_TRUE(Pack());
  // Indexing a map with an absent name yields 0, so a bundle missing from the list fails the
  // checks below.
  std::map<std::string, int> revisions;
  const Json list = Json::ParseFile(bundles / "ContentList.json");
  for (const Json& item : list.At("items").Items())
    revisions[item.At("name").AsText()] = item.At("revision").AsInt();
  EXPECT_EQ(revisions["screens-shop"], 2);
  EXPECT_EQ(revisions["look"], 1);
}

// The content folder already holds a file that Pack did not make, so Pack must throw and leave
// that file in place.
TEST_F(Packing, AFolderOfOtherFilesIsNotTakenOver) {
  const fs::path diary = build.Write("content/diary.txt", "mine");
  EXPECT_THROW(Pack(), IoError);
  EXPECT_TRUE(FileExists(diary));
}

TEST_F(Packing, MistakesAreRefusedWithFileAndLine) {
  const auto item = [](const std::string& fields) {
    return R"({"table": "ItemInfo", "rules": "items", "rows": [{)" + ("\n" + fields) + "}]}";
  };
  // Each case gives a file, its text, and the message expected after the file's path, starting
  // with the line number.
  const struct {
    std::string file;
    std::string text;
    std::string reason;
  } cases[] = {
      {"Bad.prefab.json", "{\n\"Sprit\": {}}", "2: unknown class \"Sprit\""},
      {"Bad.prefab.json", "{\"prefab\": \"Badge\",\n\"/Face\": {\"SpriteRenderer\": {\"colour\": 1}}}",
       "2: SpriteRenderer has no field \"colour\""},
      {"Bad.prefab.json", "{\n\"SpriteRenderer\": {\"sprite\": \"@Gem\"}}", "2: unknown asset \"Gem\""},
      {"Bad.prefab.json", "{\n\"SpriteRenderer\": {\"sprite\": \"Root\"}}",
       "2: \"Root\" is a GameObject, not a Sprite"},
      {"Bad.prefab.json", "{\n\"scale\": \"$huge\"}", "2: the theme has no \"$huge\""},
      {"Bad.prefab.json", "{\"prefab\": \"Badge\",\n\"/Fase\": {}}", "2: there is no child \"Fase\""},
      {"Bad.prefab.json", "{\n\"+Self\": {\"prefab\": \"Bad\"}}", "2: the prefab \"Bad\" contains itself"},
      {"Bad.prefab.json", "{\n\"+Text_80000002\": {}}", "2: unknown text id 80000002"},
      {"other/Coin.txt", "", "1: the content name \"Coin\" is taken"},
      {"Bad.docx", "", "1: nothing imports files of the kind \"docx\""},
      {"Bad.svg", "<svg\nfill=\"$blue\"/>", "2: the theme has no \"$blue\""},
      {"Town.scene.json", "{\"buildIndex\": 0}", "1: the build index 0 is taken by Start"},
      {"bad.texts.json", "{\n\"80000002\": [\"a\", \"b\", \"c\", \"d\"]}",
       "2: the text 80000002 lacks the language Korean"},
      {"bad.texts.json", "{\n\"80000002\": [\"{0}\", \"{0}\", \"{1}\", \"{0}\", \"{0}\"]}",
       "2: the text 80000002 has other"},
      {"bad.rows.json", item(R"("id": 43000003, "qualiti": 1)"), "2: unknown field \"qualiti\""},
      {"bad.rows.json", item(R"("id": 43000003, "quality": "high")"), "2: expected a whole number"},
      {"bad.rows.json", item(R"("id": 43000003, "nameTextId": 80000009)"), "2: unknown text id 80000009"},
      {"bad.rows.json", item(R"("id": 43000003, "parameter": "1*43000009")"), "2: unknown row id 43000009"},
      {"bad.rows.json", item(R"("id": 43000003, "param4": 43000001)"),
       "2: expected a row of SoundRow, but 43000001"},
      {"bad.rows.json", item(R"("id": 43000003, "iconName": "@Gem")"), "2: unknown asset \"Gem\""},
      {"zed.rows.json", item(R"("id": 44000001)"), "1: the id 44000001 is taken"},
  };
  // Each bad file is packed alone with the good sources and then removed, or its mistake would
  // show up in the next case. The message must fit on one line.
  for (const auto& bad : cases) {
    const fs::path file = sources.Write(bad.file, bad.text);
    EXPECT_THAT([&] { Pack(); }, ThrowsMessage<FormatError>(AllOf(HasSubstr(file.string() + ":" + bad.reason),
                                                                  Not(HasSubstr("\n")))));
    RemoveFile(file);
  }
  // No case may leave output behind: a refused pack doesn't even create the folder.
  EXPECT_FALSE(FolderExists(content));
}

}  // namespace
}  // namespace game
