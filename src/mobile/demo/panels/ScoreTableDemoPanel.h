#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Shared.h"
#include "engine/ui/Toggle.h"
#include "mobile/demo/panels/SdkRows.h"
#include "mobile/demo/panels/SignInDemoPanel.h"
#include "mobile/hubs/BoardRecords.h"

namespace mobile {

/// The account panel of one score board: a window of rows near the player's own rank, for the span and the
/// collection chosen with its toggles or buttons, and buttons that load the board and post a score.
class ScoreTableDemoPanel : public SignInStatusBlock {
 public:
  /// The board of every request of this panel.
  static constexpr std::string_view kBoardId = "lantern-lighters";
  static constexpr std::string_view kResultPrefix = "Score table sign-in answered: ";
  static constexpr std::string_view kStartText = "Score table ready";
  static constexpr std::string_view kPostPrefix = "Posted score ";
  static constexpr std::string_view kPostTag = "demo";
  static constexpr std::string_view kPostCountPrefix = "Next score: ";
  static constexpr std::string_view kScoreEventPrefix = "Board answered: ";
  static constexpr std::string_view kLoadingText = "Scores arrived";
  static constexpr std::string_view kNoBoardLine = "The scores arrived for no board";
  static constexpr std::string_view kEntryLinePrefix = "Rank ";
  static constexpr std::string_view kEntrySeparator = " / ";
  static constexpr std::string_view kOwnLinePrefix = "Own score ";
  static constexpr std::string_view kOwnLineMiddle = " at rank ";
  static constexpr std::string_view kWindowLinePrefix = "Score window starts at rank ";
  static constexpr std::string_view kUnknownPlayer = "(unknown player)";
  /// How many entries a load asks for.
  static constexpr int32_t kLoadCount = 10;
  /// How far above the own rank the window starts.
  static constexpr int32_t kRanksAboveOwn = 5;

  static void Describe(base::TypeBuilder<ScoreTableDemoPanel>& type);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnLoadScores();
  void OnShowBoard();
  void OnPostScore();
  void OnScoreEvent(const SdkBoardResult& result);
  void OnScoresLoaded(const SdkBoardResult& result);
  /// Fills the rows from the board for the present choices; clears them without a board.
  void RefreshRows();
  /// The first rank of the window: a few above the own rank, moved down the table to the first rank that has
  /// an entry, but never past the own rank; 1 without an own entry.
  static int32_t WindowStart(const SdkBoard& board, int32_t span, int32_t collection);

  // The selector buttons.
  void SelectSpan2() { Choose(timeSpan, 2); }
  void SelectSpan0() { Choose(timeSpan, 0); }
  void SelectCollection0() { Choose(collection, 0); }
  void SelectCollection1() { Choose(collection, 1); }
  void SelectSpan1() { Choose(timeSpan, 1); }

  base::Ref<engine::Toggle> collectionToggle0;
  base::Ref<engine::Toggle> collectionToggle1;
  base::Ref<engine::Toggle> spanToggle2;
  base::Ref<engine::Toggle> spanToggle1;
  base::Ref<engine::Toggle> spanToggle0;
  base::Ref<engine::TextGraphic> postCountText;
  std::vector<base::Ref<SdkScoreRow>> rows;
  base::Shared<SdkBoard> board;
  int32_t collection = 0;
  int32_t timeSpan = 2;
  int32_t postCount = 100;

 protected:
  std::string_view ResultPrefix() const override { return kResultPrefix; }
  void HighlightChoices() override;

 private:
  void Choose(int32_t& choice, int32_t value);
  /// The toggle sets the choice when it is switched on; switching it off changes nothing.
  void ListenTo(const base::Ref<engine::Toggle>& toggle, int32_t ScoreTableDemoPanel::* choice,
                int32_t value);
  void ClearRows();
  void LogBoardEntries() const;
};

}  // namespace mobile
