#pragma once

#include <string>
#include <utility>

#include "content/ContentTask.h"

namespace game {

/// An asset out of a bundle, which it keeps open until it is unloaded.
class BundleContentTask : public ContentTask {
 public:
  BundleContentTask(std::string bundleName, std::string assetName, bool unloadBundleAfterLoad)
      : bundleName(std::move(bundleName)),
        assetName(std::move(assetName)),
        unloadBundleAfterLoad(unloadBundleAfterLoad) {}

  /// Tries a second time when the bundle fails.
  Routine LoadRoutine(Shared<LoadRequest> request) override;
  /// Always fails: a bundle takes frames to open.
  void LoadNow(const ContentDescriptor& descriptor) override;
  void Unload() override;

  const std::string bundleName;
  const std::string assetName;
  /// Lets go of the bundle as soon as the asset is out.
  const bool unloadBundleAfterLoad;

 private:
  void ReleaseBundle();

  bool holdsBundle = false;
};

}  // namespace game
