#pragma once

#include <string>
#include <vector>

#include "engine/application/Application.h"
#include "engine/scene/GameObject.h"
#include "mobile/MobileTypes.h"
#include "support/NativeRecorder.h"
#include "support/WorldTest.h"

namespace mobile {

/// A world with the mobile types, a recorder in place of the phone, and the lines that were logged.
class HubsTest : public WorldTest {
 protected:
  HubsTest() {
    RegisterMobileTypes();
    recorder = NativeRecorder::Install();
    engine::Application::LogMessageReceived() +=
        base::ValuesOnly([this](const std::string& message, const std::string&, engine::LogType type) {
          (type == engine::LogType::Warning ? warnings : lines).push_back(message);
        });
  }

  /// Delivers the text to the method of the receiver's object, as the phone does.
  template <class T>
  static void Send(T& receiver, std::string_view method, const base::Value& text) {
    receiver.GetGameObject().SendMessage(method, text);
  }

  /// "method args" of every recorded call, in order.
  std::vector<std::string> CallList() const {
    std::vector<std::string> list;
    for (const NativeCall& call : recorder->Calls()) {
      list.push_back(call.method + " " + DescribeNativeArguments(call.arguments));
    }
    return list;
  }

  base::Shared<NativeRecorder> recorder;
  std::vector<std::string> lines;
  std::vector<std::string> warnings;
};

}  // namespace mobile
