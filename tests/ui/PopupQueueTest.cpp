/*
 * Checks the order in which reward popups are asked for, without showing the real panels. While
 * UIPanelManager is disabled its commands stay queued, so a test can take the newest, run its
 * callback on an AnyRewardPanel and compare the key and what was given, as in "ChestOpenPanel 3 of
 * 2". Events sent by hand then move the popup queue on to its next request.
 */
#include "ui/framework/PopupQueue.h"

#include "ProbePanels.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/ItemRows.h"

namespace game {
namespace {

/// Plays the part of every reward panel, and tells what it was given.
struct AnyRewardPanel : UIPanel,
                        IRewardGroupPanel,
                        IRewardEntryPanel,
                        IEquipmentRevealPanel,
                        IRewardSummaryPanel {
  void Setup(int groupId, const std::vector<NoticeRecord>& entries) override {
    given = fmt::format("{} of {}", entries.size(), groupId);
  }
  void Show(const NoticeRecord& entry) override { Setup(entry.id); }
  void Setup(int id) override { given = std::to_string(id); }
  // A summary has no group, so it is told as group 0: two entries read "2 of 0".
  void SetRewards(const std::vector<NoticeRecord>& entries) override { Setup(0, entries); }

  std::string given;
};

class Popups : public PanelTest {
 protected:
  // The ids run from 1 to 7 and appear as numbers in the expected texts: "3 of 2" is three entries
  // of kEarlyChest.
  enum { kLateChest = 1, kEarlyChest, kPlainBox, kRare, kCommon, kDull, kSword };

  void SetUp() override {
    PanelTest::SetUp();
    // Ids and sort orders run opposite ways, 1 with 3 and 2 with 1, so chests taken by id would
    // come out wrong.
    for (const auto& [id, order] : {std::pair(kLateChest, 3), std::pair(kEarlyChest, 1)}) {
      ItemInfoRow& chest = AddRow<ItemInfoRow>(id);
      chest.parameter = "0|1";
      chest.sortOrder = order;
    }
    AddRow<ItemInfoRow>(kPlainBox).parameter = "1|0";
    AddRow<ItemInfoRow>(kRare).param6 = 1;
    AddRow<ItemInfoRow>(kCommon).param6 = 10;
    AddRow<ItemInfoRow>(kDull);
    AddRow<EquipmentRow>(kSword);
    UIPanelManager::Instance()->SetEnabled(false);
  }

  static NoticeRecord Entry(int id, int origin = 0) { return {.id = id, .count = 1, .originId = origin}; }

  std::string LastAskedFor() {
    // Reads the newest command and leaves it queued, so an event that queues nothing gives the
    // previous text again.
    const PanelCommand& command = *UIPanelManager::Instance()->QueuedCommands().back();
    auto& panel = Spawn<AnyRewardPanel>();
    command.callback(panel);
    return command.key + " " + panel.given;
  }
  std::string After(std::string_view eventName, const EventArgs& args = {}) {
    GameRoot::DispatchEvent(eventName, args);
    return LastAskedFor();
  }
};

TEST_F(Popups, ChestsComeFirstInTheirOrderAndTheRestLast) {
  GameRoot::QueuePopups({Entry(kRare, kPlainBox), Entry(kCommon, kLateChest), Entry(kSword),
                         Entry(kDull, kEarlyChest), Entry(kCommon, kEarlyChest), Entry(kRare, kEarlyChest)});
  EXPECT_EQ(LastAskedFor(), "ChestOpenPanel 3 of 2");
  // With skip set, kRare is the one entry announced before the grid. The late chest, opened
  // without it, announces its kCommon too.
  EXPECT_EQ(After(EventName::PopupQueueNextEvent, {/*skip*/ true}), "RewardNoticePanel 4");
  EXPECT_EQ(After(EventName::PopupQueueNextEvent), "RewardGridPanel 3 of 2");
  EXPECT_EQ(After(EventName::PopupGroupDoneEvent), "ChestOpenPanel 1 of 1");
  EXPECT_EQ(After(EventName::PopupQueueNextEvent), "RewardNoticePanel 5");
  EXPECT_EQ(After(EventName::PopupQueueNextEvent), "RewardGridPanel 1 of 1");
  EXPECT_EQ(After(EventName::PopupGroupDoneEvent), "EquipmentRevealPanel 7");
  // The two left over are the sword and the kRare whose origin is kPlainBox, which is not treated
  // as a chest.
  EXPECT_EQ(After(EventName::PopupQueueNextEvent), "RewardPopupPanel 2 of 0");
}

TEST_F(Popups, OrdinaryEntriesGetAPanelEachOnlyWhenAsked) {
  GameRoot::QueuePopups({Entry(kDull), Entry(kCommon)});
  EXPECT_EQ(LastAskedFor(), "RewardPopupPanel 2 of 0");
  GameRoot::QueuePopups({Entry(kDull), Entry(kCommon)}, /*mode=*/true);
  // kDull stands first in the list, yet the newest request is for kCommon.
  EXPECT_EQ(LastAskedFor(), "RewardNoticePanel 5");
}

}  // namespace
}  // namespace game
