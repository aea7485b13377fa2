/*
 * Drives ServiceWrapperA from a grid of buttons and writes its answers to the service log. Start
 * enlists the panel with a relay and, once per world state, hangs the lasting handlers on the
 * wrapper's events through that relay. DrawGui turns clicks into calls, and some clicks also add a
 * handler bound to this panel, such as those for groups and the data record, which take themselves
 * off when answered. OnKeyedValue stores a score that DrawGui shows in a heading. That number and
 * the start-up flag live in the world state, so panels of this class share them.
 */
#include "mobile/demo/panels/WrapperATestPanel.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/WorldState.h"
#include "mobile/demo/panels/LivePanelRelay.h"
#include "mobile/native/Separators.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/PlayerRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

using engine::Rect;

struct WrapperAPanelState {
  bool initialised = false;
  int64_t storedValue = 0;
};

void Log(std::string_view line) { ServiceLog::Write(std::string(line), ServiceLog::kLog); }

// Each byte goes through uint8_t so that it prints as 0 to 255: a byte with all bits set gives
// 255, where a signed one would give -1. The numbers are ints so that they are joined as digits,
// not as characters.
std::string BytesText(const base::Bytes& bytes) {
  std::vector<int> numbers;
  numbers.reserve(bytes.size());
  for (const auto byte : bytes) numbers.push_back(static_cast<uint8_t>(byte));
  return base::Join(kListSeparator, numbers);
}

}  // namespace

void WrapperATestPanel::Describe(base::TypeBuilder<WrapperATestPanel>& type) {
  type.Base<TestPanelBase>()
      .Field("Counter", &WrapperATestPanel::Counter)
      .Field("IdA", &WrapperATestPanel::IdA)
      .Field("IdB", &WrapperATestPanel::IdB)
      .Field("IdC", &WrapperATestPanel::IdC)
      .Field("IdD", &WrapperATestPanel::IdD);
}

// Gives a reference into the world state, so OnStartup sets the flag by assigning to the call.
bool& WrapperATestPanel::Initialised() { return engine::WorldState<WrapperAPanelState>().initialised; }

int64_t& WrapperATestPanel::StoredValue() { return engine::WorldState<WrapperAPanelState>().storedValue; }

void WrapperATestPanel::Start() { OnStartup(); }

void WrapperATestPanel::OnGUI() { DrawGui(); }

void WrapperATestPanel::OnStartup() {
  LivePanelRelay<WrapperATestPanel>& relay = LivePanelRelay<WrapperATestPanel>::Current();
  // Stands before the flag test, so a panel that starts later joins the relay too, although it
  // adds no handlers.
  relay.Enlist(*this);
  // Without this test a second panel would register the ids and add the six handlers again.
  if (Initialised()) return;
  ServiceWrapperA::RegisterNamedValue(IdC);
  ServiceWrapperA::RegisterNamedValue(IdD);
  // These are made by the relay and not bound to `this`, because they are added just once while
  // panels can come and go.
  ServiceWrapperA::NamedValueUpdated().Add(relay.To(&WrapperATestPanel::OnRecordResult));
  ServiceWrapperA::NoticeReceived().Add(relay.To(&WrapperATestPanel::OnSecondSignal));
  ServiceWrapperA::NamedValuesLoaded().Add(relay.To(&WrapperATestPanel::OnRecordsReady));
  ServiceWrapperA::EntryRequestFinished().Add(relay.To(&WrapperATestPanel::OnKeyedResult));
  ServiceWrapperA::EntryScoresLoaded().Add(relay.To(&WrapperATestPanel::OnKeyedValue));
  ServiceWrapperA::SignInFinished().Add(relay.To(&WrapperATestPanel::OnUserResult));
  ServiceWrapperA::EnsureRunner();
  Initialised() = true;
}

void WrapperATestPanel::DrawGui() {
  ResetLayout();
  const float width = static_cast<float>(engine::Screen::Width());
  // Skipped while there is no local user. The block uses fixed places and leaves the cursor alone,
  // so the controls below stand at the same height with or without a user.
  if (const base::Shared<ServiceRecordB4> user = ServiceWrapperA::GetLocalUser()) {
    const engine::GUIStyle& style = engine::GUI::Skin().label;
    engine::GUI::Label({100, 10, width, 40}, std::string(kUserIdPrefix) + user->id, style);
    engine::GUI::Label({100, 20, width, 40}, std::string(kUserNamePrefix) + user->nameA, style);
    engine::GUI::Label({100, 30, width, 40}, std::string(kUserDetailPrefix) + user->nameB, style);
    if (user->secondSizeImage) engine::GUI::DrawTexture({10, 10, 75, 75}, user->secondSizeImage);
  }
  // Makes room for the user block: with the base's default steps the title moves from 10 to 10 + 3
  // * 50 = 160, clear of the picture, which ends at 85. The first row of buttons follows at 210.
  CursorY += 3 * TitleStep;
  engine::GUI::Label(Title(), kTitle, LabelStyle);

  if (engine::GUI::Button(FirstRow(), kSignIn)) ServiceWrapperA::ForwardNone();
  if (engine::GUI::Button(NextColumn(), kLoadGroups)) {
    // Bound to this panel for one answer; OnEntriesResult removes it whatever the outcome.
    ServiceWrapperA::GroupsLoaded().Add({this, &WrapperATestPanel::OnEntriesResult});
    ServiceWrapperA::ForwardNone();
  }
  if (engine::GUI::Button(NextRow(), kLoadUserA)) ServiceWrapperA::ForwardText(IdA);
  if (engine::GUI::Button(NextColumn(), kLogA)) {
    // Raised before the call, so the wrapper gets the count with this click included. The other
    // log button raises the same counter.
    ++Counter;
    ServiceWrapperA::LogIfEnabled(Counter, IdA, 17);
  }
  if (engine::GUI::Button(NextColumn(), kLoadUserIds)) ServiceWrapperA::ForwardNone();

  // Read anew on each pass, so a score stored by OnKeyedValue shows on the next pass without any
  // signal to the panel. Until one is stored the heading ends in 0.
  engine::GUI::Label(SectionHeading(), std::string(kStoredValuePrefix) + base::ToText(StoredValue()),
                     LabelStyle);
  if (engine::GUI::Button(FirstRow(), kLoadUserB)) ServiceWrapperA::ForwardText(IdB);
  if (engine::GUI::Button(NextColumn(), kLoadValues)) ServiceWrapperA::ForwardNone();
  if (engine::GUI::Button(NextColumn(), kLogB)) {
    ++Counter;
    ServiceWrapperA::EntryRequestFinished().Add({this, &WrapperATestPanel::OnKeyedResult});
    ServiceWrapperA::LogNumberIfEnabled(static_cast<float>(Counter), IdB);
  }
  if (engine::GUI::Button(NextColumn(), kShowBoards)) ServiceWrapperA::ForwardNone();
  if (engine::GUI::Button(NextColumn(), kSendText)) ServiceWrapperA::ForwardText(kSentText);

  engine::GUI::Label(SectionHeading(), kNumbersHeading, LabelStyle);
  if (engine::GUI::Button(FirstRow(), kSignOut)) ServiceWrapperA::ForwardNone();
  if (engine::GUI::Button(NextColumn(), kSaveState)) ServiceWrapperA::SaveState();
  if (engine::GUI::Button(NextColumn(), kSubmitC)) {
    // Starts from what the wrapper gives for IdC and adds a fixed step, whereas the IdD button
    // sends the same number on each click.
    const float number = ServiceWrapperA::ParseNumber(IdC) + kSubmitCOffset;
    ServiceWrapperA::SubmitNumber(number, IdC);
  }
  if (engine::GUI::Button(NextColumn(), kSubmitD)) {
    ServiceWrapperA::SubmitNumberExtended(kSubmitDNumber, IdD, base::Value());
  }
  if (engine::GUI::Button(NextColumn(), kSendText)) ServiceWrapperA::ForwardText(kSentText);

  engine::GUI::Label(SectionHeading(), kDataHeading, LabelStyle);
  if (engine::GUI::Button(FirstRow(), kLoadDataRecord)) {
    ServiceWrapperA::ForwardNone();
    ServiceWrapperA::DataRecordLoaded().Add({this, &WrapperATestPanel::OnDetailsResult});
  }
}

void WrapperATestPanel::OnRecordResult(const base::Shared<ValueRecordResult>& result) {
  // The record is tested apart from success, since it is read through a pointer of its own.
  if (!result || !result->IsSuccess() || !result->record) return;
  Log(result->record->id + std::string(kSeparator) + base::ToText(result->record->GetNumber()));
}

void WrapperATestPanel::OnSecondSignal() { Log(kNoticeLine); }

// The first line is logged for any answer, then "true" or "false", and the records follow only on
// success. A null result logs "false".
void WrapperATestPanel::OnRecordsReady(const base::Shared<CodeMessageResultList>& result) {
  Log(kValuesLoadedLine);
  const bool success = result && result->IsSuccess();
  Log(success ? "true" : "false");
  if (!success) return;
  Log(kValuesListLine);
  for (const base::Shared<ServiceRecordA>& record : ServiceWrapperA::GetNamedValues()) {
    if (record) Log(record->id + std::string(kSeparator) + base::ToText(record->GetNumber()));
  }
}

void WrapperATestPanel::OnUserResult(const base::Shared<CodeMessageResultList>& result) {
  if (!result || !result->IsSuccess()) return;
  // The result serves only to tell success; the user is asked of the wrapper, and without one
  // nothing is sent.
  const base::Shared<ServiceRecordB4> user = ServiceWrapperA::GetLocalUser();
  if (!user) return;
  ServiceWrapperA::ForwardTexts(std::string(kUserIdPrefix) + user->id + std::string(kSeparator) + user->nameB,
                                IdA);
}

void WrapperATestPanel::OnEntriesResult(const base::Shared<CodeMessageResultList>& result) {
  Log(kGroupsLoadedLine);
  // Taken off before the result is tested, so a failed load does not leave the handler behind.
  ServiceWrapperA::GroupsLoaded().Remove({this, &WrapperATestPanel::OnEntriesResult});
  const auto& groups = ServiceWrapperA::GetGroups();
  if (result && result->IsSuccess()) {
    for (const base::Shared<ScoreBoardSet>& group : groups) {
      if (!group) continue;
      Log(group->caption);
      Log(group->id);
      Log(group->detail);
    }
  }
  // The test for an empty list must come first, as front() may not be called on one. Success
  // governs just the logging above; the follow-up needs only a first group that is not null.
  if (groups.empty() || !groups.front()) return;
  // Added to the group itself, not to the wrapper, and before the request, so that an answer
  // raised inside RequestBoards is heard.
  groups.front()->setLoaded.Add({this, &WrapperATestPanel::OnEntryDetails});
  groups.front()->RequestBoards();
}

void WrapperATestPanel::OnEntryDetails(const base::Shared<ScoreBoardSetResult>& result) {
  // The handler hangs on the set, so without a set there is nothing to take it off from. With one,
  // the removal comes before the success test and covers failed answers too.
  if (!result || !result->set) return;
  result->set->setLoaded.Remove({this, &WrapperATestPanel::OnEntryDetails});
  if (!result->IsSuccess()) return;
  for (const base::Shared<ServiceRecordB2>& board : result->set->boards) {
    if (!board) continue;
    Log(board->caption);
    Log(board->detail);
    Log(board->id);
  }
}

void WrapperATestPanel::OnKeyedValue(const base::Shared<ServiceRecordB1>& result) {
  if (!result || !result->IsSuccess() || !result->board) return;
  const base::Shared<ServiceRecordB> score = result->board->FindLocalEntry(kScopeA, kScopeB);
  if (!score) {
    Log(kNoScoreLine);
    return;
  }
  // The cast comes before the division so that a whole-number score keeps its fraction: 1234 gives
  // about 12.34, not 12.
  Log(std::string(kScoreTenthsPrefix) + base::ToText(static_cast<float>(score->value) / 100));
  Log(std::string(kScorePrefix) + base::ToText(score->value));
  // A score with another player id is logged but leaves the stored number, and so the heading,
  // unchanged.
  if (score->playerId == IdB) {
    Log(kScoreIsBLine);
    StoredValue() = score->value;
  }
}

void WrapperATestPanel::OnKeyedResult(const base::Shared<ServiceRecordB1>& result) {
  if (!result || !result->IsSuccess() || !result->board) return;
  // Looked up as the platform's version does; nothing more is done with it here.
  static_cast<void>(result->board->FindLocalEntry(kScopeA, kScopeB));
}

// Success logs the text, both byte lists and the number; failure logs the error's code and
// message; a null result logs the first line alone.
void WrapperATestPanel::OnDetailsResult(const base::Shared<DataRecordArgs>& result) {
  Log(kDataLine);
  if (result && result->IsSuccess()) {
    Log(std::string(kDataTextPrefix) + result->text.value_or(""));
    Log(std::string(kDataFirstPrefix) + BytesText(result->first));
    Log(std::string(kDataSecondPrefix) + BytesText(result->second));
    Log(std::string(kDataNumberPrefix) + base::ToText(result->number));
  } else if (result) {
    Log(std::string(kErrorCodePrefix) + base::ToText(result->Error()->Code()));
    Log(std::string(kErrorMessagePrefix) + result->Error()->Message());
  }
  // No branch above returns early, so every answer reaches this removal.
  ServiceWrapperA::DataRecordLoaded().Remove({this, &WrapperATestPanel::OnDetailsResult});
}

void WrapperATestPanel::StopKeyedResults(const base::Shared<ServiceRecordB1>& result) {
  ServiceWrapperA::EntryRequestFinished().Remove({this, &WrapperATestPanel::OnKeyedResult});
  // A null result gets the failure line.
  Log(result && result->IsSuccess() ? kKeyedStoppedLine : kKeyedStoppedOnFailureLine);
}

}  // namespace mobile
