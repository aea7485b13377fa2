#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Shared.h"
#include "engine/math/Color.h"
#include "mobile/hubs/BoardRecords.h"
#include "mobile/services/wrappers/PlayerRecords.h"
#include "mobile/services/wrappers/ScoreRecords.h"
#include "mobile/settings/SettingsAsset.h"

namespace mobile {

/// The service layer's own settings.
class SdkSettingsAsset : public SettingsAsset<SdkSettingsAsset> {
 public:
  static constexpr std::string_view kResourceName = "SdkSettingsAsset";
  static constexpr std::string_view kDefaultCallbackHubText = "tactics";
  static void Describe(base::TypeBuilder<SdkSettingsAsset>& type);

  /// The callback hub works only when this is set.
  bool CallbackHubEnabled = false;
  /// The two texts of the callback hub's native start.
  std::string CallbackHubTextA{kDefaultCallbackHubText};
  std::string CallbackHubTextB{kDefaultCallbackHubText};
  std::string HubAPanelText = "panel";
  /// How hub A asks for its native panel: 0, 2 or another value.
  int HubAPanelMode = 0;
  bool HubAPanelFlag1 = false;
  bool HubAPanelFlag2 = true;
  bool HubAPanelFlag3 = false;
  engine::Color HubAPanelColor{1, 1, 1, 1};
  /// Only their names go to the native side.
  base::Ref<engine::Object> HubAPanelAsset1;
  base::Ref<engine::Object> HubAPanelAsset2;
  base::Ref<engine::Object> HubAPanelAsset3;
  /// Pieces of the option text sent at start-up.
  bool OptionA = true;
  bool OptionB = true;
  bool OptionC = false;
  bool OptionD = true;
  bool StartFlag = true;
  /// Whether profiles and list records load their pictures on their own.
  bool AutoLoadPictureA = true;
  bool AutoLoadPictureB = true;
  bool AutoLoadRecordPictures = true;
  /// Whether a board message asks for the own entries first.
  bool AutoRequestOwnEntries = false;
  /// The boards and board descriptions the hubs have met; they live for the run.
  std::vector<base::Shared<SdkBoard>> Boards;
  std::vector<base::Shared<SdkBoardInfo>> BoardInfos;
  /// The style of the native dialogs when their caller names none.
  int DialogStyle = 0;
  /// What the state query asks the native side for when its caller names nothing.
  int StateQueryValue = 0;
  /// What local notifications pass on to the native side: only the objects' names go.
  base::Ref<engine::Object> NotificationObjectA;
  base::Ref<engine::Object> NotificationObjectB;
  base::Ref<engine::Object> NotificationObjectC;
  bool NotificationFlagA = false;
  bool NotificationFlagB = true;
  int NotificationNumber = 10000;
  /// What the native picture component starts with; the third number and the flag travel with every
  /// picture share too.
  std::string PictureInitText;
  int PictureInitA = 0;
  int PictureInitB = 0;
  int PictureInitC = 0;
  bool PictureFlag = false;
  /// Sent with the request for a shared line image.
  bool LineImageFlag = false;
  /// What the message listener starts with.
  std::string ListenerText = "default";
};

/// The social web service's settings. The client key and secret are configured in the shipped asset; they go
/// only to the native start and the request signing, never to a log or a screen.
class SocialApiSettings : public SettingsAsset<SocialApiSettings> {
 public:
  static constexpr std::string_view kResourceName = "SocialApiSettings";
  static void Describe(base::TypeBuilder<SocialApiSettings>& type);

  /// Appends the eight standard texts to the shared instance's list; twice gives sixteen.
  static void AddDefaultEntries();

  bool SocialFlag1 = false;
  bool SocialFlag2 = false;
  bool SocialFlag3 = true;
  bool SocialFlag4 = true;
  bool SocialFlag5 = true;
  std::vector<std::string> SocialTextList;
  std::string ClientKey;
  std::string ClientSecret;
  std::string SocialText3 = "default";
  std::string SocialText4 = "default";
  bool SocialFlag6 = false;
  bool SocialFlag7 = true;
  bool SocialFlag8 = true;
  bool SocialFlag9 = true;
  bool SocialFlag10 = true;
  bool SocialFlag11 = true;
};

/// The settings of the event-based service wrappers. Nothing changes its switches at run time.
class ServiceSettingsAssetA : public SettingsAsset<ServiceSettingsAssetA> {
 public:
  static constexpr std::string_view kResourceName = "ServiceSettingsAssetA";
  static void Describe(base::TypeBuilder<ServiceSettingsAssetA>& type);

  /// Whether a value submitted offline is queued in the preferences.
  bool queueWhenOffline = false;
  /// Whether named values are kept in the preferences too.
  bool storeValuesLocally = false;
  /// The score boards and named values of the game service, found by id and added as they are met. They
  /// live for the run.
  std::vector<base::Shared<ScoreBoard>> entries;
  std::vector<base::Shared<ServiceRecordA>> namedValues;
  bool loadFirstImage = true;
  bool loadSecondImage = false;
  /// Whether the service log writes nothing.
  bool muteLog = false;

  // Stored so that the asset keeps its shape; nothing reads them.
  std::vector<bool> storedFlags = {true,  true,  true,  true,  false, false, false, false,
                                   false, false, false, false, false, false, false, false};
  std::string storedText = "service";
  int storedNumber = 0;
  bool storedFlagA = true;
  bool storedFlagB = true;
  bool storedFlagC = false;
  base::Ref<engine::Object> storedReference;
  bool storedFlagD = true;
  bool imageFlagA = true;
  bool imageFlagB = true;
  bool imageFlagC = true;
  int limitA = 4;
  int limitB = 100;
  int limitC = 512;
  float ratio = 0.8f;
  int mode = 1;
  int modeExtra = 0;
  std::vector<std::string> storedTexts = {"a", "b", "c", "d"};
  std::string trailingTextA = "e";
  std::string trailingTextB = "f";
  std::string trailingTextC;
  std::string trailingTextD;
  int trailingNumber = 0;
  std::string trailingTextE = "g";
};

}  // namespace mobile
