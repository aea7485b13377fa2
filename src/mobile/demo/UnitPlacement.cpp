/*
 * Connects scene objects with the native view service and with the phone's connection.
 * UnitPlacement finds or makes a view under a key built from scene and object name, and the views
 * sit in world state, so they outlast the objects that asked for them. UnitManagerKey looks after
 * the service's second id and builds its key in the same way. PlatformNotice and ConnectionGate
 * stand apart from the views: one logs a warning, the other turns hub events into messages to its
 * own object. The service has to be initialised before ShowUnit can obtain a view.
 */
#include "mobile/demo/UnitPlacement.h"

#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "engine/application/Application.h"
#include "engine/application/Debug.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/BannerViews.h"
#include "mobile/hubs/SdkEventHubC.h"

namespace mobile {

namespace {

/// The views of all placements, by placement key, for the whole run.
struct PlacedViews {
  // Holds successfully made views only: ShowUnit returns before storing when creation fails, so a
  // missing key means that the next call tries again.
  base::OrderedMap<std::string, base::Shared<NativeViewRecord>> views;
};

PlacedViews& Placed() { return engine::WorldState<PlacedViews>(); }

// The one value of SdkEventHubC::GetState that ConnectionGate::Begin takes as open; any other
// value makes it ask for a connection.
constexpr int32_t kOpenState = 3;

}  // namespace

void UnitPlacement::Describe(base::TypeBuilder<UnitPlacement>& type) {
  type.Base<engine::Behaviour>()
      .Field("managerId", &UnitPlacement::managerId)
      .Field("secondUnitValue", &UnitPlacement::secondUnitValue)
      .Field("firstUnitValue", &UnitPlacement::firstUnitValue)
      .Method("EnsureManager", &UnitPlacement::EnsureManager)
      .Method("ShowUnit", &UnitPlacement::ShowUnit)
      .Method("ShowUnitB", &UnitPlacement::ShowUnitB)
      .Method("HideUnit", &UnitPlacement::HideUnit)
      .Method("PlacementKey", &UnitPlacement::PlacementKey);
}

// An object "Shop" in the active scene "Town" gets "Town/Shop". Two objects with the same name in
// that scene share a key and so a view, and renaming the object or changing the active scene leads
// to a different entry.
std::string UnitPlacement::KeyOf(const engine::GameObject& object) {
  return engine::SceneManager::GetActiveScene().name + std::string(kKeySeparator) + object.Name();
}

std::string UnitPlacement::PlacementKey() const { return KeyOf(GetGameObject()); }

// Calling it again is cheap: a started service that already has this id is left alone. If it runs
// with "a" and managerId is "b", only the text is replaced, without a second Initialize.
void UnitPlacement::EnsureManager() {
  NativeViewService& service = *NativeViewService::Instance();
  if (!service.Initialised()) {
    service.Initialize(managerId);
  } else if (service.Text1() != managerId) {
    service.SetText1(managerId);
  }
}

void UnitPlacement::ShowUnit() {
  const std::string key = PlacementKey();
  base::Shared<NativeViewRecord> view = Placed().views.GetOr(key);
  if (!view) {
    // The first value goes before the second, so the defaults are passed as 7 and 2, the reverse
    // of the order in which the fields are declared.
    view = NativeViewService::Instance()->CreateView(firstUnitValue, secondUnitValue);
    if (!view) {
      engine::Debug::Log(std::string(kNoViewLine) + key, GetGameObject());
      return;
    }
    // Stored before the loading check, so a view that is still loading is found by the next call
    // instead of being made twice.
    Placed().views.Set(key, view);
  }
  // Show is called for a loaded and hidden view only, which makes repeated calls harmless to a
  // view already on screen.
  if (view->Loaded() && !view->Shown()) view->Show();
}

void UnitPlacement::HideUnit() {
  const base::Shared<NativeViewRecord> view = Placed().views.GetOr(PlacementKey());
  // Hiding does not create a view: a placement that was never shown has nothing to hide.
  if (!view) return;
  if (view->Loaded()) {
    if (view->Shown()) view->Hide();
  } else {
    view->SetAutoShow(false);
  }
}

void UnitManagerKey::Describe(base::TypeBuilder<UnitManagerKey>& type) {
  type.Base<engine::Behaviour>()
      .Field("managerId", &UnitManagerKey::managerId)
      .Method("EnsureSecondId", &UnitManagerKey::EnsureSecondId)
      .Method("Query", &UnitManagerKey::Query)
      .Method("QueryB", &UnitManagerKey::QueryB)
      .Method("PlacementKey", &UnitManagerKey::PlacementKey);
}

// Works like EnsureManager but compares and sets the second id. On a service that is already
// started, the first id stays as it is.
void UnitManagerKey::EnsureSecondId() {
  NativeViewService& service = *NativeViewService::Instance();
  if (!service.Initialised()) {
    service.Initialize(managerId);
  } else if (service.Text2() != managerId) {
    service.SetText2(managerId);
  }
}

base::Value UnitManagerKey::Query() {
  NativeViewService& service = *NativeViewService::Instance();
  // Called before the state is checked, so the service hears of the query even when it has not
  // started. Callers must tell the empty value, not started, from a 0, started.
  service.CallD();
  return service.Initialised() ? base::Value(0) : base::Value();
}

// Shares KeyOf with UnitPlacement, so both behaviours on one object give the same key.
std::string UnitManagerKey::PlacementKey() const { return UnitPlacement::KeyOf(GetGameObject()); }

void PlatformNotice::Describe(base::TypeBuilder<PlatformNotice>& type) {
  type.Base<engine::Behaviour>().Method("Check", &PlatformNotice::Check);
}

void PlatformNotice::Check() {
  if (engine::Application::Platform() == engine::RuntimePlatform::Android) return;
  engine::Debug::LogWarning(kWarning, GetGameObject());
}

void ConnectionGate::Describe(base::TypeBuilder<ConnectionGate>& type) {
  type.Base<engine::Behaviour>().Method("Begin", &ConnectionGate::Begin);
}

// Joins the events before looking at the state, so a change that happens during the request is not
// missed. When the connection is already open, it calls OnOpened directly, and listeners get the
// same message as from a real event.
void ConnectionGate::Begin() {
  SdkEventHubC::BecameReady() += {this, &ConnectionGate::OnOpened};
  SdkEventHubC::BecameOff() += {this, &ConnectionGate::OnClosed};
  if (SdkEventHubC::GetState() == kOpenState) {
    OnOpened();
  } else {
    engine::Debug::Log(kOpeningLine, GetGameObject());
    SdkEventHubC::Instance()->RequestIfIdle();
  }
}

// The hub's events outlive the scene, so the gate leaves them when it goes.
void ConnectionGate::OnDestroy() {
  SdkEventHubC::BecameReady() -= {this, &ConnectionGate::OnOpened};
  SdkEventHubC::BecameOff() -= {this, &ConnectionGate::OnClosed};
}

// Whoever listens on the object reacts; an object without a listener is no error.
void ConnectionGate::OnOpened() {
  GetGameObject().SendMessage(kOpenedMessage, {}, engine::SendMessageOptions::DontRequireReceiver);
}

void ConnectionGate::OnClosed() {
  GetGameObject().SendMessage(kClosedMessage, {}, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace mobile
