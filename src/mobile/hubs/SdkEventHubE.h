#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "engine/render/Texture.h"
#include "mobile/hubs/BoardRecords.h"
#include "mobile/hubs/ProfileTable.h"
#include "mobile/records/StatusResults.h"
#include "util/Singletons.h"

namespace mobile {

/// One item of the board hub's item lists.
class SdkHubEItem {
 public:
  std::string Id;
  std::string TextB;
  int64_t NumberA = 0;
  int64_t NumberB = 0;
  std::string TextC;
  int32_t Count = 0;
};

class SdkHubENumber {
 public:
  int32_t Value = 0;
};

/// The service behaviour that the board hub prepares along with itself.
class SdkCompanionHub : public util::PluginMonoSingleton<SdkCompanionHub> {
 public:
  static void Describe(base::TypeBuilder<SdkCompanionHub>& type);
  /// Nothing needs preparing here.
  void Prepare() {}
};

/// The board hub: the boards, profiles, items and texts that the native board service reports, thirteen
/// static events, and the requests to that service, most of them only while hub C is ready. A message that
/// does not read is one warning: nothing of it is stored and nothing is raised.
class SdkEventHubE : public util::PluginMonoSingleton<SdkEventHubE> {
 public:
  static constexpr std::string_view kPrepareLine = "Board hub prepared";
  static constexpr std::string_view kOwnProfileExtraTag = "extra";

  static void Describe(base::TypeBuilder<SdkEventHubE>& type);

  static base::Event<const SdkBoardResult&>& BoardReady();
  static base::Event<const SdkBoardResult&>& BoardEntriesReady();
  static base::Event<const SdkStatusResult&>& OwnEntriesReady();
  static base::Event<const SdkStatusTextResult&>& TextResultReady();
  static base::Event<const SdkStatusResult&>& ProfilesReady();
  static base::Event<const SdkStatusResult&>& BoardInfosReady();
  static base::Event<const SdkHubENumber&>& NumberReady();
  static base::Event<>& Signal();
  static base::Event<const std::vector<SdkHubEItem>&>& ItemsReady();
  static base::Event<const std::vector<SdkHubEItem>&>& ItemsReceived();
  static base::Event<const std::vector<std::string>&>& TextsReady();
  static base::Event<const std::string&>& TextReady();
  static base::Event<const SdkStatusResult&, const std::string&>& StatusAndTextReady();
  static bool OwnEntriesLoaded();

  static void RaiseBoardReady(const SdkBoardResult& result) { BoardReady().Invoke(result); }

  /// The boards and descriptions, once in the world.
  static std::vector<base::Shared<SdkBoard>>& GetBoards();
  static std::vector<base::Shared<SdkBoardInfo>>& GetBoardInfos();
  base::Shared<SdkBoard> GetOrCreateBoard(std::string_view key);
  static base::Shared<SdkBoard> FindBoard(std::string_view key);
  static base::Shared<SdkBoardInfo> FindBoardInfo(std::string_view key);
  static base::Shared<SdkProfileCard> ParseCard(const std::vector<std::string>& fields, size_t index);
  static std::vector<base::Shared<SdkProfileCard>> ParseCardList(const std::vector<std::string>& fields,
                                                                 size_t start);

  base::Shared<SdkProfile> FindProfile(std::string_view id) const { return profiles.GetOr(id); }
  void AddProfileIfAbsent(base::Shared<SdkProfile> profile);
  const SdkHubEItem* FindItem(std::string_view id) const;

  const base::Shared<SdkProfile>& OwnProfile() const { return ownProfile; }
  const ProfileTable& Profiles() const { return profiles; }
  const std::vector<std::string>& ListedProfileIds() const { return listedProfileIds; }
  const std::vector<std::string>& Texts() const { return texts; }
  const std::vector<SdkHubEItem>& Items() const { return items; }
  const std::string& LastText() const { return lastText; }
  const std::string& OwnProfileExtra() const { return ownProfileExtra; }

  void Awake() override;
  /// Writes its line and prepares the companion service.
  void Prepare();

  // Requests.
  bool IsNativeAvailable() const;
  void CallA();
  void SendTwoTexts(std::optional<std::string> a, std::optional<std::string> b);
  void SendOwnProfileExtra();
  void SendTextA(std::optional<std::string> text);
  void SendTextB(std::optional<std::string> text);
  void RequestB();
  void RequestC();
  void RequestD();
  void RequestE();
  void RequestF();
  void RequestG();
  void RequestH();
  void RequestTextC(std::optional<std::string> text);
  void RequestTextD(std::optional<std::string> text);
  void RequestTextE(std::optional<std::string> text);
  void RequestTextF(std::optional<std::string> text);
  void RequestTextG(std::optional<std::string> text);
  void RequestTextH(std::optional<std::string> text);
  void RequestTextI(std::optional<std::string> text);
  void RequestTextIntA(std::optional<std::string> text, int32_t number);
  void RequestTextIntB(std::optional<std::string> text, int32_t number);
  void RequestTextIntC(std::optional<std::string> text, int32_t number);
  void RequestTextIntsA(std::optional<std::string> text, int32_t a, int32_t b, int32_t c);
  void RequestTextIntsB(std::optional<std::string> text, int32_t a, int32_t b, int32_t c);
  void RequestTextLongTextA(std::optional<std::string> a, int64_t number, std::optional<std::string> b);
  void RequestTextLongTextB(std::optional<std::string> a, int64_t number, std::optional<std::string> b);
  /// Joined by the field separator; throws `ArgumentError`, sending nothing, for a text that holds it.
  void RequestTextsA(const std::vector<std::string>& texts);
  void RequestTextsB(const std::vector<std::string>& texts);
  /// Returns whether the request went out.
  bool RequestOwnEntries(SdkBoard& board);
  void RemoveBoard(std::string_view key);
  void SendPicture(int32_t a, int32_t b, const engine::Texture2D& picture, std::optional<std::string> c,
                   std::optional<std::string> d);

  // The native side's messages.
  void OnBoardMessage(std::optional<std::string_view> message);
  void OnBoardEntries(std::optional<std::string_view> message);
  void OnOwnEntries(std::optional<std::string_view> message);
  void OnOwnEntry(std::optional<std::string_view> message);
  void OnOwnProfile(std::optional<std::string_view> message);
  void OnProfiles(std::optional<std::string_view> message);
  void OnBoardInfos(std::optional<std::string_view> message);
  void OnTextResult(std::optional<std::string_view> message);
  void OnNumber(std::optional<std::string_view> message);
  void OnSignal(std::optional<std::string_view> message);
  void OnItems(std::optional<std::string_view> message);
  void OnItemsReceived(std::optional<std::string_view> message);
  void OnTexts(std::optional<std::string_view> message);
  void OnText(std::optional<std::string_view> message);
  void OnStatusAndText(std::optional<std::string_view> message);

 private:
  base::Shared<SdkProfile> ownProfile;
  ProfileTable profiles;
  std::vector<std::string> listedProfileIds;
  std::vector<std::string> texts;
  std::vector<SdkHubEItem> items;
  std::string lastText{SdkStatusTextResult::kDefaultText};
  std::string ownProfileExtra{SdkStatusTextResult::kDefaultText};
};

}  // namespace mobile
