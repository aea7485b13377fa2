#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "util/Singletons.h"

namespace mobile {

/// Callers wait here for a code the native side reports later under a small request number. An entry stays
/// until a later registration of the same number replaces it.
class CodedCallbackRegistry : public util::PluginMonoSingleton<CodedCallbackRegistry> {
 public:
  static void Describe(base::TypeBuilder<CodedCallbackRegistry>& type);

  static void Register(int32_t requestNumber, base::Callback<int32_t> callback);
  /// "number", the notification replies' separator, "code"; further pieces are ignored. A code that is no
  /// number goes to the service log; an unknown number or a missing code is one warning. Nothing is called
  /// in either case.
  static void HandleReply(std::optional<std::string> text);

  void Awake() override;
  void OnReply(std::optional<std::string> text);
};

}  // namespace mobile
