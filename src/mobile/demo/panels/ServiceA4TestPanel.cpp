/*
 * Draws a test page of match buttons and logs what the services answer. At startup the panel joins
 * the sign-in, room and entry events; a match button adds a handler for the one event that answers
 * it, and that handler removes itself when it is called. The match that the buttons act on is not
 * stored here but looked up in the match service each time. Only the flag that the shared sign-in
 * setup has been done lives in world state, so that several panels do it once between them.
 */
#include "mobile/demo/panels/ServiceA4TestPanel.h"

#include "base/Ref.h"
#include "base/Text.h"
#include "engine/gui/Gui.h"
#include "engine/render/Texture.h"
#include "engine/scene/WorldState.h"
#include "mobile/demo/panels/LivePanelRelay.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"
#include "mobile/services/wrappers/ServiceWrapperA3.h"
#include "mobile/services/wrappers/ServiceWrapperA4.h"

namespace mobile {
namespace {

// Kept outside the panel because it must survive it: a second panel has to see that the setup is
// done.
struct MatchPanelState {
  bool initialised = false;
};

MatchPanelState& State() { return engine::WorldState<MatchPanelState>(); }

// The service operations that the buttons and handlers start have no platform side here: what is left of each
// is making sure of the service.
void EnsureMatches() { ServiceWrapperA4::Instance(); }
void EnsureRoom() { ServiceWrapperA3::Instance(); }

void Log(std::string line) { ServiceLog::Write(std::move(line), ServiceLog::kLog); }

// Spelled with a capital, as the log lines show it.
std::string_view Flag(bool value) { return value ? "True" : "False"; }

// Copies the characters as they are, with no conversion and no terminator, so the text must
// already be UTF-8.
base::Bytes Utf8(std::string_view text) { return base::Bytes(text.begin(), text.end()); }

// An absent image gets a fixed text, so callers can log a null reference without a check of their
// own.
std::string TextOf(const base::Ref<engine::Texture2D>& image) {
  return image ? image->ToString() : std::string(ServiceA4TestPanel::kNoImage);
}

/// The common end of the match handlers: the success flag, then the match or the error.
void LogMatchResult(std::string_view prefix, const MatchResult& result) {
  Log(std::string(prefix) + std::string(Flag(result.IsSuccess())));
  // A success may come without a match, and then the flag is all that is logged. A failure must
  // carry an error, since its message is read directly.
  if (result.IsSuccess()) {
    if (result.match) ServiceWrapperA4::DumpToLog(*result.match);
  } else {
    Log(result.Error()->Message());
  }
}

}  // namespace

void ServiceA4TestPanel::Describe(base::TypeBuilder<ServiceA4TestPanel>& type) { type.Base<TestPanelBase>(); }

// The first match of the service's list, fetched anew on every call, so it can differ between two
// calls. Null means that there is no service or that the list is empty; callers have to check for
// it.
base::Shared<MatchRecord> ServiceA4TestPanel::CurrentMatch() {
  const base::Ref<ServiceWrapperA4> service = ServiceWrapperA4::Instance();
  if (!service) return nullptr;
  const std::vector<base::Shared<MatchRecord>> matches = service->GetMatchList();
  return matches.empty() ? nullptr : matches.front();
}

bool ServiceA4TestPanel::Initialised() { return State().initialised; }

void ServiceA4TestPanel::OnStartup() {
  MatchPanelState& state = State();
  LivePanelRelay<ServiceA4TestPanel>& relay = LivePanelRelay<ServiceA4TestPanel>::Current();
  // Without this flag each new panel would add another subscription, and one sign-in would be
  // logged several times.
  if (!state.initialised) {
    ServiceWrapperA::EnsureRunner();
    // Goes through the relay and not to this panel, since the subscription is made once and has to
    // serve the panels that come later.
    ServiceWrapperA::SignInFinished() += relay.To(&ServiceA4TestPanel::OnServiceReady);
    state.initialised = true;
  }
  // Every panel hears the readiness while it is the oldest one alive.
  relay.Enlist(*this);

  EnsureRoom();
  // The room service would be handed the first of the service's user ids.
  if (!ServiceWrapperA::GetUserIds().empty()) EnsureRoom();
  // Without a local user no image is asked for, and the rest of the startup goes on.
  if (const base::Shared<ServiceRecordB4> user = ServiceWrapperA::GetLocalUser()) {
    // Added before the request, so that an answer given at once is not missed.
    user->imageLoaded += {this, &ServiceA4TestPanel::OnUserImage};
    user->RequestImage(1);
  }
  ServiceWrapperA3::RoomReady() += {this, &ServiceA4TestPanel::OnA3Result};
  ServiceWrapperA2::RecordListReceived() += {this, &ServiceA4TestPanel::OnCodeListEvent};
  ServiceWrapperA2::EntryReceived() += {this, &ServiceA4TestPanel::OnCodeEvent};
  ServiceWrapperA3::MemberChanged() += {this, &ServiceA4TestPanel::OnPeerFlag};
  EnsureRoom();
}

// Runs for every GUI pass. The layout cursor is reset first, because each button's place follows
// from the one before; skipping or reordering a FirstRow, NextColumn or NextRow call moves the
// buttons after it.
void ServiceA4TestPanel::DrawGui() {
  ResetLayout();
  const bool signedIn = ServiceWrapperA::IsSignedIn();
  engine::GUI::Label(Title(), signedIn ? kSignedInTitle : kSignedOutTitle, LabelStyle);

  // Whether the first row waits for a signed-in player is left open; here it is always usable.
  const bool enabled = engine::GUI::Enabled();
  engine::GUI::SetEnabled(signedIn);
  engine::GUI::SetEnabled(enabled);

  if (engine::GUI::Button(FirstRow(), kLoadLabel)) {
    EnsureMatches();
    // The handler is added on a click only, and OnMatchTable takes it off again, so the panel
    // hears the one answer it is waiting for.
    ServiceWrapperA4::MatchesLoaded() += {this, &ServiceA4TestPanel::OnMatchTable};
  }
  if (engine::GUI::Button(NextColumn(), kCreateLabel)) {
    EnsureMatches();
    ServiceWrapperA4::MatchReceived() += {this, &ServiceA4TestPanel::OnMatchEvent3};
  }
  if (engine::GUI::Button(NextColumn(), kCreateAgainLabel)) {
    EnsureMatches();
    // Both create buttons wait on the same event with the same handler, so the log does not tell
    // which was pressed.
    ServiceWrapperA4::MatchReceived() += {this, &ServiceA4TestPanel::OnMatchEvent3};
  }

  // The match buttons are greyed while there is no match; later controls of the frame get the state back.
  engine::GUI::SetEnabled(enabled && CurrentMatch() != nullptr);
  if (engine::GUI::Button(NextRow(), kSendDataLabel)) {
    // Looked up again although the button is greyed without a match, because the list is read anew
    // here and may have become empty.
    if (const base::Shared<MatchRecord> match = CurrentMatch()) {
      const base::Bytes data = Utf8(match->DataAsText() + std::string(kDataSuffix));
      EnsureMatches();
      ServiceWrapperA4::MatchDataChanged() += {this, &ServiceA4TestPanel::OnMatchEvent2};
    }
  }
  // TakeTurn runs only on a click, while NextColumn is evaluated in every pass and keeps the later
  // buttons in place.
  if (engine::GUI::Button(NextColumn(), kTakeTurnLabel) && !TakeTurn()) {
    // The early return misses the reset at the end of the method, so the state is put back here;
    // otherwise the controls drawn after this panel could stay greyed.
    engine::GUI::SetEnabled(enabled);
    return;
  }
  if (engine::GUI::Button(NextColumn(), kFinishLabel)) {
    if (const base::Shared<MatchRecord> match = CurrentMatch()) {
      const base::Bytes data = Utf8(kFinishText);
      // The seats are marked by their position in the list, not by whose they are: the first gets
      // 2 and the second 3. Each size check stands alone, so a match with one participant or none
      // is accepted.
      if (match->participants.size() > 0) match->participants[0]->SetNumberB(2);
      if (match->participants.size() > 1) match->participants[1]->SetNumberB(3);
      EnsureMatches();
      ServiceWrapperA4::MatchChangedB() += {this, &ServiceA4TestPanel::OnMatchEvent6};
    }
  }
  if (engine::GUI::Button(NextColumn(), kLeaveLabel)) {
    if (CurrentMatch()) {
      EnsureMatches();
      ServiceWrapperA4::MatchRemovedA() += {this, &ServiceA4TestPanel::OnTextEvent8};
    }
  }
  engine::GUI::SetEnabled(enabled);
}

// The turn goes to the first other player of the match; the pass ends there, so the buttons after it are not
// drawn in that pass. A match without one only marks the own seat.
bool ServiceA4TestPanel::TakeTurn() {
  const base::Shared<MatchRecord> match = CurrentMatch();
  // True means that the drawing pass may go on, so a missing match does not cut it short.
  if (!match) return true;
  const base::Bytes data = Utf8(kTurnText);
  const std::string ownId = match->current ? match->current->playerId : std::string();
  // Done ahead of the search, so the own seat is marked even if no other player is found.
  if (match->current) match->current->SetNumberB(6);
  // With the seats "a", "b" and "c" and "a" as the own id, the loop passes over "a", adds the
  // handler at "b" and returns false; "c" is not reached.
  for (const base::Shared<MatchParticipant>& participant : match->participants) {
    if (participant->playerId == ownId) continue;
    EnsureMatches();
    ServiceWrapperA4::MatchChangedA() += {this, &ServiceA4TestPanel::OnMatchEvent5};
    return false;
  }
  return true;
}

void ServiceA4TestPanel::OnServiceReady(const base::Shared<CodeMessageResultList>& result) {
  Log(std::string(kReadyLog) + std::string(Flag(result->IsSuccess())));
}

// A failed load is passed over without a log line.
void ServiceA4TestPanel::OnUserImage(const base::Shared<PlayerImageResult>& image) {
  if (!image->IsSuccess()) return;
  Log(TextOf(image->image));
  const base::Shared<ServiceRecordB4> user = ServiceWrapperA::GetLocalUser();
  // The user is fetched again, as the event brings the image alone; if there is no local user now,
  // the fixed text for no image is logged.
  Log(TextOf(user ? user->secondSizeImage : nullptr));
}

void ServiceA4TestPanel::OnA3Result(const base::Shared<RoomArgs>& result) {
  if (result->IsSuccess()) {
    Log(std::string(kJoinedLog));
  } else {
    Log(std::string(kJoinFailedLog) + result->Error()->Message());
  }
}

// The peer may be null and is then logged under a fixed name.
void ServiceA4TestPanel::OnPeerFlag(const base::Shared<ServiceRecordB4>& peer, bool joined) {
  Log(std::string(kPeerLog) + (peer ? peer->nameA : std::string(kUnknownPeer)) + std::string(kPeerSeparator) +
      std::string(Flag(joined)));
  const base::Ref<ServiceWrapperA3> room = ServiceWrapperA3::Instance();
  // The count comes from the room service and not from the event; without a service it is logged
  // as 0.
  Log(std::string(kPeerCountLog) + std::to_string(room ? room->GetMemberMap().Count() : 0));
}

// Entries of a kind other than First are ignored, here and in the list handler below.
void ServiceA4TestPanel::OnCodeEvent(EntryKind code, const base::Shared<ServiceEntryA>&) {
  if (code == EntryKind::First) EnsureRoom();
}

void ServiceA4TestPanel::OnCodeListEvent(EntryKind code, const std::vector<std::string>&,
                                         const std::vector<base::Shared<ServiceRecordB4>>&) {
  if (code == EntryKind::First) EnsureRoom();
}

void ServiceA4TestPanel::OnMatchTable(const base::Shared<MatchListArgs>& result) {
  // Removed before the result is looked at, so a failed answer ends the wait as well and the next
  // press starts with a fresh subscription.
  ServiceWrapperA4::MatchesLoaded() -= {this, &ServiceA4TestPanel::OnMatchTable};
  Log(std::string(kMatchTableLog) + std::string(Flag(result->IsSuccess())));
  if (!result->IsSuccess()) return;
  for (const base::Shared<MatchRecord>& match : result->matches.Values()) ServiceWrapperA4::DumpToLog(*match);
}

void ServiceA4TestPanel::OnMatchEvent2(const base::Shared<MatchResult>& result) {
  ServiceWrapperA4::MatchDataChanged() -= {this, &ServiceA4TestPanel::OnMatchEvent2};
  LogMatchResult(kDataLog, *result);
}

void ServiceA4TestPanel::OnMatchEvent3(const base::Shared<MatchResult>& result) {
  ServiceWrapperA4::MatchReceived() -= {this, &ServiceA4TestPanel::OnMatchEvent3};
  LogMatchResult(kCreatedLog, *result);
}

// Does not use LogMatchResult, because a failed turn also opens a message dialog; the dialog and
// the log show the same error text.
void ServiceA4TestPanel::OnMatchEvent5(const base::Shared<MatchResult>& result) {
  ServiceWrapperA4::MatchChangedA() -= {this, &ServiceA4TestPanel::OnMatchEvent5};
  Log(std::string(kTurnLog) + std::string(Flag(result->IsSuccess())));
  if (result->IsSuccess()) {
    if (result->match) ServiceWrapperA4::DumpToLog(*result->match);
    return;
  }
  MessageDialogRunner::Create(std::string(kTurnFailedTitle), result->Error()->Message());
  Log(result->Error()->Message());
}

void ServiceA4TestPanel::OnMatchEvent6(const base::Shared<MatchResult>& result) {
  ServiceWrapperA4::MatchChangedB() -= {this, &ServiceA4TestPanel::OnMatchEvent6};
  LogMatchResult(kFinishedLog, *result);
}

// This answer carries a text in place of a match, so it is logged here and not through
// LogMatchResult.
void ServiceA4TestPanel::OnTextEvent8(const base::Shared<MatchTextResult>& result) {
  ServiceWrapperA4::MatchRemovedA() -= {this, &ServiceA4TestPanel::OnTextEvent8};
  Log(std::string(kLeftLog) + std::string(Flag(result->IsSuccess())));
  if (result->IsSuccess()) {
    Log(std::string(kLeftTextLog) + result->text);
  } else {
    Log(result->Error()->Message());
  }
}

}  // namespace mobile
