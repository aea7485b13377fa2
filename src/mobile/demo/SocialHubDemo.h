#pragma once

#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "engine/scene/Behaviour.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkEventHubH.h"

namespace mobile {

/// The demo of the social hub: it opens and closes the connection as the connection demo does, and its
/// buttons send the hub's requests with fixed arguments.
class SocialHubDemo : public engine::Behaviour {
 public:
  static constexpr std::string_view kFailureTitle = "Request failed";
  static constexpr std::string_view kFailurePrefix = "The hub answered ";
  static constexpr int32_t kFirstRequestNumber = 1;
  static constexpr int32_t kSecondRequestNumber = 4;

  static void Describe(base::TypeBuilder<SocialHubDemo>& type);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ToggleConnection();
  void RequestAll();
  void RequestPlain();
  void RequestTriple();
  void RequestByNumber();
  void RequestByList();
  void ListenOther();
  /// Nothing: the scene's spare buttons call them.
  void IdleA() {}
  void IdleB() {}

  base::Ref<engine::GameObject> connectionText;
  base::Ref<engine::Component> connectionButton;
  std::vector<base::Ref<DemoObject>> connectionButtons;

 private:
  void OnOpened();
  void OnClosed();
  void OnStartResult(const SdkStateResult& result);
  void OnRecordB(const SdkHubHRecordResultB& result);
  void OnPair(const SdkIntPair&) {}
  void OnRecordC(const SdkHubHRecordResultC&) {}
};

}  // namespace mobile
