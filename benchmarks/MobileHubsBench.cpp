// What delivering the phone's answers by name costs: board entries parsed into the board hub against cutting
// the same texts at their separators alone, and delivery by method name against calling the method.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "Figures.h"
#include "base/Value.h"
#include "engine/EngineTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "mobile/MobileTypes.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/native/Separators.h"
#include "mobile/receivers/SdkNativeMessageHub.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

constexpr int kBoardMessages = 100'000;
constexpr int kDeliveries = 10'000;

/// One board with one entry a message, each entry of its own profile and place.
std::vector<std::string> BoardEntryTexts() {
  std::vector<std::string> texts;
  texts.reserve(kBoardMessages);
  const std::string f(kFieldSeparator);
  for (int i = 0; i < kBoardMessages; ++i) {
    texts.push_back("0" + f + "1" + f + "0" + f + "weekly" + f + "Weekly board" + f +
                    std::to_string(9000000000 + i) + f + std::to_string(i % 1000) + f + "player" +
                    std::to_string(i) + f + "Player" + f + f + f + f + f + "extra");
  }
  return texts;
}

/// The fields of every text, found with `std::string_view` alone: the least any parser must do.
size_t CountFields(const std::vector<std::string>& texts) {
  size_t fields = 0;
  for (const std::string& text : texts) {
    const std::string_view view(text);
    for (size_t at = 0;; ++fields) {
      const size_t next = view.find(kFieldSeparator[0], at);
      benchmark::DoNotOptimize(view.substr(at, next - at));
      if (next == std::string_view::npos) break;
      at = next + 1;
    }
  }
  return fields;
}

void BoardEntriesDeliveredByName(benchmark::State& state) {
  engine::RegisterEngineTypes();
  const std::vector<std::string> texts = BoardEntryTexts();
  engine::World world;
  RegisterMobileTypes();
  SdkSettingsAsset::Instance().AutoLoadPictureA = false;
  SdkSettingsAsset::Instance().AutoLoadPictureB = false;
  engine::GameObject& hub = SdkEventHubE::Instance()->GetGameObject();
  for (auto _ : state) {
    bench::ReportRatio(
        "Deliver 100,000 board-entry messages by name into the board hub, against finding their fields", 4,
        [&] {
          for (const std::string& text : texts) hub.SendMessage("OnBoardEntries", base::Value(text));
          benchmark::DoNotOptimize(SdkEventHubE::FindBoard("weekly"));
        },
        [&] { benchmark::DoNotOptimize(CountFields(texts)); }, 31);
  }
}
BENCHMARK(BoardEntriesDeliveredByName)->Iterations(1)->UseRealTime();

void DeliveryByNameAgainstACall(benchmark::State& state) {
  engine::RegisterEngineTypes();
  engine::World world;
  RegisterMobileTypes();
  SdkNativeMessageHub& hub = *SdkNativeMessageHub::Instance();
  const base::Value message(std::string("a message of the native side"));
  size_t heard = 0;
  SdkNativeMessageHub::MessageAReceived() +=
      base::ValuesOnly([&](const std::string& text) { heard += text.size(); });
  for (auto _ : state) {
    bench::ReportRatio(
        "Deliver 10,000 native messages by method name, against calling the method", 3,
        [&] {
          for (int i = 0; i < kDeliveries; ++i) hub.GetGameObject().SendMessage("OnMessageA", message);
        },
        [&] {
          for (int i = 0; i < kDeliveries; ++i) hub.OnMessageA(message.As<std::string>());
        });
  }
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(DeliveryByNameAgainstACall)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace mobile
