/*
 * Shows the log of battles at the stronghold as a scrolling list beneath the site's header and two
 * counters. Refresh reads the log through GetBook, fills the fixed part and hands a reversed copy
 * of the messages to the list. The list then reports its cells through ScrollCellBoundEvent, where
 * OnCellBound fills them. A filled cell carries its own record in its value tag, and OpenReport
 * takes it from there. Closing puts the saved answer back before the stronghold opens.
 */
#include "ui/screens/league/StrongholdRecordsPanel.h"

#include <fmt/format.h>

#include "base/Collections.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerProfile.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ItemCell.h"
#include "ui/screens/league/BattleReportPanel.h"
#include "ui/screens/league/LeagueTexts.h"
#include "ui/screens/league/StrongholdParts.h"
#include "ui/widgets/scroll/RecyclingScrollView.h"
#include "views/StrongholdRecordCellPrefabView.h"
#include "views/StrongholdRecordsPanelPrefabView.h"

namespace game {
namespace {

constexpr int kTitleText = 80002400;
constexpr int kPointsText = 80002407;
constexpr int kMinutesText = 80002408;
constexpr int kHoursText = 80002409;
constexpr int kDaysText = 80002410;
constexpr int kNoPointsText = 80002419;
constexpr char kNoLimitText[] = "-";
// An age is told in days only from this many on, so one of 30 hours still reads as hours.
constexpr int kLeastDays = 2;

// A limit of 0 gives a dash and avoids the division. Otherwise the share is rounded to a whole
// percent: 1 of 3 gives "33%".
std::string Share(int used, int limit) {
  if (limit == 0) return kNoLimitText;
  return fmt::format("{:.0f}%", 100.0 * static_cast<double>(used) / static_cast<double>(limit));
}

std::string PlayerId() { return PlayerDataCache::Instance()->profile->playerId; }

}  // namespace

void StrongholdRecordsPanel::Describe(TypeBuilder<StrongholdRecordsPanel>& type) { type.Base<UIPanelBase>(); }

int StrongholdRecordsPanel::HeaderMode() const { return kTitleText; }

std::string StrongholdRecordsPanel::BackdropSpriteName() const { return LeagueText::kBackdrop; }

std::vector<std::string> StrongholdRecordsPanel::PreloadAssetPaths() {
  // Two results share the dim badge, so the five entries come down to four sprites to load.
  std::vector<std::string> paths =
      Distinct(std::vector<std::string>(ResultBadges.begin(), ResultBadges.end()));
  paths.emplace_back(kRecordCell);
  return paths;
}

void StrongholdRecordsPanel::OnInitPanel() {
  AddEventListener(EventName::ScrollCellBoundEvent, {this, &StrongholdRecordsPanel::OnCellBound});
}

void StrongholdRecordsPanel::OnAssetsReady() {
  View().List()->SetActive(true);
  View().Secondary()->SetActive(false);
  Refresh();
}

const rules::MessageLog& StrongholdRecordsPanel::GetBook() const {
  // The rules keep no log of battles between players, so the site's own answer may carry it instead.
  const UiState& state = GetUiState();
  // The parked answer comes first, and the current one is asked only when the parked one is absent
  // or has no log. The reference returned points into that answer or into defaultBook, so it
  // should be used at once and not stored.
  for (const Shared<ResponseEnvelope>& answer : {state.parkedAnswer, state.currentAnswer}) {
    if (answer && answer->message.clientLog) return *answer->message.clientLog;
  }
  return defaultBook;
}

void StrongholdRecordsPanel::Refresh() {
  if (const rules::StrongholdInfo* site = StrongholdParts::CurrentInfo()) {
    StrongholdParts::FillHeader(*View().Header()->GetGameObject(), *site);
  } else {
    // Without a site the header keeps what it had, and the counters and the list are still filled.
    Log::Warning("{}: no stronghold was answered", PanelKey::StrongholdRecords);
  }
  const rules::MessageLog& book = GetBook();
  UiUtil::SetText(View().UsedA()->GetText(), std::to_string(book.repliesAccepted));
  // What is left is the total less the used part: with 5 sent and 2 accepted the row shows 2, 3
  // and "40%".
  UiUtil::SetText(View().LeftA()->GetText(), std::to_string(book.repliesSent - book.repliesAccepted));
  UiUtil::SetText(View().ShareA()->GetText(), Share(book.repliesAccepted, book.repliesSent));
  UiUtil::SetText(View().UsedB()->GetText(), std::to_string(book.repliesDeclined));
  UiUtil::SetText(View().LeftB()->GetText(), std::to_string(book.repliesReceived - book.repliesDeclined));
  UiUtil::SetText(View().ShareB()->GetText(), Share(book.repliesDeclined, book.repliesReceived));
  StrongholdParts::FillSlotIcons(*View().SlotIcons()->GetGameObject(), StrongholdParts::CurrentGarrison());
  RefreshList();
}

RecyclingScrollView& StrongholdRecordsPanel::List() {
  return *View().Records()->GetComponent<RecyclingScrollView>();
}

void StrongholdRecordsPanel::RefreshList() {
  const std::vector<rules::LoggedMessage>& records = GetBook().messages;
  View().EmptyList()->SetActive(records.empty());
  RecyclingScrollView& list = List();
  // The old cells go before the check for an empty log, so none of them stays under the empty
  // notice.
  list.ReleaseAllCells();
  if (records.empty()) return;
  // A reversed copy: the answer stays as it came, so the list comes out the same each time.
  const std::vector<rules::LoggedMessage> newestFirst(records.rbegin(), records.rend());
  // The data, the prefab and the count must all be set before the refill, which starts again from
  // the top.
  list.SetDataSource(newestFirst);
  list.cellPool.prefabKey = kRecordCell;
  list.cellCount = static_cast<int>(newestFirst.size());
  list.RefillFrom(0);
}

// Each unit is cut to a whole number, never rounded up: 47 hours and 50 minutes count as 1 day,
// which is below the least, so the text says 47 hours. An age of 20 seconds gives 0 minutes and is
// raised to 1, as is a record dated ahead of the server's clock.
std::string StrongholdRecordsPanel::AgeText(DateTime now, DateTime then) {
  const TimeSpan age = now - then;
  const int days = static_cast<int>(age.TotalDays());
  if (days >= kLeastDays) return GameRoot::GetText(kDaysText, {days});
  const int hours = static_cast<int>(age.TotalHours());
  if (hours >= 1) return GameRoot::GetText(kHoursText, {hours});
  return GameRoot::GetText(kMinutesText, {std::max(1, static_cast<int>(age.TotalMinutes()))});
}

void StrongholdRecordsPanel::OnCellBound(const EventArgs& args) {
  const Ref<GameObject> cell = args.Get<Ref<GameObject>>(0);
  // The event is told apart by the cell's name, so cells of another prefab are left alone. A bound
  // value that isn't a logged message is passed over too.
  if (!cell || cell->Name() != kRecordCell) return;
  const std::optional<rules::LoggedMessage> record = args[1].TryAs<rules::LoggedMessage>();
  if (!record) return;
  FillRecordCell(*cell, *record);
}

void StrongholdRecordsPanel::FillRecordCell(GameObject& cell, const rules::LoggedMessage& record) {
  // The tag is overwritten at each binding, because the list uses its cells again for other
  // records. The click reads the tag when pressed, so it opens the report of the record now shown.
  cell.GetOrAddComponent<ObjectValueTags>().value = record;
  BindClick(cell, &StrongholdRecordsPanel::OpenReport);
  StrongholdRecordCellPrefabView& view = cell.GetOrAddComponent<StrongholdRecordCellPrefabView>();
  UiUtil::SetText(view.Age()->GetText(), AgeText(PlayerDataCache::Instance()->serverNow, record.time));

  // A party with the player's own key gives the result, the badge and the points. Any other party
  // is the opponent and gives the name and the units.
  for (const rules::MessageParty& side : record.parties) {
    if (side.partyKey == PlayerId()) {
      // The status indexes both result tables, so it is held within 0 to 4: a code of 7 would show
      // the last entry, and a negative one the first.
      const int code =
          std::clamp(static_cast<int>(side.status), 0, static_cast<int>(ResultTextIds.size()) - 1);
      UiUtil::LoadSpriteInto(view.Badge()->GetImage(), ResultBadges[code]);
      UiUtil::SetTextById(view.Result()->GetText(), ResultTextIds[code]);
      const bool none = side.status == rules::ReplyStatus::None;
      // Points above 0 are shown as a number whatever the status. With no points, the line stays
      // only for the status None, which has a text of its own, and is hidden for the others.
      view.Points()->SetActive(side.value > 0 || none);
      if (side.value > 0)
        UiUtil::SetTextById(view.Points()->GetText(), kPointsText, {side.value});
      else if (none)
        UiUtil::SetTextById(view.Points()->GetText(), kNoPointsText);
      continue;
    }
    UiUtil::SetText(view.Opponent()->GetText(), UiUtil::GetRecordTextB(side));
    for (int slot = 0; slot < rules::kPartySize; ++slot) {
      if (slot < std::ssize(side.units)) {
        const rules::BattleRecordUnit& unit = side.units[slot];
        GetItemCell(view.UnitRow()->GetGameObject(), unit.characterId, 0, true, false, {}, false, slot)
            .SetLevelAndRank(unit.level, 0);
      } else {
        // Slots past the opponent's last unit are filled with character 0, so a cell used again
        // doesn't keep units of its former record. With two units, slots 2 and 3 are cleared this
        // way.
        GetItemCell(view.UnitRow()->GetGameObject(), 0, 0, true, false, {}, false, slot);
      }
    }
  }
}

void StrongholdRecordsPanel::OpenReport(GameObject& cell) {
  const std::optional<rules::LoggedMessage> record =
      cell.GetOrAddComponent<ObjectValueTags>().value.TryAs<rules::LoggedMessage>();
  if (!record) return;
  UIPanelManager::Open(Calling(&BattleReportPanel::SetRecord, *record));
}

void StrongholdRecordsPanel::CloseSelf() {
  ClearPanelArgument();
  UiState& state = GetUiState();
  // This must come before the stronghold opens, since StrongholdParts reads the site from
  // currentAnswer.
  state.currentAnswer = state.savedAnswer;
  UIPanelManager::OpenPanel(PanelKey::Stronghold, {}, this);
}

}  // namespace game
