/*
 * Sends numbered requests to the native side and turns the texts that come back into typed
 * results. SdkRequest passes its number along with what it sends. An incoming text is parsed
 * inside ReadMessage, and an empty result there ends the receiver before its event is raised. An
 * answer and an error of the same kind share one event, so a listener must look at the status
 * before it uses the parts or the record.
 */
#include "mobile/hubs/SdkEventHubB.h"

#include "base/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/FeatureNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceUtil.h"

namespace mobile {
namespace {

struct HubBStatics {
  base::Event<const SdkPartsResult&> partsReady;
  base::Event<const SdkHubBRecordResult&> recordReady;
};

HubBStatics& Statics() { return engine::WorldState<HubBStatics>(); }

}  // namespace

SdkStatusResult ErrorStatus(const std::optional<std::string>& message, SdkStatusCode missing) {
  // An empty text that is present does not count as missing: it goes on to FromText.
  if (!message) return SdkStatusResult(missing);
  return SdkStatusResult::FromText(*message);
}

bool ReadFlag(std::string_view text, std::string_view where) {
  // The comparison uses the trimmed copy, but the error quotes the text as it came, so stray white
  // space stays visible there.
  const std::string word = base::Trim(text);
  if (base::EqualsIgnoreCase(word, "true")) return true;
  if (base::EqualsIgnoreCase(word, "false")) return false;
  throw base::FormatError(std::string(where) + ": \"" + std::string(text) + "\" is neither true nor false");
}

// The number is drawn in the initializer, before the body announces the object, so both sides
// agree on it from the first call on.
SdkRequest::SdkRequest(std::optional<std::string> text) : id(IncrementPrefsCounter()) {
  RequestNativeCalls::CallWithIdString(id, std::move(text));
}

void SdkRequest::CallNative1(std::optional<std::string> text) {
  RequestNativeCalls::CallWithIdStringB(id, std::move(text));
}
void SdkRequest::CallNative2(std::optional<std::string> text) {
  RequestNativeCalls::CallWithIdStringC(id, std::move(text));
}
void SdkRequest::CallNative4(std::optional<std::string> text) {
  RequestNativeCalls::CallWithIdStringD(id, std::move(text));
}
void SdkRequest::CallNative3(std::optional<std::string> text) {
  RequestNativeCalls::CallWithIdStringE(id, std::move(text));
}

void SdkRequest::SetNumber(int32_t number) { RequestNativeCalls::CallWithIntPair(id, number); }

void SdkRequest::SetPairs(const base::OrderedMap<std::string, std::string>& pairs) {
  // Both lists are filled in step, so position i of one belongs to position i of the other: {a: 1,
  // b: 2} gives the keys a, b and the values 1, 2. The native call comes after the loop, when all
  // pairs have passed the check.
  std::vector<std::string> values;
  std::vector<std::string> keys;
  for (const auto& [key, value] : pairs) {
    RequireNoSeparator(key, "SdkRequest.SetPairs", {kFieldSeparator});
    RequireNoSeparator(value, "SdkRequest.SetPairs", {kFieldSeparator});
    values.push_back(value);
    keys.push_back(key);
  }
  RequestNativeCalls::CallWith3(id, JoinList(keys), JoinList(values));
}

void SdkEventHubB::Describe(base::TypeBuilder<SdkEventHubB>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnPartsMessage", &SdkEventHubB::OnPartsMessage)
      .Method("OnPartsError", &SdkEventHubB::OnPartsError)
      .Method("OnRecordMessage", &SdkEventHubB::OnRecordMessage)
      .Method("OnRecordError", &SdkEventHubB::OnRecordError);
}

base::Event<const SdkPartsResult&>& SdkEventHubB::PartsReady() { return Statics().partsReady; }
base::Event<const SdkHubBRecordResult&>& SdkEventHubB::RecordReady() { return Statics().recordReady; }

void SdkEventHubB::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkEventHubB::CallNative1(bool flag) { RequestNativeCalls::CallWithBoolValue(flag); }

void SdkEventHubB::CallNative2(const SdkRequest& request) {
  RequestNativeCalls::CallWithIntValue(request.Id());
}

void SdkEventHubB::OnPartsMessage(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubB.OnPartsMessage";
  const auto parts = ReadMessage(kWhere, [&] { return SplitList(RequireText(message, kWhere)); });
  if (parts) PartsReady().Invoke(SdkPartsResult(*parts));
}

void SdkEventHubB::OnPartsError(std::optional<std::string> message) {
  const auto status =
      ReadMessage("SdkEventHubB.OnPartsError", [&] { return ErrorStatus(message, kMissingErrorCode); });
  if (status) PartsReady().Invoke(SdkPartsResult(*status));
}

void SdkEventHubB::OnRecordMessage(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubB.OnRecordMessage";
  const auto record = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = base::Split(RequireText(message, kWhere), kFieldSeparator[0]);
    // Reading the third field first proves that there are at least three, which makes the direct
    // use of fields[1] and fields[0] below valid. The first two change places: "x", "y", "true"
    // gives TextA "y", TextB "x" and a set flag.
    const bool flag = ReadFlag(RecordText::Piece(fields, 2, kWhere), kWhere);
    return SdkHubBRecord(fields[1], fields[0], flag);
  });
  if (record) RecordReady().Invoke(SdkHubBRecordResult(*record));
}

void SdkEventHubB::OnRecordError(std::optional<std::string> message) {
  const auto status =
      ReadMessage("SdkEventHubB.OnRecordError", [&] { return ErrorStatus(message, kMissingErrorCode); });
  if (status) RecordReady().Invoke(SdkHubBRecordResult(*status));
}

}  // namespace mobile
