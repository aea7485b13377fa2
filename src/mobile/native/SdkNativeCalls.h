#pragma once

#include <cstdint>

// The facade's native calls that no call class of its own carries; they go to the first native class, each
// under its own name.
namespace mobile::SdkNativeCalls {

/// 0 when a hub's pair matched, 1 when not.
void PairMatchReport(int32_t matched);
/// The text receiver's call; no arguments.
void ReceiverCall();
/// Tells the native side that hub C's watcher stops a ready service; no arguments.
void HubCNotify();

}  // namespace mobile::SdkNativeCalls
