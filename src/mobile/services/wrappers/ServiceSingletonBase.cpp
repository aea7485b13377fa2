/*
 * Passes start results on to the game's listeners. Plain signals go straight to their events,
 * while a pair or a text is first built into a result object, whose constructor parses the
 * address, and reaches its event only when that works. The events live in one struct of the world
 * state and not in the component, so listeners reach them through the static accessors without
 * needing an instance.
 */
#include "mobile/services/wrappers/ServiceSingletonBase.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

struct StartResultStatics {
  base::Event<> first;
  base::Event<> second;
  base::Event<> third;
  base::Event<> fourth;
  base::Event<> fifth;
  base::Event<const ServiceUriPair&> pair;
  base::Event<const ServiceUriText&> text;
};

StartResultStatics& Statics() { return engine::WorldState<StartResultStatics>(); }

// The empty text stands for "no address" and is kept away from Parse, so an empty result can be
// built without a throw.
std::optional<base::Uri> AddressOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return base::Uri::Parse(text);
}

}  // namespace

// The address member is declared before the texts and so is initialised first, while the parameter
// still holds its text. Declared after them, it would parse a moved-from string.
ServiceUriPair::ServiceUriPair(std::string first, std::string second)
    : address(AddressOf(first)), first(std::move(first)), second(std::move(second)) {}

// Depends on the same member order as the pair: address first, then the move.
ServiceUriText::ServiceUriText(std::string text) : address(AddressOf(text)), text(std::move(text)) {}

// Ties each handler to a text name, so renaming a method alone leaves its registered name as it
// was.
void ServiceSingletonBase::Describe(base::TypeBuilder<ServiceSingletonBase>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnFirst", &ServiceSingletonBase::OnFirst)
      .Method("OnSecond", &ServiceSingletonBase::OnSecond)
      .Method("OnThird", &ServiceSingletonBase::OnThird)
      .Method("OnFourth", &ServiceSingletonBase::OnFourth)
      .Method("OnFifth", &ServiceSingletonBase::OnFifth)
      .Method("OnPair", &ServiceSingletonBase::OnPair)
      .Method("OnText", &ServiceSingletonBase::OnText);
}

base::Event<>& ServiceSingletonBase::FirstEvent() { return Statics().first; }
base::Event<>& ServiceSingletonBase::SecondEvent() { return Statics().second; }
base::Event<>& ServiceSingletonBase::ThirdEvent() { return Statics().third; }
base::Event<>& ServiceSingletonBase::FourthEvent() { return Statics().fourth; }
base::Event<>& ServiceSingletonBase::FifthEvent() { return Statics().fifth; }
base::Event<const ServiceUriPair&>& ServiceSingletonBase::PairEvent() { return Statics().pair; }
base::Event<const ServiceUriText&>& ServiceSingletonBase::TextEvent() { return Statics().text; }

void ServiceSingletonBase::Enable() {
  // The reference can be empty, in which case nothing is switched on.
  if (const base::Ref<ServiceSingletonBase> service = Instance()) service->SetEnabled(true);
}

ServiceUriPair ServiceSingletonBase::PendingPair() { return ServiceUriPair("", ""); }
ServiceUriText ServiceSingletonBase::PendingText() { return ServiceUriText(""); }

void ServiceSingletonBase::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void ServiceSingletonBase::OnFirst() { FirstEvent().Invoke(); }
void ServiceSingletonBase::OnSecond() { SecondEvent().Invoke(); }
void ServiceSingletonBase::OnThird() { ThirdEvent().Invoke(); }
void ServiceSingletonBase::OnFourth() { FourthEvent().Invoke(); }
void ServiceSingletonBase::OnFifth() { FifthEvent().Invoke(); }

void ServiceSingletonBase::OnPair(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceSingletonBase.OnPair";
  const auto pair = ReadMessage(kWhere, [&] {
    // An empty first piece still makes a valid pair, with no address, and the event is raised.
    const std::vector<std::string> pieces = Fields(text, kWhere);
    return ServiceUriPair(pieces[0], RecordText::Piece(pieces, 1, kWhere));
  });
  if (pair) PairEvent().Invoke(*pair);
}

void ServiceSingletonBase::OnText(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceSingletonBase.OnText";
  const auto result = ReadMessage(kWhere, [&] { return ServiceUriText(RequireText(text, kWhere)); });
  if (result) TextEvent().Invoke(*result);
}

}  // namespace mobile
