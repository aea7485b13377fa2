/*
 * Turns the phone's reports into events for listeners. Each handler that takes a text reads it
 * whole inside `ReadMessage` and raises its event only afterwards, when a value came back. The
 * start signal also sets a flag kept in the world state, apart from the object that received it.
 * The requests to the phone have empty bodies.
 */
#include "mobile/services/wrappers/MiscServices.h"

#include <vector>

#include "base/Parse.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

// Kept in the world state because the service object is made anew in each scene: a later object
// must still find that the start signal has come.
struct MiscServiceStatics {
  bool started = false;
};

}  // namespace

void ServiceWrapperC1::Describe(base::TypeBuilder<ServiceWrapperC1>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnStarted", &ServiceWrapperC1::OnStarted)
      .Method("OnStopped", &ServiceWrapperC1::OnStopped)
      .Method("OnPair", &ServiceWrapperC1::OnPair)
      .Method("OnText", &ServiceWrapperC1::OnText);
}

ServiceWrapperC1::ServiceWrapperC1() = default;

bool ServiceWrapperC1::HasStarted() { return engine::WorldState<MiscServiceStatics>().started; }

void ServiceWrapperC1::Init(float, float, float) {}

void ServiceWrapperC1::OnStarted() {
  // Set before the event is raised, so that a listener that calls `HasStarted` from its handler
  // already gets true.
  engine::WorldState<MiscServiceStatics>().started = true;
  firstEvent.Invoke();
}

void ServiceWrapperC1::OnStopped() { secondEvent.Invoke(); }

void ServiceWrapperC1::OnPair(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperC1.OnPair";
  // Both numbers must read before a pair exists: "1.5|2" raises 1.5 and 2, while "1.5" alone lacks
  // its second piece and raises nothing. The event is raised outside the guard, which therefore
  // covers only the reading and not what listeners do.
  const auto pair = ReadMessage(kWhere, [&] {
    const std::vector<std::string> pieces = Fields(text, kWhere);
    return ServiceRecordH1{base::ParseFloat(RecordText::Piece(pieces, 0, kWhere)),
                           base::ParseFloat(RecordText::Piece(pieces, 1, kWhere))};
  });
  if (pair) pairEvent.Invoke(*pair);
}

void ServiceWrapperC1::OnText(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperC1.OnText";
  if (const auto value = ReadMessage(kWhere, [&] { return RequireText(text, kWhere); }))
    textEvent.Invoke(*value);
}

ServiceWrapperC3::ServiceWrapperC3() = default;

void ServiceWrapperC3::Describe(base::TypeBuilder<ServiceWrapperC3>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnState", &ServiceWrapperC3::OnState);
}

void ServiceWrapperC3::OnState(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperC3.OnState";
  // The number is cast without a check against the named values. The enum has a fixed `int32_t`
  // base, so a state such as 7 is a valid value that passes through unchanged, and listeners must
  // expect values that have no name.
  if (const auto value =
          ReadMessage(kWhere, [&] { return RecordText::Int(RequireText(text, kWhere), kWhere); }))
    enumEvent.Invoke(static_cast<SdkEnumQ>(*value));
}

bool ServiceWrapperC3::HasFeature(std::string_view) const { return false; }
void ServiceWrapperC3::OpenPage(std::string_view) {}
void ServiceWrapperC3::SharePage(std::string_view) {}

void ServiceWrapperC4::Describe(base::TypeBuilder<ServiceWrapperC4>& type) {
  type.Base<util::SingletonBehaviour>();
}

void ServiceWrapperC4::Track(std::string_view) {}
void ServiceWrapperC4::Report(std::string_view) {}

}  // namespace mobile
