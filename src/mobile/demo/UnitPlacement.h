#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "base/Value.h"
#include "engine/scene/Behaviour.h"

namespace mobile {

/// Ties a scene object to the view of the native view service that belongs to it. Views are kept by placement
/// key (scene and object name) for the whole run, so a placement loaded again finds its view again.
class UnitPlacement : public engine::Behaviour {
 public:
  static constexpr std::string_view kKeySeparator = "/";
  static constexpr std::string_view kNoViewLine = "No view could be made for ";

  static void Describe(base::TypeBuilder<UnitPlacement>& type);

  /// The active scene's name, the separator and the object's name.
  static std::string KeyOf(const engine::GameObject& object);

  /// Starts the service with the manager id, or gives it that first id.
  void EnsureManager();
  /// Makes the view on first use and shows it once it is ready. A service that is not started makes none, and
  /// nothing is kept, so that a later call after the start makes it.
  void ShowUnit();
  void ShowUnitB() { ShowUnit(); }
  /// Hides a ready view that is shown; a view still loading is kept from showing itself when it loads.
  void HideUnit();
  std::string PlacementKey() const;

  std::string managerId;
  int32_t secondUnitValue = 2;
  int32_t firstUnitValue = 7;
};

/// Makes sure that the view service's second id is the configured one, and asks the service for its value.
class UnitManagerKey : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<UnitManagerKey>& type);

  void EnsureSecondId();
  /// The service's value, null with the service's warning while it has not started. This platform has no
  /// native answer, so a started service gives the getter's default, 0.
  base::Value Query();
  base::Value QueryB() { return Query(); }
  std::string PlacementKey() const;

  std::string managerId;
};

/// Warns when the program does not run on a phone of the platform that the native services need.
class PlatformNotice : public engine::Behaviour {
 public:
  static constexpr std::string_view kWarning = "The phone services run only on Android; here they do nothing";

  static void Describe(base::TypeBuilder<PlatformNotice>& type);

  void Check();
};

/// Tells its own object, by message, when the phone's connection opens or closes, and opens it when it
/// begins without one.
class ConnectionGate : public engine::Behaviour {
 public:
  static constexpr std::string_view kOpenedMessage = "OnConnectionOpened";
  static constexpr std::string_view kClosedMessage = "OnConnectionClosed";
  static constexpr std::string_view kOpeningLine = "No connection yet: asking the phone for one";

  static void Describe(base::TypeBuilder<ConnectionGate>& type);

  void Begin();
  void OnDestroy() override;

 private:
  void OnOpened();
  void OnClosed();
};

}  // namespace mobile
