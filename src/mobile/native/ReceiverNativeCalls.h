#pragma once

#include <cstdint>

#include "mobile/native/NativeArgument.h"

// The calls of the small native receivers that carry no call class of their own: each goes to the native
// class its receiver talks to, under a method name of its own.
namespace mobile {

/// The native message hub's own calls; the rest of its operations share their methods with the utility and
/// dialog call classes.
namespace MessageHubNativeCalls {
/// Native class 1: the hub's first two configuration texts.
void Configure(NativeText keyA, NativeText keyB);
void RequestA1(NativeText text);
void RequestA2(NativeText text);
/// Native class 2: a name and its joined pair text.
void SendPairs(NativeText name, NativeText pairs);
}  // namespace MessageHubNativeCalls

/// The social client's one request, on a native class of its own.
namespace SocialNativeCalls {
void RequestSocial();
}  // namespace SocialNativeCalls

/// Native class 12: the state query's request with one value.
namespace StateQueryNativeCalls {
void Request(int32_t value);
}  // namespace StateQueryNativeCalls

/// The permission hub's request: the permissions' full names, joined.
namespace PermissionNativeCalls {
void Request(NativeText joinedNames);
}  // namespace PermissionNativeCalls

/// The flag hub's and the query hub's requests, each without arguments.
namespace SmallHubNativeCalls {
void FlagRequest();
void QueryRequest();
}  // namespace SmallHubNativeCalls

namespace SdkNativeCalls {
/// A call of the named native method of the first native class, with the number as decimal text.
void CallWithStringInt2(NativeText method, int32_t number);
}  // namespace SdkNativeCalls

}  // namespace mobile
