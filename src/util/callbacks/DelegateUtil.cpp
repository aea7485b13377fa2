/*
 * Passes handler failures to the logger, guarding handlers one by one so that a throw ends only
 * its own call.
 */
#include "util/callbacks/DelegateUtil.h"

#include "util/diagnostics/Logger.h"

namespace util {

void DelegateUtil::ReportHandlerFailure(const std::exception& failure) { Logger::Exception(failure); }

void HandlerInvoker::InvokeEach(const Event<>& handlers) {
  handlers.ForEach([](const Callback<>& handler) { Logger::Guarded(handler); });
}

}  // namespace util
