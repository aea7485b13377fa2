#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/assets/Archive.h"
#include "engine/assets/AssetLibrary.h"
#include "mobile/MobileTypes.h"
#include "mobile/settings/SdkSettings.h"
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

}  // namespace
}  // namespace mobile
