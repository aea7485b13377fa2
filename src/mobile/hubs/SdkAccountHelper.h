#pragma once

#include "base/Describe.h"
#include "util/Singletons.h"

namespace mobile {

/// Tells the phone that the player leaves the account, then signs out through the service hub; only while
/// signed in.
class SdkAccountHelper : public util::PluginMonoSingleton<SdkAccountHelper> {
 public:
  static void Describe(base::TypeBuilder<SdkAccountHelper>& type);

  void NativeThenSignOut();
};

}  // namespace mobile
