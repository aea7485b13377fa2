#pragma once

#include <string>
#include <string_view>

#include "core/Game.h"

namespace game {

class NativeSdkEventHub;
class SdkCallbackHandler;

/// The helper panels' bridges tab: the native SDK bridge and its hub, the SDK test bench, the permission
/// helper, both native bridge receivers and the rating prompt. Native answers reach them as the phone sends
/// them; each label shows what the last one did.
class BridgesPage : public Behaviour {
 public:
  static void Describe(TypeBuilder<BridgesPage>& type);

  Ref<NativeSdkEventHub> hub;
  Ref<SdkCallbackHandler> bench;

 private:
  void Start() override;
  void OnDestroy() override;

  template <class T>
  T& Part(std::string_view name) const;
  void Show(std::string_view label, std::string text) const;

  void StartSdk();
  void PostItem();
  void ShowPermission();
  void StartPrompt();
  void ShowBridge(std::string text) const;
};

}  // namespace game
