#pragma once

#include <string>
#include <utility>

#include "base/Text.h"
#include "content/ContentTask.h"

// The tasks of content that lies in no bundle. For the rest see bundles/BundleContentTask.h.
namespace game {

/// Has nothing to load. The class of `ContentTask::Empty`.
class EmptyContentTask : public ContentTask {
 public:
  Routine LoadRoutine(Shared<LoadRequest> request) override;
  void LoadNow(const ContentDescriptor&) override {}
};

/// Names a file, and leaves it to whoever asked.
class FileContentTask : public ContentTask {
 public:
  explicit FileContentTask(std::string source) : source(std::move(source)) {}

  Routine LoadRoutine(Shared<LoadRequest> request) override;
  void LoadNow(const ContentDescriptor&) override {}

  const std::string source;
};

/// One of the resources.
class ResourceTask : public ContentTask {
 public:
  explicit ResourceTask(std::string path) : path(std::move(path)) {}

  Routine LoadRoutine(Shared<LoadRequest> request) override;
  void LoadNow(const ContentDescriptor& descriptor) override;

  const std::string path;

 private:
  void Take(const Ref<Object>& loaded);
};

/// The bytes of a local copy. It has no asset, so the task manager does not keep it.
class LocalFileTask : public ContentTask {
 public:
  explicit LocalFileTask(std::string file) : file(std::move(file)) {}

  Routine LoadRoutine(Shared<LoadRequest> request) override;
  void LoadNow(const ContentDescriptor& descriptor) override;
  void Unload() override;

  /// Empty after a failure.
  const Bytes& GetBytes() const { return bytes; }

  const std::string file;

 private:
  Bytes bytes;
};

}  // namespace game
