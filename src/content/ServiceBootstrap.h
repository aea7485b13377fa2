#pragma once

#include <exception>
#include <optional>
#include <string>

#include "core/Game.h"
#include "util/Singletons.h"

namespace game {

/// The first thing that runs: asking for its `Instance` puts the game-wide services under one object and
/// prepares the content. Poll `IsFlagSet` to learn when content can be loaded.
class ServiceBootstrap : public MonoSingleton<ServiceBootstrap> {
 public:
  static void Describe(TypeBuilder<ServiceBootstrap>& type);

  /// Starts up, unless that is under way or over, and tells `onDone` whether it went without an error.
  static void Initialize(Callback<bool> onDone = {});
  /// Starts up, whatever has happened before.
  void InitializeWithCallback(Callback<bool> onDone);
  /// Builds the services.
  void Create();
  /// Also loads the content registry.
  void CreateAndSetUp();

  /// True once the start-up is over, successful or not.
  static bool IsInitialised();
  /// The same, and the content is not being reloaded.
  static bool IsFlagSet();
  bool Succeeded() const { return succeeded; }
  /// The message of the last error of the start-up.
  const std::optional<std::string>& ErrorText() const { return errorText; }
  const Ref<GameObject>& ServicesObject() const { return servicesObject; }

  /// Records an error, which fails the start-up.
  void OnSetUpError(const std::exception& error);

  /// Adds the service that needs the tables.
  void AttachLateService();
  /// The same, and goes on to the main scene.
  void FinishStartUp();

  /// While it is set, `Initialize` starts nothing.
  bool startUpDisabled = false;

 protected:
  void Awake() override;

 private:
  void Attach(Component& service);
  Routine StartUpRoutine();
  void OnStartUpDone();

  bool succeeded = false;
  std::optional<std::string> errorText;
  Ref<GameObject> servicesObject;
  Coroutine startUp;
  Event<bool> startUpDone;
};

}  // namespace game
