/*
 * Switches behaviours on and off and schedules callbacks on them. The helpers keep no state of
 * their own: each works through the behaviour it is given, so a pending call is queried and
 * cancelled through the same host.
 */
#pragma once

#include "engine/math/Random.h"
#include "util/Util.h"

namespace util {

namespace BehaviourUtil {

inline void Enable(Behaviour& behaviour) { behaviour.SetEnabled(true); }
inline void Disable(Behaviour& behaviour) { behaviour.SetEnabled(false); }
inline void ToggleEnabled(Behaviour& behaviour) { behaviour.SetEnabled(!behaviour.Enabled()); }

}  // namespace BehaviourUtil

/// Delayed calls on a behaviour, in scaled seconds.
namespace InvokeUtil {

inline void InvokeAfter(Behaviour& host, const Callback<>& action, float delay) {
  host.Invoke(action, delay);
}

inline void InvokeRepeating(Behaviour& host, const Callback<>& action, float delay, float interval) {
  host.InvokeRepeating(action, delay, interval);
}

inline void InvokeAfterRandomDelay(Behaviour& host, const Callback<>& action, float min, float max) {
  // The random factor is spread over the range from min to max: with 2 and 5, a draw of 0.5 waits
  // 3.5 seconds.
  host.Invoke(action, Random::Value() * (max - min) + min);
}

inline void CancelInvoke(Behaviour& host, const Callback<>& action) { host.CancelInvoke(action); }
inline bool IsInvoking(const Behaviour& host, const Callback<>& action) { return host.IsInvoking(action); }

}  // namespace InvokeUtil
}  // namespace util
