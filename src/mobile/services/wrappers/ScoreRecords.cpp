/*
 * Keeps score boards in memory: ranked entries filed by two scopes, the local player's entries,
 * and the requests that gather those. Parts of a request enter through the board, which finds the
 * request by number and passes them on. When the last part is in, the request looks its board up
 * again by id, replaces the local entries if no part failed, and has ServiceWrapperA raise the
 * board event. Ranked entries and local entries are stored separately and never feed each other.
 */
#include "mobile/services/wrappers/ScoreRecords.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Errors.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/PlayerRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

base::TimeSpan Duration(int64_t value, double unitSeconds) {
  // A duration counts 100-nanosecond ticks in 64 bits.
  constexpr double kLimitSeconds = 9.2233720368547758e18 / 1e7;
  // Range is checked in floating-point seconds, before any conversion to ticks could overflow.
  // With minutes, 15372286728 gives 922337203680 seconds and fits under the limit of about
  // 922337203685.48, while 15372286729 gives 922337203740 and throws. Large negative values are
  // refused likewise.
  const double seconds = static_cast<double>(value) * unitSeconds;
  if (std::abs(seconds) >= kLimitSeconds)
    throw base::RangeError(fmt::format("ServiceRecordB: {} is too long for a duration", value));
  return base::TimeSpan::FromSeconds(seconds);
}

}  // namespace

// The stored number has no unit of its own. A value of 1500 is 1.5 seconds here, 25 minutes as
// seconds and 25 hours as minutes.
base::TimeSpan ServiceRecordB::ValueAsMilliseconds() const { return Duration(value, 0.001); }
base::TimeSpan ServiceRecordB::ValueAsSeconds() const { return Duration(value, 1); }
base::TimeSpan ServiceRecordB::ValueAsMinutes() const { return Duration(value, 60); }

base::Shared<ServiceRecordB4> ServiceRecordB::Player() const {
  return ServiceWrapperA::GetCachedValue(playerId);
}

base::Shared<ScoreBoard> ServiceRecordB::Board() const { return ServiceWrapperA::GetEntry(boardId); }

base::OrderedMap<int32_t, base::Shared<ServiceRecordB>>& ScoreEntryMaps::Select(int32_t scopeA) {
  if (scopeA == 0) return entries0;
  if (scopeA == 1) return entries1;
  // All other scopes share this one map, so entries with scopes 2 and 5 and the same rank replace
  // each other.
  return entriesOther;
}

void ScoreRequest::AddEntry(base::Shared<ServiceRecordB> entry) {
  parts.push_back(std::move(entry));
  CheckComplete();
}

void ScoreRequest::AddError(std::string text) {
  ServiceLog::Write(std::string("A part of a local score request failed"), ServiceLog::kLog);
  errorText = std::move(text);
  // The null holds the failed part's place in the count; without it the request would never reach
  // six parts.
  parts.push_back(nullptr);
  CheckComplete();
}

void ScoreRequest::CheckComplete() {
  // Testing for the exact count makes the event fire once: a seventh part passes by without
  // raising it again.
  if (parts.size() != kPartCount) return;
  const base::Shared<ScoreBoard> board = ServiceWrapperA::GetEntry(boardId);
  base::Shared<CodeMessageResult> error;
  if (errorText) {
    error = CodeMessageResult::Parse(*errorText);
  } else {
    // Five entries and one failure skip this step, so the board keeps its earlier local entries
    // and the event carries the error.
    board->ReplaceLocalEntries(parts);
  }
  ServiceWrapperA::RaiseEntryEvent(base::MakeShared<ServiceRecordB1>(board, error), onFirstEvent);
}

ScoreBoard::ScoreBoard(std::string id) : builtFromId(true), info(base::MakeShared<ServiceRecordB2>()) {
  info->id = std::move(id);
}

// A request dropped here while still being answered is no longer found, so its remaining parts
// make Request throw.
void ScoreBoard::ResetState() {
  groupZero = {};
  groupOther = {};
  localEntries = {};
  requests = {};
}

const std::string& ScoreBoard::Id() const { return info->id; }

void ScoreBoard::SetInfoNumber(int32_t number) { info->infoNumber = number; }

void ScoreBoard::SetEntry(base::Shared<ServiceRecordB> entry) {
  // Read before the call below, because the order in which arguments are evaluated is unspecified
  // and the entry may already have been moved from.
  const int32_t rank = entry->rank;
  Group(entry->scopeB).Select(entry->scopeA).Set(rank, std::move(entry));
}

base::Shared<ServiceRecordB> ScoreBoard::GetEntry(int32_t rank, int32_t scopeA, int32_t scopeB) {
  return Group(scopeB).Select(scopeA).GetOr(rank);
}

std::vector<base::Shared<ServiceRecordB>> ScoreBoard::GetEntries(int32_t scopeA, int32_t scopeB) {
  return Group(scopeB).Select(scopeA).Values();
}

base::Shared<ServiceRecordB> ScoreBoard::FindLocalEntry(int32_t scopeA, int32_t scopeB) const {
  for (const auto& entry : localEntries) {
    // Scopes are compared exactly here, unlike in the ranked maps: second scopes 1 and 2 share a
    // group there but are different local entries. Null elements are skipped.
    if (entry && entry->scopeA == scopeA && entry->scopeB == scopeB) return entry;
  }
  return nullptr;
}

base::Shared<ServiceRecordB> ScoreBoard::FindEntryForPlayer(std::string_view playerId, int32_t scopeA,
                                                            int32_t scopeB) {
  const base::Shared<ServiceRecordB4> local = ServiceWrapperA::GetLocalUser();
  if (!local) throw base::ArgumentError("ScoreBoard.FindEntryForPlayer: no local player is signed in");
  // The local player's ranked entry is not consulted, even when one is filed.
  if (playerId == local->id) return FindLocalEntry(scopeA, scopeB);
  for (const auto& [rank, entry] : Group(scopeB).Select(scopeA)) {
    if (entry->playerId == playerId) return entry;
  }
  return nullptr;
}

void ScoreBoard::AddLocalEntry(base::Shared<ServiceRecordB> entry) {
  if (!entry) throw base::ArgumentError("ScoreBoard.AddLocalEntry: the entry is missing");
  // The copy in earlier keeps the old entry alive while erase compares the elements against it.
  if (const auto earlier = FindLocalEntry(entry->scopeA, entry->scopeB)) std::erase(localEntries, earlier);
  localEntries.push_back(std::move(entry));
  localEntriesChanged = true;
}

void ScoreBoard::ReplaceLocalEntries(const std::vector<base::Shared<ServiceRecordB>>& list) {
  localEntries = list;
  localEntriesChanged = true;
}

// A completed request stays filed, so its number remains taken until ResetState clears the
// requests.
void ScoreBoard::CreateRequest(int32_t requestId, bool onFirstEvent) {
  if (requests.contains(requestId))
    throw base::ArgumentError(
        fmt::format("ScoreBoard.CreateRequest: request {} is already filed", requestId));
  requests.emplace(requestId, base::MakeShared<ScoreRequest>(requestId, Id(), onFirstEvent));
}

base::Shared<ScoreRequest> ScoreBoard::Request(int32_t requestId) const {
  const auto found = requests.find(requestId);
  if (found == requests.end())
    throw base::ArgumentError(fmt::format("Board \"{}\" has no request {}", Id(), requestId));
  return found->second;
}

void ScoreBoard::AddRequestEntry(base::Shared<ServiceRecordB> entry, int32_t requestId) {
  // The sixth part raises the board event inside this call. The shared pointer returned by Request
  // keeps the request alive even if a handler resets the board.
  Request(requestId)->AddEntry(std::move(entry));
}

void ScoreBoard::AddRequestError(std::string errorText, int32_t requestId) {
  Request(requestId)->AddError(std::move(errorText));
}

// The result still carries this set, and its boards are left unchanged.
void ScoreBoardSet::RaiseFailed() {
  setLoaded.Invoke(
      base::MakeShared<ScoreBoardSetResult>(base::SharedFrom(*this), base::MakeShared<CodeMessageResult>()));
}

void ScoreBoardSet::RaiseLoaded() {
  setLoaded.Invoke(base::MakeShared<ScoreBoardSetResult>(base::SharedFrom(*this)));
}

}  // namespace mobile
