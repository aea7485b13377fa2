#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "content/ContentListStore.h"
#include "content/LoadRequest.h"
#include "util/Singletons.h"

namespace game {

struct ContentEntry;
class ContentRegistry;

using ErrorCallback = Callback<const std::exception&>;

/// Turns a content name into a load, from a bundle or from the resources as the registry says.
///
/// A callback is only lent its task, until the next frame. To keep the content, add an owner or a load.
class ContentConfigManager : public MonoSingleton<ContentConfigManager> {
 public:
  static void Describe(TypeBuilder<ContentConfigManager>& type);

  /// Loads the built-in registry. These two throw `IoError` when it is missing.
  void Init();
  void LoadPrimaryRegistry(std::string_view resourcePath);
  /// False before `Init`, and while the content is being prepared or reloaded.
  static bool IsReady();
  /// True until a reload has brought a second registry.
  bool IsPrimaryOnly() const { return primaryRegistry && !secondaryRegistry; }

  /// Whether the name is known, loaded or not.
  bool TryGetLoaded(const std::string& name) const { return TryGetEntry(name) != nullptr; }
  /// Null for an unknown name.
  const ContentEntry* TryGetEntry(const std::string& name) const;

  /// Calls back inside this call when the content is loaded already, and, with `ContentTask::Empty`, when the
  /// name is unknown. Without `requestedType` the asset comes as the class that the registry names.
  Shared<LoadRequest> LoadContent(const std::string& name, TaskCallback callback,
                                  int priority = ContentDescriptor::kDefaultPriority,
                                  const Type* requestedType = nullptr);
  Shared<LoadRequest> LoadDescriptor(const ContentDescriptor& descriptor, TaskCallback callback);
  /// Calls back, then queues the release of the load that the task was lent with.
  static void DeliverAndRelease(const Shared<ContentTask>& task, const TaskCallback& callback);

  /// Opens the manifest of the shipped bundles and reads their versions. It ends ready even after an error.
  Routine StartPrepare(ErrorCallback onError);

  // Reloading

  /// Unloads everything, and takes the content list, the manifest and a second registry from the
  /// `VersionManager`'s base address. `onProgress` hears of each of the three from 0 to 1.
  Routine StartReload(ErrorCallback onError, Callback<float> onProgress);
  Shared<LoadRequest> LoadContentList(ErrorCallback onError);
  Shared<LoadRequest> LoadBundleManifest(ErrorCallback onError);
  Shared<LoadRequest> LoadSecondaryRegistry(ErrorCallback onError);
  /// Makes the list's versions the current ones. Throws `FormatError`.
  void ApplyContentList(std::string_view json);
  /// The list that was applied last.
  const std::optional<ContentListStore>& ContentList() const { return contentList; }

  static const ContentDescriptor& GetContentListDescriptor();
  static const ContentDescriptor& GetManifestBundleDescriptor();

  /// A preference that is on until it is switched off.
  static bool GetStoredOption();
  static void SetStoredOption(bool on);

 private:
  /// Requests the content and hands it to `use`; whatever that throws goes to `onError`.
  Shared<LoadRequest> LoadForReload(const ContentDescriptor& descriptor, TaskCallback use,
                                    ErrorCallback onError);
  void TakeSecondaryRegistry(const Shared<ContentTask>& task);

  bool ready = false;
  Ref<ContentRegistry> primaryRegistry;
  Ref<ContentRegistry> secondaryRegistry;
  std::optional<ContentListStore> contentList;
};

}  // namespace game
