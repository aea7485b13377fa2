/*
 * Shows a window of score rows out of a board that the hub holds, and sends the requests that load
 * it, show it or post to it. A board result triggers a load; when entries arrive, the panel takes
 * the board from the hub and keeps it in a field. RefreshRows draws from that field, so a change
 * of span or collection redraws without a new request. The hub may be absent, so each use fetches
 * it anew and checks it. The hub's handlers are added in Start and removed in OnDestroy as pairs.
 */
#include "mobile/demo/panels/ScoreTableDemoPanel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/application/Debug.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/hubs/SdkEventHubE.h"

namespace mobile {

void ScoreTableDemoPanel::Describe(base::TypeBuilder<ScoreTableDemoPanel>& type) {
  type.Base<SignInStatusBlock>()
      .Field("collectionToggle0", &ScoreTableDemoPanel::collectionToggle0)
      .Field("collectionToggle1", &ScoreTableDemoPanel::collectionToggle1)
      .Field("spanToggle2", &ScoreTableDemoPanel::spanToggle2)
      .Field("spanToggle1", &ScoreTableDemoPanel::spanToggle1)
      .Field("spanToggle0", &ScoreTableDemoPanel::spanToggle0)
      .Field("postCountText", &ScoreTableDemoPanel::postCountText)
      .Field("rows", &ScoreTableDemoPanel::rows)
      .Field("collection", &ScoreTableDemoPanel::collection)
      .Field("timeSpan", &ScoreTableDemoPanel::timeSpan)
      .Field("postCount", &ScoreTableDemoPanel::postCount)
      .Method("OnLoadScores", &ScoreTableDemoPanel::OnLoadScores)
      .Method("OnShowBoard", &ScoreTableDemoPanel::OnShowBoard)
      .Method("OnPostScore", &ScoreTableDemoPanel::OnPostScore)
      .Method("RefreshRows", &ScoreTableDemoPanel::RefreshRows)
      .Method("SelectSpan2", &ScoreTableDemoPanel::SelectSpan2)
      .Method("SelectSpan0", &ScoreTableDemoPanel::SelectSpan0)
      .Method("SelectCollection0", &ScoreTableDemoPanel::SelectCollection0)
      .Method("SelectCollection1", &ScoreTableDemoPanel::SelectCollection1)
      .Method("SelectSpan1", &ScoreTableDemoPanel::SelectSpan1);
}

void ScoreTableDemoPanel::Start() {
  ShowSignedOutName();
  TakeDefaultSprite();
  SetDebugTexts(kStartText);
  ClearRows();
  SubscribeBlock();
  SdkEventHubE::BoardReady() += {this, &ScoreTableDemoPanel::OnScoreEvent};
  SdkEventHubE::BoardEntriesReady() += {this, &ScoreTableDemoPanel::OnScoresLoaded};
  ShowIfSignedIn();
  ListenTo(collectionToggle0, &ScoreTableDemoPanel::collection, 0);
  ListenTo(collectionToggle1, &ScoreTableDemoPanel::collection, 1);
  ListenTo(spanToggle2, &ScoreTableDemoPanel::timeSpan, 2);
  ListenTo(spanToggle1, &ScoreTableDemoPanel::timeSpan, 1);
  ListenTo(spanToggle0, &ScoreTableDemoPanel::timeSpan, 0);
}

void ScoreTableDemoPanel::OnDestroy() {
  UnsubscribeBlock();
  // The hub's events are reached without an instance and can outlive this panel; a handler left in
  // them could be called on a destroyed object.
  SdkEventHubE::BoardReady() -= {this, &ScoreTableDemoPanel::OnScoreEvent};
  SdkEventHubE::BoardEntriesReady() -= {this, &ScoreTableDemoPanel::OnScoresLoaded};
}

void ScoreTableDemoPanel::ListenTo(const base::Ref<engine::Toggle>& toggle,
                                   int32_t ScoreTableDemoPanel::* choice, int32_t value) {
  if (!toggle) return;
  // The lambda outlives this call, so it holds the member pointer and the value by copy. Acting on
  // "on" alone keeps a toggle that is being switched off from writing its own value over the new
  // choice.
  toggle->onValueChanged += {this, [this, choice, value](bool on) {
                               if (on) Choose(this->*choice, value);
                             }};
}

// The reference is to the panel's own collection or timeSpan. It is written before the refresh
// because RefreshRows reads both fields.
void ScoreTableDemoPanel::Choose(int32_t& choice, int32_t value) {
  choice = value;
  RefreshRows();
}

void ScoreTableDemoPanel::Update() {
  if (postCountText) postCountText->SetText(std::string(kPostCountPrefix) + std::to_string(postCount));
  RefreshBlock();
}

void ScoreTableDemoPanel::HighlightChoices() {
  // A span outside 0 to 2 matches no toggle and selects nothing; the collection below is treated
  // alike outside 0 and 1.
  const base::Ref<engine::Toggle> span = timeSpan == 0   ? spanToggle0
                                         : timeSpan == 1 ? spanToggle1
                                         : timeSpan == 2 ? spanToggle2
                                                         : nullptr;
  if (span) span->Select();
  const base::Ref<engine::Toggle> chosen = collection == 0   ? collectionToggle0
                                           : collection == 1 ? collectionToggle1
                                                             : nullptr;
  if (chosen) chosen->Select();
}

// Requests

void ScoreTableDemoPanel::OnLoadScores() {
  // A page of the board for the present choices; the hub sends it only while signed in.
  if (const auto hub = SdkEventHubE::Instance())
    hub->RequestTextIntsA(std::string(kBoardId), timeSpan, collection, kLoadCount);
}

void ScoreTableDemoPanel::OnShowBoard() {
  if (const auto hub = SdkEventHubE::Instance()) hub->RequestTextC(std::string(kBoardId));
}

void ScoreTableDemoPanel::OnPostScore() {
  // The score goes out first and the counter grows afterwards.
  if (const auto hub = SdkEventHubE::Instance()) {
    hub->RequestTextLongTextB(std::string(kBoardId), postCount, std::string(kPostTag));
  }
  SetDebugTexts(std::string(kPostPrefix) + std::to_string(postCount + 1));
  ++postCount;
}

// Answers

void ScoreTableDemoPanel::OnScoreEvent(const SdkBoardResult& result) {
  SetDebugTexts(std::string(kScoreEventPrefix) + result.CodeName());
  // A load follows whatever code the result carries.
  OnLoadScores();
}

void ScoreTableDemoPanel::OnScoresLoaded(const SdkBoardResult&) {
  SetDebugTexts(kLoadingText);
  const auto hub = SdkEventHubE::Instance();
  // The field is overwritten even with null, so a missing hub or board also drops the one held
  // before, and the next RefreshRows clears the rows.
  board = hub ? hub->GetOrCreateBoard(kBoardId) : nullptr;
  if (!board) {
    engine::Debug::Log(kNoBoardLine);
    return;
  }
  LogBoardEntries();
  const base::Shared<SdkBoardEntry> own = board->FindOwnEntry(timeSpan, collection);
  if (!own) return;
  engine::Debug::Log(std::string(kOwnLinePrefix) + std::to_string(own->Value) + std::string(kOwnLineMiddle) +
                     std::to_string(own->Position));
  RefreshRows();
}

// Needs a board; OnScoresLoaded calls it after its own null check.
void ScoreTableDemoPanel::LogBoardEntries() const {
  // Always the first table, whatever is chosen: it is the one the service fills by default.
  for (const base::Shared<SdkBoardEntry>& entry : board->GetEntries(2, 0)) {
    engine::Debug::Log(std::string(kEntryLinePrefix) + std::to_string(entry->Position) +
                       std::string(kEntrySeparator) + entry->ProfileId + std::string(kEntrySeparator) +
                       std::to_string(entry->Value));
  }
}

// Rows

void ScoreTableDemoPanel::ClearRows() {
  for (const auto& row : rows) {
    if (row) row->Clear();
  }
}

// With the own entry at rank 12 the start is 12 - 5 = 7; if the table holds only ranks 3, 9, 10
// and 12, the result is 9. With the own entry at rank 3 the difference is -2, which is raised to
// 1.
int32_t ScoreTableDemoPanel::WindowStart(const SdkBoard& board, int32_t span, int32_t collection) {
  const base::Shared<SdkBoardEntry> own = board.FindOwnEntry(span, collection);
  if (!own) return 1;
  const int32_t ownRank = own->Position;
  // The comparison keeps the subtraction from overflowing for a rank close to INT32_MIN; such a
  // rank gives 1, the lowest start there is.
  const int32_t start = std::max(ownRank > INT32_MIN + kRanksAboveOwn ? ownRank - kRanksAboveOwn : 1, 1);
  // The lowest rank from the start to the own rank that has an entry. The table is finite and the own rank
  // bounds the search, so it ends also when no rank there has one: the start then stays.
  std::optional<int32_t> first;
  // The scan relies on no order of the table: it visits every entry and keeps the smallest rank
  // within the range.
  for (const auto& [rank, entry] : board.TablesFor(collection).ForSpan(span)) {
    if (entry && rank >= start && rank <= ownRank && (!first || rank < *first)) first = rank;
  }
  return first.value_or(start);
}

void ScoreTableDemoPanel::RefreshRows() {
  // This is also the state before the first load, when a toggle can already ask for a refresh.
  if (!board) {
    ClearRows();
    return;
  }
  const int32_t start = WindowStart(*board, timeSpan, collection);
  engine::Debug::Log(std::string(kWindowLinePrefix) + std::to_string(start));
  const auto hub = SdkEventHubE::Instance();
  // Stands in for players without a profile or picture; it is null when there is no default
  // sprite.
  const base::Ref<engine::Texture2D> defaultTexture =
      DefaultSprite() ? DefaultSprite()->GetTexture() : nullptr;
  for (size_t i = 0; i < rows.size(); ++i) {
    const base::Ref<SdkScoreRow>& row = rows[i];
    // The rank comes from the index, so an unset row still uses up its place: with the start at 7,
    // the row at index 3 shows rank 10 whether or not the rows before it are set.
    if (!row) continue;
    // The rank shown is the window's place, which the entry's own rank may differ from.
    const int64_t wide = static_cast<int64_t>(start) + static_cast<int64_t>(i);
    // The sum is made in 64 bits because a start near INT32_MAX plus the index could overflow 32;
    // a rank beyond that limit counts as having no entry.
    const base::Shared<SdkBoardEntry> entry =
        wide <= INT32_MAX ? board->GetEntry(static_cast<int32_t>(wide), timeSpan, collection) : nullptr;
    if (!entry) {
      row->Clear();
      continue;
    }
    // Without a hub or a known profile the row still shows its score and id, under the unknown
    // player's name and with the default texture.
    const base::Shared<SdkProfile> profile = hub ? hub->FindProfile(entry->ProfileId) : nullptr;
    const std::string name = profile ? profile->Name : std::string(kUnknownPlayer);
    const base::Ref<engine::Texture2D> texture =
        profile && profile->FlagA ? profile->PictureA : defaultTexture;
    row->Set(std::to_string(wide), std::to_string(entry->Value), entry->ProfileId, name, texture);
  }
}

}  // namespace mobile
