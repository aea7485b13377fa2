#pragma once

#include <memory>

#include "base/Errors.h"
#include "util/Util.h"

namespace util {

/// What an `InterfaceHost` drives: it is attached, told when its first frame has ended, and released.
class HostedHandler {
 public:
  virtual ~HostedHandler() = default;
  virtual void Attach(Behaviour& host) = 0;
  virtual void Ready() = 0;
  virtual void Release() = 0;
};

/// A behaviour that makes one handler and drives it through `HostedHandler`.
template <std::derived_from<HostedHandler> T>
class InterfaceHost : public Behaviour {
 public:
  void CreateHandler() {
    handler = std::make_unique<T>();
    handler->Attach(*this);
  }
  /// Throws `NullError` when there is no handler.
  void ReleaseHandler() { Handler().Release(); }
  /// Tells the handler at the end of this frame. The game always plays, so this always schedules.
  void ScheduleReady() { StartCoroutine(ReadyRoutine()); }
  Routine ReadyRoutine() {
    co_await WaitForEndOfFrame();
    Handler().Ready();
  }

  T* GetHandler() const { return handler.get(); }

 private:
  T& Handler() const {
    if (!handler) throw NullError("The host has no handler");
    return *handler;
  }

  std::unique_ptr<T> handler;
};

}  // namespace util
