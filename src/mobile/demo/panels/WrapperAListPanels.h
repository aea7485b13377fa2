#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Shared.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Behaviour.h"
#include "mobile/services/wrappers/ScoreRecords.h"

namespace mobile {

class CodeMessageResultList;

/// Lists the users the game service has described, by the ids of its last id list: their texts and picture,
/// each with two buttons. The styles of its labels come with the scene.
class WrapperAKeyListPanel : public engine::Behaviour {
 public:
  static constexpr std::string_view kTitle = "Users by id";
  static constexpr std::string_view kLoadLabel = "Load user ids";
  static constexpr std::string_view kSendLabel = "Send request";
  static constexpr std::string_view kSendNamedLabel = "Send named request";
  static constexpr std::string_view kShowAllFirstLabel = "Show all, first";
  static constexpr std::string_view kShowAllSecondLabel = "Show all, second";
  static constexpr std::string_view kIdHeader = "Id";
  static constexpr std::string_view kNameHeader = "Name";
  static constexpr std::string_view kPictureHeader = "Picture";
  /// Where a user has no picture.
  static constexpr std::string_view kNoPicture = "No picture";
  static constexpr std::string_view kRowFirstLabel = "Show first";
  static constexpr std::string_view kRowSecondLabel = "Show second";
  /// What the buttons hand on with their text.
  static constexpr std::string_view kShowText = "profile";
  /// The two ids the named request carries.
  static constexpr std::string_view kNamedIdA = "friends";
  static constexpr std::string_view kNamedIdB = "rivals";
  static constexpr std::string_view kSignedInLine = "User list: signed in";

  static void Describe(base::TypeBuilder<WrapperAKeyListPanel>& type);

  void OnStartup();
  void DrawGui();

  void OnUserResult(const base::Shared<CodeMessageResultList>& result);
  void OnKeysReady(const base::Shared<CodeMessageResultList>& result);

  std::string Text1 = "first";
  std::string Text2 = "second";
  engine::GUIStyle TitleStyle;
  engine::GUIStyle CellStyle;
  /// Set once the first id list has arrived; never cleared.
  bool Ready = false;

 private:
  void Start() override;
  void OnGUI() override;
};

/// Ranks 1 to 9 of one of the two tables of one score board, each row with the user it belongs to. The styles
/// of its labels come with the scene.
class WrapperATablePanel : public engine::Behaviour {
 public:
  static constexpr std::string_view kTitle = "Score table";
  static constexpr std::string_view kFirstOperationLabel = "Load top";
  static constexpr std::string_view kSecondOperationLabel = "Load around me";
  static constexpr std::string_view kSecondTableLabel = "Second table";
  static constexpr std::string_view kFirstTableLabel = "First table";
  static constexpr std::string_view kRankHeader = "Rank";
  static constexpr std::string_view kValueHeader = "Score";
  static constexpr std::string_view kIdHeader = "Id";
  static constexpr std::string_view kNameHeader = "Name";
  static constexpr std::string_view kPictureHeader = "Picture";
  static constexpr std::string_view kRowLabel = "Show";
  static constexpr std::string_view kFailedTitle = "Score table";
  static constexpr std::string_view kFailedMessage = "The scores could not be loaded";
  static constexpr std::string_view kLoadedTitle = "Score table";
  static constexpr std::string_view kLoadedMessage = "The scores are here";
  static constexpr int32_t kTopRank = 1;
  static constexpr int32_t kLastRank = 9;

  static void Describe(base::TypeBuilder<WrapperATablePanel>& type);

  void OnStartup();
  void DrawGui();

  /// The rows of the current table: the first table's for mode 0, the second's for any other.
  const base::OrderedMap<int32_t, base::Shared<ServiceRecordB>>* CurrentTable() const;

  void OnUserResult(const base::Shared<CodeMessageResultList>& result);
  void OnKeyedResult(const base::Shared<ServiceRecordB1>& result);

  /// The board it shows; the same text as the first id of the game service's test panel.
  std::string Key = "player.alpha";
  engine::GUIStyle TitleStyle;
  engine::GUIStyle CellStyle;
  base::Shared<ScoreBoard> Entry;
  int32_t Mode = 0;

 private:
  void Start() override;
  void OnGUI() override;
};

}  // namespace mobile
