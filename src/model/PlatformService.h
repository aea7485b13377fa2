#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "model/Platforms.h"
#include "util/Singletons.h"

namespace game {

/// The game's way to the platform that it runs on.
class PlatformService : public MonoSingleton<PlatformService> {
 public:
  static void Describe(TypeBuilder<PlatformService>& type);

  std::unique_ptr<IPlatformService> impl = std::make_unique<StorePlatform>();
  int state = 0;
  Value lastUser;  ///< From the last successful `OnUserResult`.

  /// The lasting object that runs the storefront's client.
  static GameObject& CreateAuxiliaryObject();
  void StartImplementation() { impl->Start(); }
  /// Closes the save, then quits the platform.
  void OnQuit();

  /// The sign-in is answered inside this call; see `LoginManager::afterLoginAnswer`.
  void Login() { impl->Login(); }
  void AfterLogin() { impl->AfterLogin(); }
  std::string GetAccountKey() const { return impl->GetAccountKey(); }
  void OnUserResult(Value user, bool succeeded, std::string_view message);

  /// `GameSettingsAsset::platformCode`.
  static int GetBuildValue();
  /// The code of a sign-in provider; 0 for an unknown name.
  static int GetPlatformCode(std::string_view name);
  /// Signing out, with or without a return to the title: no platform here can. Throws `StateError`.
  static void Unsupported(bool returnToTitle);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
