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

/// One native class of the phone's native half, by name: calling it calls one of the class's static methods
/// through `NativeBridge::CallStatic`. Each call class keeps one.
class NativeClass {
 public:
  constexpr explicit NativeClass(std::string_view name) : name(name) {}

  void operator()(std::string_view method, const NativeArguments& arguments = NoNativeArguments()) const {
    NativeBridge::CallStatic(name, method, arguments);
  }
  constexpr std::string_view Name() const { return name; }

 private:
  std::string_view name;
};

/// The native classes that several call classes and receivers talk to.
inline constexpr NativeClass kUtilityClass{"tactics.mobile.Utility"};
inline constexpr NativeClass kUtilityAltClass{"tactics.mobile.UtilityAlt"};
inline constexpr NativeClass kAuxBClass{"tactics.mobile.AuxB"};

}  // namespace mobile
