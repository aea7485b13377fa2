#pragma once

#include <string_view>

#include "mobile/native/NativeArgument.h"

namespace mobile {

/// The one way from the script side to the phone's native half.
namespace NativeBridge {

/// Calls the static method of the named native class through the installed `engine::JavaRuntime`. Without
/// one, which is always so on the desktop, the call is dropped: no answer follows and nothing is logged.
void CallStatic(std::string_view nativeClass, std::string_view method, const NativeArguments& arguments);

}  // namespace NativeBridge
}  // namespace mobile
