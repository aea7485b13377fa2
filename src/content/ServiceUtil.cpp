/*
 * Small helpers around the engine: a two-frame wait, the data folder, version texts, one number
 * kept in the world state, and the mark on the names of copies.
 */
#include "content/ServiceUtil.h"

#include <utility>

#include "base/Text.h"
#include "content/VersionManager.h"
#include "core/root/GameRoot.h"
#include "engine/application/Application.h"
#include "util/files/PersistentFiles.h"
#include "util/routines/CoroutineRunner.h"

namespace game {
namespace {

constexpr int kSendingPlatformCode = 1001;

struct ReceivedValue {
  int value = 0;
};

}  // namespace

Routine ServiceUtil::WaitTwoFrames() {
  co_await NextFrame();
  co_await NextFrame();
}

Coroutine ServiceUtil::RunTwoFrameWait(Callback<> onDone) {
  return CoroutineRunner::Run(WaitTwoFrames(), std::move(onDone));
}

// The result is empty only when the engine names no folder and `PersistentFiles` has none to offer
// either.
std::optional<std::filesystem::path> ServiceUtil::GetPersistentDataPath() {
  if (std::filesystem::path folder = Application::PersistentDataPath(); !folder.empty()) return folder;
  Debug::LogError("The game has no data folder");
  return PersistentFiles::PrimaryFolder();
}

std::string AppInfo::GetVersion() { return Application::GetVersion(); }
std::string AppInfo::GetStoredVersion() { return VersionManager::GetStoredVersionText(); }
void AppInfo::SetStoredVersion(std::string_view version) { VersionManager::StoreVersionText(version); }

int ReceivedValueSlot::GetValue() { return WorldState<ReceivedValue>().value; }
void ReceivedValueSlot::SetValue(int value) { WorldState<ReceivedValue>().value = value; }

// The value is stored whatever the answer is.
bool ReceivedValueSlot::SetAndTest(int value) {
  SetValue(value);
  return GameRoot::IsSettingsValueB(kSendingPlatformCode);
}

// Adds the mark without looking for one: `Tree(Clone)` becomes `Tree(Clone)(Clone)`. `Contains` is
// also true for a mark in the middle of a name.
std::string NameSuffixHelper::Append(std::string_view text) { return std::string(text) + kSuffix; }
std::string NameSuffixHelper::Strip(std::string_view text) { return Replace(text, kSuffix, ""); }
bool NameSuffixHelper::Contains(std::string_view text) { return ContainsText(text, kSuffix); }

}  // namespace game
