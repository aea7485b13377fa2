// The answers of the phone's native half, as the mobile layer's receivers take them by method name. An input
// is a run of messages, each ended by a zero byte: two bytes pick the method from the table of every message
// method, a third says whether the text is absent (its lowest bit), and the rest is the text. A malformed
// answer must be refused with a warning; an exception that escapes a receiver is a fault.

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Value.h"
#include "engine/EngineTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzSupport.h"
#include "mobile/MobileTypes.h"
#include "mobile/hubs/MessageMethods.h"
#include "mobile/settings/SdkSettings.h"

namespace {

struct Message {
  size_t method = 0;
  bool absent = false;
  std::string text;
};

std::vector<Message> Messages(std::string_view input, size_t methods) {
  std::vector<Message> messages;
  size_t start = 0;
  while (start < input.size()) {
    size_t end = input.find('\0', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view chunk = input.substr(start, end - start);
    auto byte = [&](size_t i) { return i < chunk.size() ? static_cast<unsigned char>(chunk[i]) : 0u; };
    Message message;
    message.method = (byte(0) | byte(1) << 8) % methods;
    message.absent = byte(2) & 1;
    if (chunk.size() > 3) message.text = std::string(chunk.substr(3));
    messages.push_back(std::move(message));
    start = end + 1;
  }
  return messages;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::RegisterEngineTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const std::vector<mobile::MessageMethod>& methods = mobile::MessageMethods();
  engine::World world({.dataFolder = fuzz::EmptyFolder(), .startDate = base::DateTime(2026, 3, 4, 12)});
  mobile::RegisterMobileTypes();
  // Pictures that answers name would be fetched; the fuzzer stays off the network.
  mobile::SdkSettingsAsset& settings = mobile::SdkSettingsAsset::Instance();
  settings.AutoLoadPictureA = false;
  settings.AutoLoadPictureB = false;
  settings.AutoLoadRecordPictures = false;
  for (const Message& message : Messages(fuzz::AsText(data, size), methods.size())) {
    const mobile::MessageMethod& row = methods[message.method];
    row.object().SendMessage(row.method, message.absent ? base::Value() : base::Value(message.text));
  }
  world.RunFrame();
  world.RunFrame();
  return 0;
}
