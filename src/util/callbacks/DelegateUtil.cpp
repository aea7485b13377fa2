#include "util/callbacks/DelegateUtil.h"

#include "util/diagnostics/Logger.h"

namespace util {

void HandlerInvoker::InvokeEach(const Event<>& handlers) {
  handlers.ForEach([](const Callback<>& handler) { Logger::Guarded(handler); });
}

}  // namespace util
