/*
 * Turns native messages into static events and passes panel requests from the settings to the
 * native calls. Each message method reads its text under ReadMessage, so a refused text ends in a
 * warning and no event, while the events themselves are raised outside that guard. The events live
 * in the engine's world state and not in the hub, so listeners need no hub instance to subscribe.
 * The third data event has no message method: it is raised through RaiseDataEvent3, which the
 * relay from SdkEventHubJ calls.
 */
#include "mobile/hubs/SdkEventHubA.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/FeatureNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/records/StatusResults.h"
#include "mobile/settings/SdkSettings.h"
#include "util/json/CompactJson.h"

namespace mobile {
namespace {

using DataEvent = base::Event<const std::string&, const SdkDataMap&>;

struct HubAStatics {
  base::Event<const std::string&> text;
  base::Event<const SdkHubAResult&> result;
  DataEvent data1;
  DataEvent data2;
  DataEvent data3;
};

HubAStatics& Statics() { return engine::WorldState<HubAStatics>(); }

struct HubJStatics {
  DataEvent raised;
};

// An unset asset gives an empty name, so the native call still receives all its arguments.
std::string AssetName(const base::Ref<engine::Object>& asset) {
  return asset ? base::ToLower(asset->Name()) : std::string();
}

// The key before the field separator and the JSON after it; throws for a message without the separator or
// with JSON that does not read.
std::pair<std::string, SdkDataMap> ReadData(const std::optional<std::string>& text, std::string_view where) {
  // Only the first two pieces are used: the key and the JSON. Anything after a second separator is
  // not read.
  const std::vector<std::string> parts = base::Split(RequireText(text, where), kFieldSeparator);
  if (parts.size() < 2) throw base::FormatError(std::string(where) + ": the message holds no separator");
  const base::Value json = util::CompactJson::Deserialize(parts[1]);
  SdkDataMap data;
  // JSON that reads but is not an object, such as a number or an array, leaves the data empty; the
  // message is still accepted and its event raised with the key.
  if (json.Is<util::JsonMap>()) data = json.As<util::JsonMap>();
  return {parts[0], std::move(data)};
}

}  // namespace

SdkHubAResult::SdkHubAResult() : Code(1), CodeName(SdkStatusCodeName(1)) {}

SdkHubAResult::SdkHubAResult(std::string message)
    : Code(0), CodeName(SdkStatusCodeName(0)), Message(std::move(message)) {}

base::Event<const std::string&, const SdkDataMap&>& SdkEventHubJ::Raised() {
  return engine::WorldState<HubJStatics>().raised;
}

void SdkEventHubJ::Prepare() {}

void SdkEventHubA::Describe(base::TypeBuilder<SdkEventHubA>& type) {
  // The methods are registered under these strings, so renaming one here changes the name it is
  // reached by.
  type.Base<util::SingletonBehaviour>()
      .Method("OnTextMessage", &SdkEventHubA::OnTextMessage)
      .Method("OnResultMessageA", &SdkEventHubA::OnResultMessageA)
      .Method("OnResultMessageB", &SdkEventHubA::OnResultMessageB)
      .Method("OnDataMessage1", &SdkEventHubA::OnDataMessage1)
      .Method("OnDataMessage2", &SdkEventHubA::OnDataMessage2);
}

base::Event<const std::string&>& SdkEventHubA::TextEvent() { return Statics().text; }
base::Event<const SdkHubAResult&>& SdkEventHubA::ResultEvent() { return Statics().result; }
DataEvent& SdkEventHubA::DataEvent1() { return Statics().data1; }
DataEvent& SdkEventHubA::DataEvent2() { return Statics().data2; }
DataEvent& SdkEventHubA::DataEvent3() { return Statics().data3; }

void SdkEventHubA::RequestPanel() {
  switch (SdkSettingsAsset::Instance().HubAPanelMode) {
    case 0: ShowPanel(); break;
    case 2: SubscribeRelay(); break;
    default: break;
  }
}

std::string SdkEventHubA::PanelColourText() {
  // The order is alpha first and each part has one decimal: red 1, green 0.5, blue 0 and alpha 1
  // give "255.0,255.0,127.5,0.0".
  const engine::Color colour = SdkSettingsAsset::Instance().HubAPanelColor;
  return fmt::format("{:.1f},{:.1f},{:.1f},{:.1f}", colour.a * 255.0, colour.r * 255.0, colour.g * 255.0,
                     colour.b * 255.0);
}

void SdkEventHubA::ShowPanel() {
  const SdkSettingsAsset& settings = SdkSettingsAsset::Instance();
  // The flags go in the order 3, 2, 1, unlike the assets, and must keep it to land in the right
  // parameters.
  HubANativeCalls::CallWith7(AssetName(settings.HubAPanelAsset1), AssetName(settings.HubAPanelAsset2),
                             AssetName(settings.HubAPanelAsset3), settings.HubAPanelFlag3,
                             settings.HubAPanelFlag2, settings.HubAPanelFlag1, PanelColourText());
}

void SdkEventHubA::ShowPanelWith(std::optional<std::string> text1, std::optional<std::string> text2,
                                 std::optional<std::string> text3, bool flagA, bool flagB, bool flagC,
                                 std::optional<std::string> colourText) {
  // Unlike ShowPanel, this reads no settings: the flags keep the caller's order, and the texts are
  // passed on as given, without lower-casing and possibly absent.
  HubANativeCalls::CallWith7(std::move(text1), std::move(text2), std::move(text3), flagA, flagB, flagC,
                             std::move(colourText));
}

void SdkEventHubA::SubscribeRelay() {
  SdkEventHubJ::Prepare();
  // The event outlives a single request, so two requests in mode 2 make one raise of it reach
  // DataEvent3 twice.
  SdkEventHubJ::Raised() +=
      {this, [this](const std::string& key, const SdkDataMap& data) { RaiseDataEvent3(key, data); }};
}

void SdkEventHubA::SendPanelText() {
  HubANativeCalls::CallWithString(SdkSettingsAsset::Instance().HubAPanelText);
}
void SdkEventHubA::CallA() { HubANativeCalls::Call0(); }
void SdkEventHubA::CallB() { HubANativeCalls::Call0B(); }
void SdkEventHubA::CallC() { HubANativeCalls::Call0C(); }

void SdkEventHubA::RaiseDataEvent3(const std::string& key, const SdkDataMap& data) {
  DataEvent3().Invoke(key, data);
}

// Keeps the hub's object across scene loads, so that it goes on receiving messages.
void SdkEventHubA::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkEventHubA::OnTextMessage(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "SdkEventHubA.OnTextMessage";
  const auto read = ReadMessage(kWhere, [&] { return RequireText(text, kWhere); });
  if (!read) return;
  // Stored before the event is raised, so a listener that asks for LastText sees the new text. A
  // refused message leaves the previous one in place.
  lastText = *read;
  TextEvent().Invoke(lastText);
}

// The text is ignored, so even a message without one raises the code 1 result, and LastResultText
// keeps its value.
void SdkEventHubA::OnResultMessageA(std::optional<std::string>) { ResultEvent().Invoke(SdkHubAResult()); }

void SdkEventHubA::OnResultMessageB(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "SdkEventHubA.OnResultMessageB";
  const auto read = ReadMessage(kWhere, [&] { return RequireText(text, kWhere); });
  if (!read) return;
  // An empty text is accepted and gives code 0 with an empty message; only a missing one is
  // refused.
  lastResultText = *read;
  ResultEvent().Invoke(SdkHubAResult(lastResultText));
}

void SdkEventHubA::OnDataMessage1(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "SdkEventHubA.OnDataMessage1";
  // Logged before reading, so the raw text of a message that is then refused is still in the log;
  // a missing text logs the prefix alone.
  engine::Debug::Log(std::string(kDataLogPrefix1) + text.value_or(""));
  const auto read = ReadMessage(kWhere, [&] { return ReadData(text, kWhere); });
  if (read) DataEvent1().Invoke(read->first, read->second);
}

void SdkEventHubA::OnDataMessage2(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "SdkEventHubA.OnDataMessage2";
  engine::Debug::Log(std::string(kDataLogPrefix2) + text.value_or(""));
  const auto read = ReadMessage(kWhere, [&] { return ReadData(text, kWhere); });
  // Raised outside the guard: an error thrown by a listener is not reported as a malformed
  // message.
  if (read) DataEvent2().Invoke(read->first, read->second);
}

}  // namespace mobile
