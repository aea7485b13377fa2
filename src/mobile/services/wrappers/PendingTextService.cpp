/*
 * Keeps the one text-result callback in world state instead of in the singleton object, so the
 * static getter needs no instance; a second set replaces the first callback, and the returned
 * reference then shows the new one.
 */
#include "mobile/services/wrappers/PendingTextService.h"

#include "engine/scene/WorldState.h"

namespace mobile {
namespace {

struct PendingTextStatics {
  ServiceWrapperC6::ResultCallback resultCallback;
};

PendingTextStatics& Statics() { return engine::WorldState<PendingTextStatics>(); }

}  // namespace

void ServiceWrapperC6::Describe(base::TypeBuilder<ServiceWrapperC6>& type) {
  type.Base<util::SingletonBehaviour>();
}

void ServiceWrapperC6::SetResultCallback(ResultCallback callback) {
  Statics().resultCallback = std::move(callback);
}

const ServiceWrapperC6::ResultCallback& ServiceWrapperC6::GetResultCallback() {
  return Statics().resultCallback;
}

}  // namespace mobile
