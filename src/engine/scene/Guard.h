#pragma once

#include "base/Ref.h"

namespace engine {

/// Logs the exception being handled, with the path and class of the object whose code threw it.
void ReportFailure(const base::Tracked* culprit);

/// Runs game code on the engine's behalf: a failure is logged, and the frame goes on.
template <class Work>
void Guard(const base::Tracked& culprit, Work&& work) {
  try {
    work();
  } catch (...) {
    ReportFailure(&culprit);
  }
}

/// Raises an event so that a failing callback does not keep the later ones from running.
template <class AnyEvent, class... Args>
void RaiseGuarded(const AnyEvent& event, Args&&... args) {
  event.ForEach([&](const auto& handler) {
    try {
      handler(args...);
    } catch (...) {
      ReportFailure(handler.GetOwner().Target());
    }
  });
}

}  // namespace engine
