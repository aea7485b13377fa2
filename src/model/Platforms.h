#pragma once

#include <string>

#include "core/Game.h"

namespace game {

/// What the game needs of the place where it is sold.
class IPlatformService {
 public:
  virtual ~IPlatformService() = default;

  virtual void Start() {}
  virtual void Stop() {}
  virtual void Quit() {}
  virtual void Login() = 0;
  virtual void AfterLogin() {}
  virtual std::string GetAccountKey() const = 0;
  virtual int GetBuildValue() const = 0;
  virtual std::string GetPlatformName() const = 0;
  virtual bool IsInitialised() const { return false; }
  virtual void EnsureBridge() {}
};

/// Needs no store.
class LocalPlatform : public IPlatformService {
 public:
  void Login() override;
  std::string GetAccountKey() const override;
  int GetBuildValue() const override;
  std::string GetPlatformName() const override { return "Local"; }
  void EnsureBridge() override;
};

/// Over the storefront. The player signs in as on the local platform, whether or not its client runs.
class StorePlatform : public LocalPlatform {
 public:
  std::string GetPlatformName() const override { return "Store"; }
  bool IsInitialised() const override;
  void EnsureBridge() override {}
};

/// Runs the storefront's client for as long as it lives. Without a client the game goes on, and achievements
/// are not recorded.
class StoreClientBehaviour : public Behaviour {
 public:
  static void Describe(TypeBuilder<StoreClientBehaviour>& type);

  static bool IsInitialised();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Update() override;

  bool ownsClient = false;  ///< False for one that found the client running.
};

}  // namespace game
