#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "util/Singletons.h"

// Small services of the phone that only the test panels drive. Their requests have no phone part here; the
// phone's reports arrive as messages on their objects. A report that does not read is one warning and raises
// nothing.
namespace mobile {

/// Two numbers from the phone.
class ServiceRecordH1 {
 public:
  float first = 0;
  float second = 0;
};

/// Reports the phone's start-up: two plain signals, a pair of numbers ("a|b") and a text.
class ServiceWrapperC1 : public util::PluginMonoSingleton<ServiceWrapperC1> {
 public:
  static void Describe(base::TypeBuilder<ServiceWrapperC1>& type);

  // Made anew in each scene that asks for it. Every field starts with a value of its own, so a constructor
  // of the class's own spares zeroing the whole object first, as making it by value would.
  ServiceWrapperC1();

  /// Set by the first signal, before it is raised; never cleared.
  static bool HasStarted();

  /// Hands the three numbers to the phone.
  void Init(float first, float second, float third);

  void OnStarted();
  void OnStopped();
  void OnPair(std::optional<std::string> text);
  void OnText(std::optional<std::string> text);

  base::Event<> firstEvent;
  base::Event<> secondEvent;
  base::Event<const ServiceRecordH1&> pairEvent;
  base::Event<const std::string&> textEvent;
};

/// The phone's numbered states, passed on as it numbers them.
enum class SdkEnumQ : int32_t { None = 0 };

/// Reports the phone's state as a number, and answers questions about the phone's features.
class ServiceWrapperC3 : public util::PluginMonoSingleton<ServiceWrapperC3> {
 public:
  static void Describe(base::TypeBuilder<ServiceWrapperC3>& type);

  // As the start-up service's: made anew in each scene, with no field left to zeroing.
  ServiceWrapperC3();

  void OnState(std::optional<std::string> text);
  /// Whether the phone offers the named feature; false here.
  bool HasFeature(std::string_view feature) const;
  /// Requests of the phone with a page name.
  void OpenPage(std::string_view page);
  void SharePage(std::string_view page);

  base::Event<SdkEnumQ> enumEvent;
};

/// Two requests of the phone with a text.
class ServiceWrapperC4 : public util::PluginMonoSingleton<ServiceWrapperC4> {
 public:
  static void Describe(base::TypeBuilder<ServiceWrapperC4>& type);

  void Track(std::string_view name);
  void Report(std::string_view text);
};

}  // namespace mobile
