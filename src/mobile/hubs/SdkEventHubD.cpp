/*
 * Decodes the native side's entry messages and raises one event for each message it could read. A
 * single entry is split into fields directly; a list is split into records first and each record
 * then into fields. Both ways end in ParseEntry, which leaves the card part to SdkEventHubE.
 * Parsing is finished before an event is raised, so a broken record in a list means that no part
 * of the list is passed on.
 */
#include "mobile/hubs/SdkEventHubD.h"

#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/native/MainNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

struct HubDStatics {
  base::Event<const SdkEntryRecord&> entryReadyA;
  base::Event<const SdkEntryRecord&> entryReadyB;
  base::Event<const std::vector<SdkEntryRecord>&> entriesReady;
  base::Event<const SdkHubDNumber&> numberReady;
  base::Event<const std::string&> textReady;
};

HubDStatics& Statics() { return engine::WorldState<HubDStatics>(); }

// The receiver's name serves the check for the text itself; errors about single fields carry the
// name of ParseEntry.
SdkEntryRecord ReadEntry(const std::optional<std::string>& message, std::string_view where) {
  return SdkEventHubD::ParseEntry(base::Split(RequireText(message, where), kFieldSeparator[0]), 0);
}

}  // namespace

void SdkEventHubD::Describe(base::TypeBuilder<SdkEventHubD>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnEntryA", &SdkEventHubD::OnEntryA)
      .Method("OnEntryB", &SdkEventHubD::OnEntryB)
      .Method("OnEntries", &SdkEventHubD::OnEntries)
      .Method("OnNumber", &SdkEventHubD::OnNumber)
      .Method("OnText", &SdkEventHubD::OnText);
}

base::Event<const SdkEntryRecord&>& SdkEventHubD::EntryReadyA() { return Statics().entryReadyA; }
base::Event<const SdkEntryRecord&>& SdkEventHubD::EntryReadyB() { return Statics().entryReadyB; }
base::Event<const std::vector<SdkEntryRecord>&>& SdkEventHubD::EntriesReady() {
  return Statics().entriesReady;
}
base::Event<const SdkHubDNumber&>& SdkEventHubD::NumberReady() { return Statics().numberReady; }
base::Event<const std::string&>& SdkEventHubD::TextReady() { return Statics().textReady; }

// Starting at a, the fields are the id, the value, the two numbers and then the card. With a = 0
// the card's six texts are fields 4 to 9, its flag is field 10 and a detail starts at field 11, so
// an entry needs at least 11 fields.
SdkEntryRecord SdkEventHubD::ParseEntry(const std::vector<std::string>& fields, size_t a) {
  constexpr std::string_view kWhere = "SdkEventHubD.ParseEntry";
  SdkEntryRecord entry;
  entry.Id = RecordText::Piece(fields, a, kWhere);
  entry.Value = RecordText::Long(RecordText::Piece(fields, a + 1, kWhere), kWhere);
  entry.NumberA = RecordText::Int(RecordText::Piece(fields, a + 2, kWhere), kWhere);
  entry.NumberB = RecordText::Int(RecordText::Piece(fields, a + 3, kWhere), kWhere);
  entry.Card = SdkEventHubE::ParseCard(fields, a + 4);
  return entry;
}

void SdkEventHubD::CallNative() { HubDNativeCalls::Call0(); }
void SdkEventHubD::CallNativeB() { HubDNativeCalls::Call0B(); }
void SdkEventHubD::CallNativeC() { HubDNativeCalls::Call0C(); }

void SdkEventHubD::Awake() {
  engine::DontDestroyOnLoad(GetGameObject());
  engine::Debug::Log(kAwakeLine);
}

void SdkEventHubD::OnEntryA(std::optional<std::string> message) {
  const auto entry =
      ReadMessage("SdkEventHubD.OnEntryA", [&] { return ReadEntry(message, "SdkEventHubD.OnEntryA"); });
  if (entry) EntryReadyA().Invoke(*entry);
}

void SdkEventHubD::OnEntryB(std::optional<std::string> message) {
  const auto entry =
      ReadMessage("SdkEventHubD.OnEntryB", [&] { return ReadEntry(message, "SdkEventHubD.OnEntryB"); });
  // The log line is written after the listeners have returned, and not at all for an entry that
  // could not be read.
  if (!entry) return;
  EntryReadyB().Invoke(*entry);
  engine::Debug::Log(kEntryBLine);
}

void SdkEventHubD::OnEntries(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubD.OnEntries";
  const auto list = ReadMessage(kWhere, [&] {
    const std::vector<std::string> records = base::Split(RequireText(message, kWhere), kRecordSeparator);
    std::vector<SdkEntryRecord> entries;
    // The first record holds the status, not an entry. The empty list returned on failure still
    // counts as a result, so EntriesReady is raised for it below.
    if (SdkStatusResult::FromText(records[0]).IsFailure()) return entries;
    // The list ends at the end mark or at the last record. For a status, two entries and the end
    // mark, the loop reads records 1 and 2 and stops at 3. Another record in between must be a
    // full entry, or ParseEntry throws.
    for (size_t i = 1; i < records.size() && records[i] != kListEnd; ++i) {
      entries.push_back(ParseEntry(base::Split(records[i], kFieldSeparator[0]), 0));
    }
    return entries;
  });
  if (list) EntriesReady().Invoke(*list);
}

void SdkEventHubD::OnNumber(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubD.OnNumber";
  const auto number = ReadMessage(
      kWhere, [&] { return SdkHubDNumber{RecordText::Int(RequireText(message, kWhere), kWhere)}; });
  // The test asks whether a number was read, not whether it is zero, so a reported 0 is passed on
  // as well.
  if (number) NumberReady().Invoke(*number);
}

void SdkEventHubD::OnText(std::optional<std::string> message) {
  const auto text =
      ReadMessage("SdkEventHubD.OnText", [&] { return RequireText(message, "SdkEventHubD.OnText"); });
  if (text) TextReady().Invoke(*text);
}

}  // namespace mobile
