#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Value.h"
#include "util/Singletons.h"

namespace mobile {

/// The native reporting component's calls.
namespace SdkCallbackHubNative {
void Init(std::optional<std::string> a, std::optional<std::string> b);
void ReportStepA(int32_t step, int32_t source);
void ReportStepB(int32_t step, int32_t source);
void ReportStepC(int32_t step, int32_t source);
void ReportStepD(int32_t step, int32_t source);
void ReportValue(int32_t step, const base::Value& value);
void ReportFlag(bool flag);
}  // namespace SdkCallbackHubNative

/// Reports the progress of the facade's and the social session's flows to the native reporting component,
/// as steps of a source. It does nothing unless the layer's settings enable it; the first report or query
/// that finds it enabled subscribes it to the flows' events, once.
class SdkCallbackHub : public util::PluginMonoSingleton<SdkCallbackHub> {
 public:
  /// The sources of the reports.
  static constexpr int32_t kFacadeSource = 1;
  static constexpr int32_t kSessionSource = 2;

  static void Describe(base::TypeBuilder<SdkCallbackHub>& type);

  static bool IsEnabled();
  static void Initialize();
  static bool IsInitialized();

  static void ReportStepA(int32_t step, int32_t source);
  static void ReportStepB(int32_t step, int32_t source);
  static void ReportStepC(int32_t step, int32_t source);
  static void ReportStepD(int32_t step, int32_t source);
  static void ReportValue(int32_t step, const base::Value& value);
  static void ReportFlag(bool flag);

  static base::Event<>& SignalA();
  static base::Event<>& SignalB();
  static base::Event<>& SignalC();

  // What the native side sends.
  void RaiseSignalA();
  void RaiseSignalB();
  void RaiseSignalC();
};

}  // namespace mobile
