#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/assets/Archive.h"
#include "engine/assets/AssetLibrary.h"
#include "mobile/MobileTypes.h"
#include "mobile/settings/SdkSettings.h"
#include "mobile/settings/ServiceSettingsC.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

class MobileSettings : public WorldTest {
 protected:
  MobileSettings() { RegisterMobileTypes(); }

  /// Ships resources, given by file name, such as "SocialApiSettings.asset.json".
  void Ship(const std::map<std::string, std::string>& files) {
    engine::Archive archive("resources");
    archive.Add(".catalog", {"", ".catalog", R"({"bundles": {}, "scenes": {}})"});
    for (const auto& [file, text] : files) {
      const size_t dot = file.find('.', 1);
      archive.Add(file.substr(0, dot), {file.substr(dot + 1), file, text});
    }
    base::WriteFile(content.Path() / engine::ContentLayout::ResourcesFile, archive.ToBytes());
    settings.contentFolder = content.Path();
    Restart();
  }

  TempFolder content;
};

TEST_F(MobileSettings, WithoutAShippedAssetTheDefaultsServe) {
  SdkSettingsAsset& sdk = SdkSettingsAsset::Instance();
  EXPECT_FALSE(sdk.CallbackHubEnabled);
  EXPECT_EQ(sdk.CallbackHubTextA, sdk.CallbackHubTextB);
  EXPECT_TRUE(sdk.HubAPanelFlag2);
  EXPECT_EQ(&sdk, &SdkSettingsAsset::Instance());
  ServiceSettingsAssetA& services = ServiceSettingsAssetA::Instance();
  EXPECT_TRUE(services.loadFirstImage);
  EXPECT_FALSE(services.muteLog);
  EXPECT_EQ(services.storedFlags.size(), 16u);
  EXPECT_TRUE(SocialApiSettings::Instance().ClientKey.empty());
  SocialApiSettings::AddDefaultEntries();
  SocialApiSettings::AddDefaultEntries();
  EXPECT_EQ(SocialApiSettings::Instance().SocialTextList.size(), 16u);
}

TEST_F(MobileSettings, AShippedAssetIsReadAndOneOfAnotherClassIsPassedOver) {
  Ship(
      {{"SocialApiSettings.asset.json", R"({"SocialApiSettings": {"ClientKey": "k1", "SocialFlag1": true}})"},
       {"ServiceSettingsAssetA.asset.json", R"({"SdkSettingsAsset": {"CallbackHubEnabled": true}})"}});
  EXPECT_EQ(SocialApiSettings::Instance().ClientKey, "k1");
  EXPECT_TRUE(SocialApiSettings::Instance().SocialFlag1);
  EXPECT_TRUE(SocialApiSettings::Instance().SocialFlag3);
  EXPECT_TRUE(ServiceSettingsAssetA::Instance().loadFirstImage);
  EXPECT_FALSE(SdkSettingsAsset::Instance().CallbackHubEnabled);
}

TEST_F(MobileSettings, ADestroyedInstanceIsMadeAgain) {
  ServiceSettingsAssetA& first = ServiceSettingsAssetA::Instance();
  first.muteLog = true;
  engine::DestroyImmediate(&first);
  RunFrames(1);
  EXPECT_FALSE(ServiceSettingsAssetA::Instance().muteLog);
}

TEST_F(MobileSettings, FileBackedAndDescribedEntriesAreFoundOrAddedOnce) {
  EXPECT_TRUE(ServiceSettingsAssetC::Instance().leadingFlag);
  EXPECT_FALSE(ServiceSettingsAssetC::HasFileBackedEntry(FileBackedKind::Video));
  const auto added = ServiceSettingsAssetC::GetOrAddFileBackedEntry(FileBackedKind::Video, true);
  EXPECT_EQ(ServiceSettingsAssetC::GetOrAddFileBackedEntry(FileBackedKind::Video, false), added);
  EXPECT_TRUE(added->flagged);
  EXPECT_EQ(added->FileName(), "Video.kind");
  EXPECT_EQ(added->SetFromFileName("cAMERA.kind"), FileBackedKind::Camera);
  EXPECT_THROW(added->SetFromFileName("nothing.kind"), base::ArgumentError);
  EXPECT_EQ(added->kind, FileBackedKind::Camera);

  // Beside the sixteen defaults the kinds are Camera, Microphone and Video; the asset holds Camera now.
  EXPECT_EQ(SettingsCatalog::RemainingFileBackedNames(), (std::vector<std::string>{"Microphone", "Video"}));
  EXPECT_EQ(SettingsCatalog::RemainingFileBackedIndices(), (std::vector<int>{0, 1}));
  EXPECT_EQ(&SettingsCatalog::DefaultFileBackedEntries(), &SettingsCatalog::DefaultFileBackedEntries());
  EXPECT_EQ(SettingsCatalog::DefaultFileBackedEntries().size(), 16u);

  ServiceSettingsAssetC::GetOrAddDescribedEntry(DescribedKind::Social);
  EXPECT_TRUE(ServiceSettingsAssetC::HasDescribedEntry("Friends and sharing"));
  EXPECT_FALSE(ServiceSettingsAssetC::HasDescribedEntry("Social"));
  EXPECT_EQ(SettingsCatalog::RemainingDescriptions(),
            (std::vector<std::string>{"Basic", "Purchases", "Rewards", "Usage reports"}));
  EXPECT_EQ(SettingsCatalog::ParseDescription("Rewards"), DescribedKind::Rewards);
  EXPECT_THROW(SettingsCatalog::ParseDescription("Nope"), base::ArgumentError);
}

TEST_F(MobileSettings, KeyedItemsAreKeptOncePerKeyAndLinksReplaceTheirOwnKind) {
  ServiceSettingsAssetC& settings = ServiceSettingsAssetC::Instance();
  auto keyed = [](std::string key, int kind, std::string text2) {
    auto item = base::MakeShared<KeyedItem>();
    item->key = std::move(key);
    item->kind = kind;
    item->text2 = std::move(text2);
    return item;
  };
  settings.keyedItems.push_back(keyed("k", 0, "a"));
  settings.keyedItems.push_back(keyed("k", 0, "b"));
  const auto newest = keyed("k", 0, "c");
  settings.PutKeyedItem(newest);
  ASSERT_EQ(settings.keyedItems.size(), 1u);
  EXPECT_EQ(ServiceSettingsAssetC::FindKeyedItem("k"), newest);

  const auto owner = keyed("owner", 5, "");
  const auto linked = keyed("target", 0, "t");
  owner->Link(linked);
  owner->Link(linked);
  EXPECT_EQ(settings.itemLinks.size(), 1u);
  ASSERT_EQ(owner->names.size(), 1u);
  EXPECT_EQ(settings.FindLinkName(*keyed("target", 0, "t")), owner->names[0]);

  const auto picky = keyed("picky", 4, "");
  picky->Link(keyed("x", 1, "same"));
  picky->Link(keyed("y", 1, "same"));
  EXPECT_EQ(picky->names.size(), 2u);

  settings.keyedItems.push_back(linked);
  settings.RemoveItem(linked, owner->names);
  EXPECT_FALSE(ServiceSettingsAssetC::HasKeyedItem("target"));
  EXPECT_EQ(settings.itemLinks.size(), 3u);
  settings.RemoveItem(linked, owner->names);
  EXPECT_EQ(settings.itemLinks.size(), 2u);
  EXPECT_TRUE(owner->names.empty());
}

TEST_F(MobileSettings, ScansFindKindFilesThenFoldersInAnyCase) {
  TempFolder data;
  std::filesystem::create_directories(data.Path() / "deep" / "Folder.kind");
  base::WriteFile(data.Path() / "Audio.KIND", "");
  base::WriteFile(data.Path() / "deep" / "Photos.kind", "");
  base::WriteFile(data.Path() / "not.kind.txt", "");
  base::WriteFile(data.Path() / "table.cfg", "");
  base::WriteFile(data.Path() / "deep" / "blob.BYTES", "");
  std::vector<std::string> kinds = SettingsCatalog::ScanKindFiles(data.Path());
  ASSERT_EQ(kinds.size(), 3u);
  EXPECT_EQ(kinds.back(), "Folder.kind");
  std::sort(kinds.begin(), kinds.end() - 1);
  EXPECT_EQ(kinds, (std::vector<std::string>{"Audio.KIND", "Photos.kind", "Folder.kind"}));
  std::vector<std::string> secondary = SettingsCatalog::ScanSecondaryFiles(data.Path());
  std::sort(secondary.begin(), secondary.end());
  EXPECT_EQ(secondary, (std::vector<std::string>{"blob.BYTES", "table.cfg"}));
}

}  // namespace
}  // namespace mobile
