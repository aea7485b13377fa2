/*
 * Holds score-board data reported in parts, together with the profiles and pictures behind its
 * entries. A board files page entries by scope, span and position, and keeps the player's own
 * entries in a separate list. Own entries arrive under a request number: `AddPendingRequest` must
 * come first, then each part goes through `AddOwnEntry` or `FailOwnEntries`, and the last expected
 * part updates the board and raises the hub's event. Info and card records parse their number
 * texts while being built. Pictures are requested from the service runner and come back through
 * callbacks that store the texture before announcing it.
 */
#include "mobile/hubs/BoardRecords.h"

#include "base/Errors.h"
#include "engine/application/Debug.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceRunners.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {

// Looks the profile up on each call and caches nothing, so the answer follows what the hub holds
// at that moment.
base::Shared<SdkProfile> SdkBoardEntry::Profile() const {
  return SdkEventHubE::Instance()->FindProfile(ProfileId);
}

void SdkOwnEntryRequest::Add(base::Shared<SdkBoardEntry> entry) {
  Entries.push_back(std::move(entry));
  CheckComplete();
}

// The null entry stands in for the failed part so that the count still reaches `kParts`. If
// several parts fail, the last status text is the one reported.
void SdkOwnEntryRequest::Fail(std::string statusText) {
  engine::Debug::Log(kFailLine);
  StatusText = std::move(statusText);
  Entries.push_back(nullptr);
  CheckComplete();
}

// The event is raised on success and failure alike. With five parts added and one failed, the size
// is 6, `StatusText` is set, the board keeps its previous own entries and listeners get the
// failure.
void SdkOwnEntryRequest::CheckComplete() {
  if (Entries.size() != kParts) return;
  const base::Shared<SdkBoard> board = SdkEventHubE::Instance()->GetOrCreateBoard(BoardKey);
  if (!StatusText) board->SetOwnEntries(Entries);
  SdkEventHubE::RaiseBoardReady(SdkBoardResult(SdkStatusResult::FromText(StatusText), board));
}

std::vector<base::Shared<SdkBoardEntry>> SdkBoard::GetEntries(int32_t span, int32_t scope) const {
  std::vector<base::Shared<SdkBoardEntry>> entries;
  for (const auto& [position, entry] : TablesFor(scope).ForSpan(span)) entries.push_back(entry);
  return entries;
}

base::Shared<SdkBoardEntry> SdkBoard::FindEntryByProfile(std::string_view profileId, int32_t span,
                                                         int32_t scope) const {
  for (const base::Shared<SdkBoardEntry>& entry : GetEntries(span, scope)) {
    if (entry->ProfileId == profileId) return entry;
  }
  return nullptr;
}

base::Shared<SdkBoardEntry> SdkBoard::GetEntry(int32_t position, int32_t span, int32_t scope) const {
  return TablesFor(scope).ForSpan(span).GetOr(position);
}

void SdkBoard::PutEntry(base::Shared<SdkBoardEntry> entry) {
  // Read before the call, because moving `entry` into the argument could empty it before its
  // position is read.
  const int32_t position = entry->Position;
  TablesFor(entry->Scope).ForSpan(entry->Span).Set(position, std::move(entry));
}

base::Shared<SdkBoardEntry> SdkBoard::FindOwnEntry(int32_t span, int32_t scope) const {
  // Skips nulls, since the list is copied from a request's parts as it stands.
  for (const base::Shared<SdkBoardEntry>& entry : OwnEntries) {
    if (entry && entry->Span == span && entry->Scope == scope) return entry;
  }
  return nullptr;
}

// Removes the first entry with the same span and scope, if there is one, and appends the new one,
// so a replaced entry moves to the end of the list. `entry` must not be null.
void SdkBoard::ReplaceOwnEntry(base::Shared<SdkBoardEntry> entry) {
  if (const base::Shared<SdkBoardEntry> old = FindOwnEntry(entry->Span, entry->Scope)) {
    std::erase(OwnEntries, old);
  }
  OwnEntries.push_back(std::move(entry));
  OwnEntriesChanged = true;
}

void SdkBoard::SetOwnEntries(const std::vector<base::Shared<SdkBoardEntry>>& entries) {
  OwnEntries = entries;
  OwnEntriesChanged = true;
}

void SdkBoard::AddPendingRequest(int32_t requestId) {
  PendingRequests.Add(requestId, SdkOwnEntryRequest(requestId, Key));
}

void SdkBoard::AddOwnEntry(base::Shared<SdkBoardEntry> entry, int32_t requestId) {
  PendingRequests.Get(requestId).Add(std::move(entry));
}

void SdkBoard::FailOwnEntries(std::string statusText, int32_t requestId) {
  PendingRequests.Get(requestId).Fail(std::move(statusText));
}

SdkBoardInfo::SdkBoardInfo(std::string key, std::string name, std::string textC, std::string_view numberA,
                           std::string_view numberB, std::string_view order, std::string_view format)
    : Key(std::move(key)),
      Name(std::move(name)),
      TextC(std::move(textC)),
      NumberA(RecordText::Int(numberA, "SdkBoardInfo")),
      NumberB(RecordText::Int(numberB, "SdkBoardInfo")) {
  const int32_t orderNumber = RecordText::Int(order, "SdkBoardInfo");
  Order = orderNumber == 0 ? 0 : orderNumber == 1 ? 1 : 2;
  // Zero means `Numeric` and any other number means `Timed`, so "5" gives `Timed` without an
  // error.
  Format = RecordText::Int(format, "SdkBoardInfo") == 0 ? SdkEnumE::Numeric : SdkEnumE::Timed;
}

std::string SdkEnumEName(SdkEnumE format) { return format == SdkEnumE::Numeric ? "Numeric" : "Timed"; }

SdkProfile::SdkProfile(std::string id, std::string name, std::string pictureUrlA, std::string pictureUrlB,
                       std::string_view flagTextA, std::string_view flagTextB)
    : Id(std::move(id)),
      Name(std::move(name)),
      PictureUrlA(std::move(pictureUrlA)),
      PictureUrlB(std::move(pictureUrlB)),
      FlagA(flagTextA == kFlagSetText),
      FlagB(flagTextB == kFlagSetText) {
  if (SdkSettingsAsset::Instance().AutoLoadPictureA) LoadPictureA();
  if (SdkSettingsAsset::Instance().AutoLoadPictureB) LoadPictureB();
}

void SdkProfile::LoadPictureA() {
  // A picture already held is announced again without a new request, which lets a listener
  // attached late still receive it.
  if (PictureA) {
    PictureAReady.Invoke(PictureA);
    return;
  }
  ServiceRunner::EnsureAndSubscribe(PictureUrlA, {this, &SdkProfile::OnPictureALoaded});
}

void SdkProfile::LoadPictureB() {
  if (PictureB) {
    PictureBReady.Invoke(PictureB);
    return;
  }
  ServiceRunner::EnsureAndSubscribe(PictureUrlB, {this, &SdkProfile::OnPictureBLoaded});
}

void SdkProfile::OnPictureALoaded(base::Ref<engine::Texture2D> texture) {
  PictureA = texture;
  PictureAReady.Invoke(texture);
}

void SdkProfile::OnPictureBLoaded(base::Ref<engine::Texture2D> texture) {
  PictureB = texture;
  PictureBReady.Invoke(texture);
}

// Reads four consecutive fields with the text first: index 6 takes `Text` from 6, `A` from 7, `B`
// from 8 and `C` from 9.
SdkCardDetail::SdkCardDetail(const std::vector<std::string>& fields, size_t index)
    : A(RecordText::Int(RecordText::Piece(fields, index + 1, "SdkCardDetail"), "SdkCardDetail")),
      B(RecordText::Int(RecordText::Piece(fields, index + 2, "SdkCardDetail"), "SdkCardDetail")),
      C(RecordText::Int(RecordText::Piece(fields, index + 3, "SdkCardDetail"), "SdkCardDetail")),
      Text(RecordText::Piece(fields, index, "SdkCardDetail")) {}

SdkProfileCard::SdkProfileCard(std::string a, std::string b, std::string_view numberText,
                               std::string pictureUrlA, std::string pictureUrlB, std::string e)
    : TextA(std::move(a)),
      TextB(std::move(b)),
      PictureUrlA(std::move(pictureUrlA)),
      PictureUrlB(std::move(pictureUrlB)),
      TextE(std::move(e)),
      Number(RecordText::Int(numberText, "SdkProfileCard")) {}

// Unlike `SdkProfile`, a card goes to the runner on every call, even when it already holds the
// picture.
void SdkProfileCard::LoadPictureA() {
  ServiceRunner::EnsureAndSubscribe(PictureUrlA, {this, &SdkProfileCard::OnPictureALoaded});
}

void SdkProfileCard::LoadPictureB() {
  ServiceRunner::EnsureAndSubscribe(PictureUrlB, {this, &SdkProfileCard::OnPictureBLoaded});
}

void SdkProfileCard::OnPictureALoaded(base::Ref<engine::Texture2D> texture) {
  PictureA = texture;
  PictureAReady.Invoke(texture);
}

void SdkProfileCard::OnPictureBLoaded(base::Ref<engine::Texture2D> texture) {
  PictureB = texture;
  PictureBReady.Invoke(texture);
}

}  // namespace mobile
