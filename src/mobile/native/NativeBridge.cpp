#include "mobile/native/NativeBridge.h"

#include <fmt/format.h>

namespace mobile {

const NativeArguments& NoNativeArguments() {
  static const NativeArguments kNone;
  return kNone;
}

namespace Pack {

NativeArgument Text(NativeText text) { return text ? NativeArgument(std::move(*text)) : NativeArgument(); }

std::string NumberText(int64_t number) { return fmt::format("{}", number); }

std::string FloatText(float number) { return fmt::format("{:.7g}", number); }

std::string TrueFalseText(bool flag) { return flag ? "True" : "False"; }

std::string LowerFlagText(bool flag) { return flag ? "true" : "false"; }

}  // namespace Pack

void NativeBridge::CallStatic(std::string_view nativeClass, std::string_view method,
                              const NativeArguments& arguments) {
  if (const base::Shared<engine::JavaRuntime>& runtime = engine::JavaRuntime::Current())
    runtime->CallStatic(nativeClass, method, arguments);
}

}  // namespace mobile
