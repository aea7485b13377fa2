#pragma once

#include "core/Game.h"
#include "util/Singletons.h"

namespace game {

/// The place among the start-up services for a platform's own set-up. The desktop needs none.
class PlatformSingletonA : public MonoSingleton<PlatformSingletonA> {
 protected:
  virtual void SetUp() {}

  void Awake() override {
    SetUp();
    MonoSingleton::Awake();
  }
};

}  // namespace game
