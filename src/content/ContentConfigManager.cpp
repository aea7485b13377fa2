/*
 * Finds content by name in one or two registries and loads it from an asset bundle or from the
 * built-in resources. Init loads the primary registry, and StartPrepare fetches the bundle
 * manifest and versions; both use the shared ready flag. LoadContent chooses the source and passes
 * a descriptor to LoadDescriptor, which answers from a loaded task or requests a new one. Either
 * way the result goes through DeliverAndRelease, which queues the release of the load and calls
 * the callback.
 */
#include "content/ContentConfigManager.h"

#include <utility>

#include "base/Describe.h"
#include "base/Format.h"
#include "content/ContentRegistry.h"
#include "content/ContentTaskManager.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/BundleOperations.h"
#include "core/AssetPath.h"
#include "core/LogChannels.h"
#include "core/PrefKey.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {

engine::Logger& Channel() { return LogChannels::ContentConfig(); }

// The member pointer selects which table to search, so one lookup serves both bundles and
// resources. The result points into the registry and must not be kept beyond a change to that
// table. A null registry counts as not found.
const ContentEntry* FindIn(const Ref<ContentRegistry>& registry,
                           ContentRegistry::EntryMap ContentRegistry::* map, const std::string& name) {
  if (!registry) return nullptr;
  const ContentRegistry::EntryMap& entries = (*registry).*map;
  const auto found = entries.find(name);
  return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

void ContentConfigManager::Describe(TypeBuilder<ContentConfigManager>& type) {
  type.Base<SingletonBehaviour>();
}

void ContentConfigManager::Init() {
  LoadPrimaryRegistry(AssetPath::ContentRegistry);
  ready = true;
}

void ContentConfigManager::LoadPrimaryRegistry(std::string_view resourcePath) {
  primaryRegistry = Resources::Load<ContentRegistry>(resourcePath);
  // Throwing here keeps Init from reaching the line that sets ready.
  if (!primaryRegistry) throw IoError(fmt::format("The resources have no content registry {}", resourcePath));
  primaryRegistry->Rebuild();
}

bool ContentConfigManager::IsReady() { return HasInstance() && Instance()->ready; }

// A coroutine that holds ready at false while it waits. The base URL is set before Initialize
// starts the manifest load.
Routine ContentConfigManager::StartPrepare(ErrorCallback onError) {
  ready = false;
  AssetBundleManager& bundles = AssetBundleManager::Current();
  bundles.SetBaseUrl(AssetBundleManager::GetStreamingBundleRoot());

  const Shared<ManifestLoadOperation> load = bundles.Initialize();
  co_await load;
  const Ref<AssetBundleManifest> manifest = load->GetAsset<AssetBundleManifest>();
  co_await bundles.LoadStreamingVersions(onError);

  // Set on failure too, so ready means that preparation has ended, not that a manifest was loaded.
  // Failure is reported through onError.
  ready = true;
  if (!load->GetError().empty() || !manifest) {
    onError(IoError(fmt::format("The bundle manifest {} could not be loaded: {} (manifest: {})",
                                bundles.GetBundleUrl(AssetBundlePaths::ManifestBundleName()),
                                load->GetError(), manifest ? manifest->ToString() : "none")));
  }
}

// The secondary registry is asked first, so its entry wins when both know the name.
const ContentEntry* ContentConfigManager::TryGetEntry(const std::string& name) const {
  for (const Ref<ContentRegistry>& registry : {secondaryRegistry, primaryRegistry}) {
    if (const ContentEntry* entry = registry ? registry->TryGet(name) : nullptr) return entry;
  }
  return nullptr;
}

Shared<LoadRequest> ContentConfigManager::LoadContent(const std::string& name, TaskCallback callback,
                                                      int priority, const Type* requestedType) {
  // After a reload the bundles are the new registry's; the resources are still the built-in ones.
  const ContentEntry* inBundles =
      FindIn(secondaryRegistry ? secondaryRegistry : primaryRegistry, &ContentRegistry::bundleEntries, name);
  const ContentEntry* inResources = FindIn(primaryRegistry, &ContentRegistry::resourceEntries, name);
  if (!inBundles && !inResources) {
    Channel().LogFormat(LogType::Error, "There is no content named {}", name);
    // An unknown name still gets its callback, with an empty task and before this method returns.
    callback(ContentTask::Empty());
    return LoadRequest::None();
  }

  const bool bundled = inBundles && AssetBundleManager::Current().IsBundleListed(name, inBundles->bundleName);
  // A listed bundle wins, then a resource. The bundle entry is also used when there is no
  // resource; after the early return above, it must exist in that case.
  const ContentEntry& entry = bundled || !inResources ? *inBundles : *inResources;
  const ContentKind kind = bundled       ? ContentKind::BundleAsset
                           : inResources ? ContentKind::Resource
                                         : ContentKind::Unresolved;
  if (kind == ContentKind::Unresolved) {
    Channel().LogFormat(LogType::Error, "{} is no resource, and the manifest lists no bundle {}", entry.path,
                        entry.bundleName);
  }
  Channel().LogFormat(LogType::Log, "{}: {}", Value(kind).ToString(), entry.path);

  ContentDescriptor descriptor = entry.ToDescriptor(kind);
  if (requestedType) descriptor.type = requestedType;
  descriptor.priority = priority;
  return LoadDescriptor(descriptor, std::move(callback));
}

Shared<LoadRequest> ContentConfigManager::LoadDescriptor(const ContentDescriptor& descriptor,
                                                         TaskCallback callback) {
  const Ref<ContentTaskManager> tasks = ContentTaskManager::Instance();
  // For a task already loaded, the callback runs before this method returns and the caller gets
  // the None request.
  if (const Shared<ContentTask> task = tasks->TryGetLoadedTask(descriptor)) {
    DeliverAndRelease(task, callback);
    return LoadRequest::None();
  }

  // The callback is captured by copy because the task may finish after this method has returned.
  // An error is logged, yet the callback still receives the task and has to check it.
  const auto deliver = ValuesOnly([callback](const Shared<ContentTask>& task) {
    if (!task->GetError().empty()) Channel().LogError({}, task->GetError());
    DeliverAndRelease(task, callback);
  });
  return tasks->Request(descriptor, deliver, RequestTag::ContentConfig);
}

void ContentConfigManager::DeliverAndRelease(const Shared<ContentTask>& task, const TaskCallback& callback) {
  // Queued first, so that a callback that fails does not keep the load for ever.
  if (ContentTaskManager::HasInstance()) ContentTask::DeferReleaseLoad(task, RequestTag::ContentConfig);
  callback(task);
}

// With nothing stored the default of 1 makes the option on; a stored value other than 1 reads as
// off.
bool ContentConfigManager::GetStoredOption() { return PlayerPrefs::GetInt(PrefKey::ContentOption, 1) == 1; }

void ContentConfigManager::SetStoredOption(bool on) {
  PlayerPrefs::SetInt(PrefKey::ContentOption, on ? 1 : 0);
}

}  // namespace game
