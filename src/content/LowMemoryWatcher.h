#pragma once

#include <string_view>

#include "core/Game.h"
#include "util/Singletons.h"

namespace game {

/// Lets go of the content that nobody uses: when the system runs short of memory, and when it is asked to.
class LowMemoryWatcher : public MonoSingleton<LowMemoryWatcher> {
 public:
  static void Describe(TypeBuilder<LowMemoryWatcher>& type);

  static void ReleaseUnused();
  static void ReleaseIf(bool condition);
  /// With a warning that gives the reason.
  static void ReleaseWithReason(std::string_view reason);
  /// Only schedules the release of what the asset loader holds for nobody, so it always answers false.
  static bool ReleaseLoaderCache();

 protected:
  void Awake() override;
  void OnEnable() override { Subscribe(); }
  void OnDisable() override { Unsubscribe(); }
  void OnDestroy() override;

 private:
  void NameObject();
  void Subscribe();
  void Unsubscribe();
  void OnLowMemory();
};

}  // namespace game
