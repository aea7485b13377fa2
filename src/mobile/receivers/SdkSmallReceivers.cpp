/*
 * Receives three kinds of text message from the native side, splits each into fields and turns
 * them into typed values. Every handler reads its message inside ReadMessage and raises its event
 * only when that gives a result, so listeners see complete values. The state and detail events are
 * shared through the world state, while the pair event belongs to its receiver. The state and
 * detail receivers also send the requests that ask for an answer.
 */
#include "mobile/receivers/SdkSmallReceivers.h"

#include <array>

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/ReceiverNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/native/UtilityNativeCalls.h"
#include "mobile/records/RecordText.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

using RecordText::Piece;

// The position in each table is the enum value, in both directions. A new enum member needs its
// name at the matching index and a larger array size.
constexpr std::array<std::string_view, 4> kKindNames = {"Account", "Network", "Storage", "Notifications"};
constexpr std::array<std::string_view, 4> kValueNames = {"Unknown", "Off", "On", "Limited"};

// A member by its exact name or by its number; anything else is no member.
template <class Enum, size_t N>
Enum ReadMember(const std::array<std::string_view, N>& names, std::string_view text, std::string_view where) {
  // Names are compared exactly, including case, and before any number is tried: "Storage" is found
  // at index 2 and becomes that value.
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == text) return static_cast<Enum>(i);
  }
  // With four names, "2" is accepted while "4" and "-1" are not, so no value outside the enum gets
  // through.
  if (const auto number = base::TryParseInt(text); number && *number >= 0 && size_t(*number) < N) {
    return static_cast<Enum>(*number);
  }
  throw base::FormatError(std::string(where) + ": \"" + std::string(text) + "\" names no state");
}

// The reverse of ReadMember, but it never fails: for the kinds, 2 gives "Storage" and 7 gives "7".
template <size_t N>
std::string MemberName(const std::array<std::string_view, N>& names, int32_t value) {
  return value >= 0 && size_t(value) < N ? std::string(names[value]) : std::to_string(value);
}

struct SmallReceiverStatics {
  base::Event<const SdkStatePair&> stateReceived;
  base::Event<const SdkDetailRecord&> detailReceived;
};

SmallReceiverStatics& Statics() { return engine::WorldState<SmallReceiverStatics>(); }

}  // namespace

std::string StateKindName(SdkStateKind kind) { return MemberName(kKindNames, static_cast<int32_t>(kind)); }
std::string StateValueName(SdkStateValue value) {
  return MemberName(kValueNames, static_cast<int32_t>(value));
}

void SdkStateQuery::Describe(base::TypeBuilder<SdkStateQuery>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnStateText", &SdkStateQuery::OnStateText);
}

base::Event<const SdkStatePair&>& SdkStateQuery::StateReceived() { return Statics().stateReceived; }

// Keeps the object across scene loads, so an answer that arrives after one still has its receiver.
void SdkStateQuery::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }
void SdkStateQuery::Request(int32_t value) { StateQueryNativeCalls::Request(value); }
void SdkStateQuery::RequestDefault() { Request(SdkSettingsAsset::Instance().StateQueryValue); }

void SdkStateQuery::OnStateText(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkStateQuery.OnStateText";
  // Logged before parsing, so a message that cannot be read still leaves its raw text in the log.
  // A missing message shows as the prefix alone.
  engine::Debug::Log(std::string(kLogPrefix) + message.value_or(""));
  const auto pair = ReadMessage(kWhere, [&] {
    // Each field may be a name or a number: with | as the separator, "Network|2" reads as Network
    // and On.
    const std::vector<std::string> parts = base::Split(RequireText(message, kWhere), kFieldSeparator);
    return SdkStatePair(ReadMember<SdkStateKind>(kKindNames, Piece(parts, 0, kWhere), kWhere),
                        ReadMember<SdkStateValue>(kValueNames, Piece(parts, 1, kWhere), kWhere));
  });
  if (pair) StateReceived().Invoke(*pair);
}

void SdkDetailReceiver::Describe(base::TypeBuilder<SdkDetailReceiver>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnDetailText", &SdkDetailReceiver::OnDetailText);
}

base::Event<const SdkDetailRecord&>& SdkDetailReceiver::DetailReceived() { return Statics().detailReceived; }

void SdkDetailReceiver::RequestDetail() { UtilityNativeCalls::Call0I(); }

void SdkDetailReceiver::OnDetailText(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkDetailReceiver.OnDetailText";
  auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = Fields(message, kWhere);
    // Filled as a local, so a failure at a late field throws away the earlier ones and does not
    // leave the kept record half updated.
    SdkDetailRecord record;
    record.a = Piece(parts, 0, kWhere);
    record.b = Piece(parts, 1, kWhere);
    record.c = Piece(parts, 2, kWhere);
    record.number = RecordText::Long(Piece(parts, 3, kWhere), kWhere);
    // Direct indexing is fine because Piece has just read the same field. The text is kept exactly
    // as sent, beside its numeric value.
    record.d = parts[3];
    record.e = Piece(parts, 4, kWhere);
    return record;
  });
  if (!read) return;
  // Stored before the event is raised, so a listener that calls Detail() sees the same record it
  // was handed.
  detail = std::move(*read);
  DetailReceived().Invoke(detail);
}

void SdkPairReceiver::Describe(base::TypeBuilder<SdkPairReceiver>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnPairText", &SdkPairReceiver::OnPairText);
}

void SdkPairReceiver::Awake() {
  engine::DontDestroyOnLoad(GetGameObject());
  engine::Debug::Log(kAwakeLine);
}

void SdkPairReceiver::Prepare() {}

void SdkPairReceiver::OnPairText(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkPairReceiver.OnPairText";
  const auto pair = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = Fields(message, kWhere);
    // Built inside the guarded read, so a field that SdkIntPair rejects stops here and never
    // reaches listeners.
    return SdkIntPair(Piece(parts, 0, kWhere), Piece(parts, 1, kWhere));
  });
  // This event is a member of the receiver, so listeners need the instance before they can
  // subscribe, unlike the two static events above.
  if (pair) PairReceived.Invoke(*pair);
}

}  // namespace mobile
