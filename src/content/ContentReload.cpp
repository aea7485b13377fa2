/*
 * Replaces the running content in three loads that follow one another. `StartReload` switches the
 * base address, then waits for the content list, whose versions go to the `AssetBundleManager`;
 * for the manifest, whose arrival unloads the old content; and for the second registry. Each load
 * goes through `LoadForReload`, which holds the task while a step uses it and turns the step's
 * exceptions into calls of `onError`, so a failed step does not stop the sequence.
 */
#include <utility>

#include "base/Describe.h"
#include "content/ContentConfigManager.h"
#include "content/ContentRegistry.h"
#include "content/ContentTaskManager.h"
#include "content/ContentTasks.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/AssetPath.h"
#include "engine/assets/AssetBundle.h"

namespace game {
namespace {

// Smaller is served first, so these loads go ahead of those at the default priority of 2.
constexpr int kReloadPriority = 0;

struct ReloadDescriptors {
  static ContentDescriptor InPlatformFolder(const std::string& file) {
    return ContentDescriptor::ForLocalFile(AssetBundlePaths::GetPlatformFolder(), file, TypeOf<Object>(),
                                           kReloadPriority);
  }

  ContentDescriptor contentList = InPlatformFolder(AssetPath::ContentListFile);
  ContentDescriptor manifestBundle = InPlatformFolder(AssetBundlePaths::ManifestBundleName());
};

/// Throws for a load that has failed.
const Bytes& BytesOf(const Shared<ContentTask>& task, const ContentDescriptor& descriptor) {
  // Checked first, so that a failed load reports its own error and not the one about writing.
  if (!task->GetError().empty()) throw IoError(task->GetError());
  const Shared<LocalFileTask> file = task.As<LocalFileTask>();
  if (!file) throw IoError(descriptor.GetLocalPath() + " could not be written");
  return file->GetBytes();
}

void InstallManifest(const Shared<ContentTask>& task) {
  AssetBundleManager& bundles = AssetBundleManager::Current();
  // Runs before `BytesOf` looks at the task, so the old content is gone even when this load has
  // failed.
  ContentTaskManager::Instance()->UnloadAll();
  bundles.UnloadAll();

  const ContentDescriptor& descriptor = ContentConfigManager::GetManifestBundleDescriptor();
  const std::string& file = descriptor.GetLocalPath();
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(BytesOf(task, descriptor), file);
  if (!bundle) throw FormatError(file + " is no bundle");
  const auto manifest = bundle->LoadAsset<AssetBundleManifest>(AssetPath::BundleManifestAsset);
  // With `false` the objects loaded from the bundle stay alive, and the manifest is one of them.
  // Unloading before the check below means that a bundle without a manifest is not left open when
  // it throws.
  bundle->Unload(/*unloadAllLoadedObjects=*/false);
  if (!manifest) throw FormatError(file + " holds no manifest");
  bundles.SetManifest(manifest);
}

Routine Follow(Shared<LoadRequest> request, Callback<float> onProgress) {
  // Tests before it reports, so a null or finished request ends at once without a call to
  // `onProgress`.
  while (request && !request->IsDone()) {
    onProgress(request->loadProgress);
    co_await NextFrame();
  }
}

}  // namespace

const ContentDescriptor& ContentConfigManager::GetContentListDescriptor() {
  return WorldState<ReloadDescriptors>().contentList;
}

const ContentDescriptor& ContentConfigManager::GetManifestBundleDescriptor() {
  return WorldState<ReloadDescriptors>().manifestBundle;
}

Routine ContentConfigManager::StartReload(ErrorCallback onError, Callback<float> onProgress) {
  ready = false;
  AssetBundleManager::Current().SetBaseUrl(AssetBundleManager::GetContentPlatformFolder());
  co_await Follow(LoadContentList(onError), onProgress);
  co_await Follow(LoadBundleManifest(onError), onProgress);
  co_await Follow(LoadSecondaryRegistry(onError), onProgress);
  // Reached after a failed step too, since its exception went to `onError` and not through this
  // coroutine.
  ready = true;
}

Shared<LoadRequest> ContentConfigManager::LoadForReload(const ContentDescriptor& descriptor, TaskCallback use,
                                                        ErrorCallback onError) {
  const auto onLoaded = ValuesOnly([use, onError](const Shared<ContentTask>& task) {
    // Holds the task while `use` works on it. The release stands after the catch, so that a step
    // that throws gives up its hold as well.
    ContentHandle hold;
    hold.Attach(task);
    try {
      use(task);
    } catch (const std::exception& failure) {
      onError(failure);
    }
    hold.Release();
  });
  return ContentTaskManager::Instance()->Request(descriptor, onLoaded, RequestTag::ContentConfig);
}

Shared<LoadRequest> ContentConfigManager::LoadContentList(ErrorCallback onError) {
  const auto apply = [this](const Shared<ContentTask>& task) {
    ApplyContentList(BytesOf(task, GetContentListDescriptor()));
  };
  return LoadForReload(GetContentListDescriptor(), {this, apply}, std::move(onError));
}

void ContentConfigManager::ApplyContentList(std::string_view json) {
  // `Parse` throws before the assignment, so a broken list leaves the last one and both version
  // maps untouched.
  contentList = ContentListStore::Parse(json);
  AssetBundleManager& bundles = AssetBundleManager::Current();
  bundles.remoteVersions = contentList->GetChecksumMap();
  bundles.versionTable = contentList->GetRevisionMap();
}

Shared<LoadRequest> ContentConfigManager::LoadBundleManifest(ErrorCallback onError) {
  return LoadForReload(GetManifestBundleDescriptor(), InstallManifest, std::move(onError));
}

Shared<LoadRequest> ContentConfigManager::LoadSecondaryRegistry(ErrorCallback onError) {
  const auto descriptor =
      ContentDescriptor::ForBundle(ToLower(AssetPath::ContentRegistryBundle), AssetPath::ContentRegistry,
                                   TypeOf<ContentRegistry>(), kReloadPriority);
  return LoadForReload(descriptor, {this, &ContentConfigManager::TakeSecondaryRegistry}, std::move(onError));
}

void ContentConfigManager::TakeSecondaryRegistry(const Shared<ContentTask>& task) {
  secondaryRegistry = task->Asset().As<ContentRegistry>();
  // The look-up maps are not among the registry's described fields, so names are found only after
  // this. An asset of another class has left the member null.
  if (secondaryRegistry) secondaryRegistry->Rebuild();
}

}  // namespace game
