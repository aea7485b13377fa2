#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Shared.h"
#include "mobile/MobileTypes.h"
#include "mobile/demo/panels/ScoreTableDemoPanel.h"
#include "mobile/hubs/BoardRecords.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

class ScoreWindow : public WorldTest {
 protected:
  ScoreWindow() { RegisterMobileTypes(); }

  static base::Shared<SdkBoardEntry> Entry(int32_t rank, std::string id, int32_t span = 2,
                                           int32_t scope = 0) {
    return base::MakeShared<SdkBoardEntry>(1000 - rank, rank, span, scope, "board", std::move(id), "");
  }
  /// A board of everyone's all-time table holding the ranks given, the own entry at `own` when there is one.
  /// With `ownInTable` false the own entry comes as the own-entry request brings it: not in the table.
  static base::Shared<SdkBoard> Board(const std::vector<int32_t>& ranks, std::optional<int32_t> own,
                                      bool ownInTable = true) {
    auto board = base::MakeShared<SdkBoard>("board", "Board");
    for (const int32_t rank : ranks) board->PutEntry(Entry(rank, "other" + std::to_string(rank)));
    if (own) {
      const auto entry = Entry(*own, "me");
      if (ownInTable) board->PutEntry(entry);
      board->SetOwnEntries({entry});
    }
    return board;
  }
  static std::vector<int32_t> Ranks(int32_t from, int32_t to) {
    std::vector<int32_t> ranks;
    for (int32_t rank = from; rank <= to; ++rank) ranks.push_back(rank);
    return ranks;
  }
};

TEST_F(ScoreWindow, StartsFiveAboveTheOwnRankAtTheFirstRankThatHasAnEntry) {
  struct Case {
    std::string what;
    base::Shared<SdkBoard> board;
    int32_t start;
  };
  const std::vector<Case> cases = {
      {"every rank, own 3", Board(Ranks(1, 40), 3), 1},
      {"every rank, own 10", Board(Ranks(1, 40), 10), 5},
      {"from rank 7 upward, own 10", Board(Ranks(7, 40), 10), 7},
      {"every rank, own 40", Board(Ranks(1, 40), 40), 35},
      {"no own entry", Board(Ranks(5, 40), std::nullopt), 1},
      // The search ends: nothing from the start to the own rank has an entry, so the start stays.
      {"own 30 not in a table of ranks 1 to 3", Board(Ranks(1, 3), 30, false), 25},
      {"own and all others below rank 1", Board(Ranks(-5, -1), -3), 1},
      {"own at the largest rank, alone", Board({}, INT32_MAX), INT32_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(ScoreTableDemoPanel::WindowStart(*c.board, 2, 0), c.start) << c.what;
}

TEST_F(ScoreWindow, TheChoiceSelectsTheOwnEntryAndTheTable) {
  auto board = base::MakeShared<SdkBoard>("board", "Board");
  for (const int32_t rank : Ranks(1, 20)) board->PutEntry(Entry(rank, "f" + std::to_string(rank), 0, 1));
  const auto own = Entry(12, "me", 0, 1);
  board->PutEntry(own);
  board->SetOwnEntries({own});
  EXPECT_EQ(ScoreTableDemoPanel::WindowStart(*board, 0, 1), 7);
  EXPECT_EQ(ScoreTableDemoPanel::WindowStart(*board, 2, 0), 1) << "no own entry for the other choice";
}

}  // namespace
}  // namespace mobile
