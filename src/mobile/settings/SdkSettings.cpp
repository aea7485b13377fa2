#include "mobile/settings/SdkSettings.h"

namespace mobile {

void SdkSettingsAsset::Describe(base::TypeBuilder<SdkSettingsAsset>& type) {
  type.Base<engine::ScriptableObject>()
      .Field("CallbackHubEnabled", &SdkSettingsAsset::CallbackHubEnabled)
      .Field("CallbackHubTextA", &SdkSettingsAsset::CallbackHubTextA)
      .Field("CallbackHubTextB", &SdkSettingsAsset::CallbackHubTextB)
      .Field("HubAPanelText", &SdkSettingsAsset::HubAPanelText)
      .Field("HubAPanelMode", &SdkSettingsAsset::HubAPanelMode)
      .Field("OptionA", &SdkSettingsAsset::OptionA)
      .Field("OptionB", &SdkSettingsAsset::OptionB)
      .Field("OptionC", &SdkSettingsAsset::OptionC)
      .Field("OptionD", &SdkSettingsAsset::OptionD)
      .Field("StartFlag", &SdkSettingsAsset::StartFlag)
      .Field("AutoLoadPictureA", &SdkSettingsAsset::AutoLoadPictureA)
      .Field("AutoLoadPictureB", &SdkSettingsAsset::AutoLoadPictureB)
      .Field("AutoLoadRecordPictures", &SdkSettingsAsset::AutoLoadRecordPictures)
      .Field("AutoRequestOwnEntries", &SdkSettingsAsset::AutoRequestOwnEntries)
      .Field("DialogStyle", &SdkSettingsAsset::DialogStyle)
      .Field("StateQueryValue", &SdkSettingsAsset::StateQueryValue)
      .Field("NotificationObjectA", &SdkSettingsAsset::NotificationObjectA)
      .Field("NotificationObjectB", &SdkSettingsAsset::NotificationObjectB)
      .Field("NotificationObjectC", &SdkSettingsAsset::NotificationObjectC)
      .Field("NotificationFlagA", &SdkSettingsAsset::NotificationFlagA)
      .Field("NotificationFlagB", &SdkSettingsAsset::NotificationFlagB)
      .Field("NotificationNumber", &SdkSettingsAsset::NotificationNumber)
      .Field("PictureInitText", &SdkSettingsAsset::PictureInitText)
      .Field("PictureInitA", &SdkSettingsAsset::PictureInitA)
      .Field("PictureInitB", &SdkSettingsAsset::PictureInitB)
      .Field("PictureInitC", &SdkSettingsAsset::PictureInitC)
      .Field("PictureFlag", &SdkSettingsAsset::PictureFlag)
      .Field("LineImageFlag", &SdkSettingsAsset::LineImageFlag)
      .Field("ListenerText", &SdkSettingsAsset::ListenerText)
      .Field("HubAPanelFlag1", &SdkSettingsAsset::HubAPanelFlag1)
      .Field("HubAPanelFlag2", &SdkSettingsAsset::HubAPanelFlag2)
      .Field("HubAPanelFlag3", &SdkSettingsAsset::HubAPanelFlag3)
      .Field("HubAPanelColor", &SdkSettingsAsset::HubAPanelColor)
      .Field("HubAPanelAsset1", &SdkSettingsAsset::HubAPanelAsset1)
      .Field("HubAPanelAsset2", &SdkSettingsAsset::HubAPanelAsset2)
      .Field("HubAPanelAsset3", &SdkSettingsAsset::HubAPanelAsset3);
}

void SocialApiSettings::Describe(base::TypeBuilder<SocialApiSettings>& type) {
  type.Base<engine::ScriptableObject>()
      .Field("SocialFlag1", &SocialApiSettings::SocialFlag1)
      .Field("SocialFlag2", &SocialApiSettings::SocialFlag2)
      .Field("SocialFlag3", &SocialApiSettings::SocialFlag3)
      .Field("SocialFlag4", &SocialApiSettings::SocialFlag4)
      .Field("SocialFlag5", &SocialApiSettings::SocialFlag5)
      .Field("SocialTextList", &SocialApiSettings::SocialTextList)
      .Field("ClientKey", &SocialApiSettings::ClientKey)
      .Field("ClientSecret", &SocialApiSettings::ClientSecret)
      .Field("SocialText3", &SocialApiSettings::SocialText3)
      .Field("SocialText4", &SocialApiSettings::SocialText4)
      .Field("SocialFlag6", &SocialApiSettings::SocialFlag6)
      .Field("SocialFlag7", &SocialApiSettings::SocialFlag7)
      .Field("SocialFlag8", &SocialApiSettings::SocialFlag8)
      .Field("SocialFlag9", &SocialApiSettings::SocialFlag9)
      .Field("SocialFlag10", &SocialApiSettings::SocialFlag10)
      .Field("SocialFlag11", &SocialApiSettings::SocialFlag11);
}

void SocialApiSettings::AddDefaultEntries() {
  std::vector<std::string>& list = Instance().SocialTextList;
  for (const char* text : {"public_profile", "email", "user_friends", "publish_actions", "user_photos",
                           "user_posts", "user_games_activity", "gaming_profile"})
    list.emplace_back(text);
}

void ServiceSettingsAssetA::Describe(base::TypeBuilder<ServiceSettingsAssetA>& type) {
  type.Base<engine::ScriptableObject>()
      .Field("storedFlags", &ServiceSettingsAssetA::storedFlags)
      .Field("storedText", &ServiceSettingsAssetA::storedText)
      .Field("storedNumber", &ServiceSettingsAssetA::storedNumber)
      .Field("storedFlagA", &ServiceSettingsAssetA::storedFlagA)
      .Field("storedFlagB", &ServiceSettingsAssetA::storedFlagB)
      .Field("storedFlagC", &ServiceSettingsAssetA::storedFlagC)
      .Field("storedReference", &ServiceSettingsAssetA::storedReference)
      .Field("storedFlagD", &ServiceSettingsAssetA::storedFlagD)
      .Field("queueWhenOffline", &ServiceSettingsAssetA::queueWhenOffline)
      .Field("storeValuesLocally", &ServiceSettingsAssetA::storeValuesLocally)
      .Field("loadFirstImage", &ServiceSettingsAssetA::loadFirstImage)
      .Field("loadSecondImage", &ServiceSettingsAssetA::loadSecondImage)
      .Field("imageFlagA", &ServiceSettingsAssetA::imageFlagA)
      .Field("imageFlagB", &ServiceSettingsAssetA::imageFlagB)
      .Field("imageFlagC", &ServiceSettingsAssetA::imageFlagC)
      .Field("limitA", &ServiceSettingsAssetA::limitA)
      .Field("limitB", &ServiceSettingsAssetA::limitB)
      .Field("limitC", &ServiceSettingsAssetA::limitC)
      .Field("ratio", &ServiceSettingsAssetA::ratio)
      .Field("mode", &ServiceSettingsAssetA::mode)
      .Field("modeExtra", &ServiceSettingsAssetA::modeExtra)
      .Field("storedTexts", &ServiceSettingsAssetA::storedTexts)
      .Field("muteLog", &ServiceSettingsAssetA::muteLog)
      .Field("trailingTextA", &ServiceSettingsAssetA::trailingTextA)
      .Field("trailingTextB", &ServiceSettingsAssetA::trailingTextB)
      .Field("trailingTextC", &ServiceSettingsAssetA::trailingTextC)
      .Field("trailingTextD", &ServiceSettingsAssetA::trailingTextD)
      .Field("trailingNumber", &ServiceSettingsAssetA::trailingNumber)
      .Field("trailingTextE", &ServiceSettingsAssetA::trailingTextE);
}

}  // namespace mobile
