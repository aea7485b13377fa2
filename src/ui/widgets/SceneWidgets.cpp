#include "ui/widgets/SceneWidgets.h"

#include "base/Describe.h"
#include "core/EventName.h"
#include "core/root/GameRoot.h"
#include "engine/render/Light.h"
#include "ui/widgets/scroll/RecyclingScrollView.h"

namespace game {

void EventLight::Describe(TypeBuilder<EventLight>& type) {
  type.Base<GameBehaviour>()
      .Field("flipTarget", &EventLight::flipTarget)
      .Field("sceneLight", &EventLight::sceneLight)
      .Field("intensity", &EventLight::intensity);
}

void EventLight::Start() {
  AddEventListener(EventName::SceneLightIntensity, {this, &EventLight::OnIntensityEvent});
  AddEventListener(EventName::FacingEvent, {this, &EventLight::OnFacingEvent});
  ApplyIntensity();
}

void EventLight::ApplyIntensity() const { sceneLight->intensity = intensity; }

void EventLight::OnIntensityEvent(const EventArgs& args) {
  if (!flipTarget) return;
  intensity = args.GetOr(0, GameRoot::Instance().secondLightIntensity);
  ApplyIntensity();
}

void EventLight::OnFacingEvent(const EventArgs& args) {
  if (flipTarget) flipTarget->GetTransform().SetLocalScale({args.GetOr(0, true) ? 1.f : -1.f, 1, 1});
}

void ScrollViewStarter::Describe(TypeBuilder<ScrollViewStarter>& type) {
  type.Base<Behaviour>().Field("totalCount", &ScrollViewStarter::totalCount);
}

void ScrollViewStarter::Start() {
  RecyclingScrollView& list = *GetComponent<RecyclingScrollView>();
  list.cellCount = totalCount;
  list.RefillFrom(0);
}

}  // namespace game
