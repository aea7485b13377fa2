/*
 * Turns the engine's low-memory event into a release of unused content, and offers the same
 * release to callers directly. The subscription follows the component's enabled state, so turning
 * the watcher off stops the automatic release, while the static calls go on working without it.
 */
#include "content/LowMemoryWatcher.h"

#include "base/Describe.h"
#include "core/assets/AssetLoader.h"
#include "core/root/GameRoot.h"
#include "engine/application/Application.h"
#include "util/diagnostics/MemoryUtil.h"

namespace game {

void LowMemoryWatcher::Describe(TypeBuilder<LowMemoryWatcher>& type) { type.Base<SingletonBehaviour>(); }

void LowMemoryWatcher::Awake() {
  MonoSingleton::Awake();
  NameObject();
}

void LowMemoryWatcher::OnDestroy() {
  MonoSingleton::OnDestroy();
  Unsubscribe();
}

void LowMemoryWatcher::NameObject() { SetName("LowMemoryWatcher"); }

void LowMemoryWatcher::Subscribe() { Application::LowMemory() += {this, &LowMemoryWatcher::OnLowMemory}; }

void LowMemoryWatcher::Unsubscribe() { Application::LowMemory() -= {this, &LowMemoryWatcher::OnLowMemory}; }

void LowMemoryWatcher::OnLowMemory() { ReleaseWithReason("the system is short of memory"); }

void LowMemoryWatcher::ReleaseWithReason(std::string_view reason) {
  Debug::LogWarning(fmt::format("Releasing unused content: {}", reason));
  ReleaseUnused();
}

void LowMemoryWatcher::ReleaseUnused() { MemoryUtil::ReleaseUnused(); }

void LowMemoryWatcher::ReleaseIf(bool condition) {
  if (condition) ReleaseUnused();
}

// Without an asset loader on the game root nothing is released, and the answer does not tell that
// case from the other.
bool LowMemoryWatcher::ReleaseLoaderCache() {
  if (const Ref<AssetLoader> loader = GameRoot::Instance().GetAssetLoader()) loader->ReleaseUnused();
  return false;
}

}  // namespace game
