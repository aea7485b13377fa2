/*
 * Loads content that lies in no bundle, either over several frames with `LoadRoutine` or inside
 * the call with `LoadNow`. Both ways end alike, with the result stored or an error set, which the
 * task manager reads afterwards. The empty task and the file task finish at once.
 */
#include "content/ContentTasks.h"

#include "base/Files.h"
#include "base/WorkItem.h"
#include "content/LoadRequest.h"
#include "engine/assets/Resources.h"

namespace game {

Routine EmptyContentTask::LoadRoutine(Shared<LoadRequest>) { co_return; }

Routine FileContentTask::LoadRoutine(Shared<LoadRequest>) { co_return; }

Routine ResourceTask::LoadRoutine(Shared<LoadRequest> request) {
  const Shared<ResourceRequest> load = Resources::LoadAsync(path, *request->descriptor.type);
  while (!load->IsDone()) {
    co_await NextFrame();
    request->loadProgress = load->Progress();
  }
  Take(load->asset);
}

void ResourceTask::LoadNow(const ContentDescriptor& descriptor) {
  Take(Resources::Load(path, *descriptor.type));
}

void ResourceTask::Take(const Ref<Object>& loaded) {
  asset = loaded;
  if (!asset) SetError("There is no resource " + path);
}

Routine LocalFileTask::LoadRoutine(Shared<LoadRequest> request) {
  // The path is copied into the work, which therefore does not depend on the request.
  const WorkItem<Bytes> read([path = request->descriptor.GetLocalPath()] { return ReadFile(path); });
  while (!read.IsDone()) co_await NextFrame();
  request->loadProgress = 1;
  try {
    bytes = read.Result();
  } catch (const IoError& failure) {
    SetError(failure.what());
  }
}

void LocalFileTask::LoadNow(const ContentDescriptor& descriptor) {
  try {
    bytes = ReadFile(descriptor.GetLocalPath());
  } catch (const IoError& failure) {
    SetError(failure.what());
  }
}

void LocalFileTask::Unload() {
  // The base comes first, so listeners to `unloaded` still find the bytes.
  ContentTask::Unload();
  bytes = {};
}

}  // namespace game
