#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "core/Game.h"
#include "core/RowIds.h"
#include "core/SceneName.h"

namespace game {

/// What the screens hand to each other. A restart replaces it: ask `GameRoot::GetUiState` each time.
class UiState {
 public:
  /// Four party slots; null is an empty one.
  using UnitSlots = std::array<Shared<UnitTemplate>, 4>;

  // Input

  bool overlayOpen = false;   ///< The message box is up, so the field's keys are off.
  bool inputBlocked = false;  ///< Clicks are ignored; see `GameBehaviour::MakeInputBlockRoutine`.

  // What the next screen works on

  int selectedEntryId = StageId::Default;  ///< The current stage.
  int currentEntryId = 0;                  ///< The current chapter.
  int functionListTab = 0;                 ///< The tab of the chapter list.
  int selectedListId = 0;                  ///< The selected character.
  int selectedOfferId = 0;                 ///< The selected equipment.
  int selectedUnitValue = 0;               ///< The unit whose details open next.
  int animationKindIndex = 0;              ///< The present pose, in `GetAnimationKinds`.
  int promptValue = 0;                     ///< The first line of the dialogue to play.
  Callback<> promptCallback;               ///< Runs when that dialogue ends.
  int galleryValue = 0;                    ///< The video to play.
  Callback<> galleryCallback;              ///< Runs when it stops.
  int pendingRowId = 0;                    ///< The current guide step; see `SetPendingId`.
  Shared<GuideRow> pendingRow;

  // The battle

  UnitSlots unitSlotsA;                  ///< The player's party.
  UnitSlots unitSlotsB;                  ///< The enemy's party.
  Shared<PartyRecord> selectedUnits;     ///< The party in use.
  Shared<EnemyPartyRecord> shownRecord;  ///< The enemy's.
  float roundCounter = 0;                ///< Wave progress, from 1; a half is a branch wave.
  int stageIndex = 0;                    ///< The id of the branch wave; 0 none.
  bool recordMode = false;
  bool recordOptionFlag = false;
  Shared<ResponseEnvelope> battleSetup;  ///< The answer to the last battle's report, if it had one.

  // The way back

  std::string returnSceneName = SceneName::Secondary;
  std::string returnPanelKey;        ///< Where the preparation and the result screens go back to.
  std::string fieldReturnPanelKey;   ///< Where the stronghold goes back to.
  Callback<> pendingScreenCallback;  ///< Runs in place of an empty `returnPanelKey`.
  Callback<> openedPanelCallback;    ///< The back action, which the top bar takes from here.

  // Left by answers

  OrderedMap<int, int> featureOverrides;  ///< By constant id: replaces an unlock rule's requirement.
  bool pendingPopupFlag = false;          ///< The player's level rose.
  int pendingPopupValue = 0;              ///< The player's experience before the answer.
  std::vector<int> newIds;
  Shared<ResponseEnvelope> currentAnswer;  ///< The stronghold shown.
  Shared<ResponseEnvelope> savedAnswer;    ///< The player's own stronghold.
  Shared<ResponseEnvelope> parkedAnswer;   ///< The battle log.
  Shared<ResponseEnvelope> otherAnswer;    ///< The league group.
  int answerSummaryValue = 0;

  // Sent with requests

  std::string interceptText;  ///< The player whose stronghold is asked for.
  int64_t requestList = 0;
  int requestValue = 0;
  int requestSentFlag = 0;  ///< 1 once the daily sign-in has closed.
  int spareValue = 0;

  OrderedMap<int, int> countsByIdA;  ///< Store packs already announced.
  OrderedMap<int, int> countsByIdB;  ///< By timed event: the option chosen.

  /// The panel that `panelName` goes back to; the hub when none was stored.
  std::string GetReturnPanelKey(std::string_view panelName) const;
  /// Whether a panel registered itself as the one `panelName` goes back to.
  bool HasReturnPanelKey(std::string_view panelName) const;
  /// `panelKey` will go back to `returnPanelName`.
  void SetReturnPanelKey(std::string returnPanelName, std::string_view panelKey);
  void RemoveReturnPanelKey(std::string_view panelName);

  /// A number that a panel keeps from one opening to the next; 0 when none was stored.
  int GetPanelValue(std::string_view panelName) const;
  void SetPanelValue(std::string_view panelName, int value);
  void RemovePanelValue(std::string_view panelName);
  /// Forgets the return keys and the panel values.
  void ClearPanelEntries();

  std::optional<std::string> TryGetNamedText(std::string_view name) const;
  void SetNamedText(std::string_view name, std::string text);
  void RemoveNamedText(std::string_view name);
  /// Also forgets the selected character and equipment.
  void ClearNamedTexts();

  /// Makes that `GuideRow` the current step; 0 for none.
  void SetPendingId(int rowId);
  bool IsPendingRowKind(int kind) const;

  /// The options that the option panel offers.
  const std::vector<int>& GetShownEntryNumbers();
  /// The cycle of poses; see `PoseKind`.
  const std::vector<std::string>& GetAnimationKinds();

  /// Plays a `VideoRow`, in place of the one that plays and its callback.
  void OpenVideoGallery(int videoId, Callback<> onStopped = {});
  /// Ends a video's hand-over: runs `galleryCallback`, at most once.
  void TakeGalleryCallback();

 private:
  static void OnVideoGalleryOpened(UIPanel& panel);

  OrderedMap<std::string, std::string> panelReturnKeys;
  OrderedMap<std::string, int> panelValues;
  OrderedMap<std::string, std::string> namedTexts;
  std::optional<std::vector<int>> shownEntryNumbers;
  std::optional<std::vector<std::string>> animationKinds;
};

/// The names in `ConstantId::PoseCycle`.
namespace PoseKind {
inline constexpr char Idle[] = "Idle";
inline constexpr char Stand[] = "Stand";
inline constexpr char Run[] = "Run";
inline constexpr char Entrance[] = "Entrance";
}  // namespace PoseKind

}  // namespace game
