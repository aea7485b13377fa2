#include "ui/story/StoryClips.h"

#include "base/Describe.h"
#include "core/EventName.h"
#include "core/root/GameRoot.h"
#include "cutscene/core/CutscenePlayer.h"
#include "engine/application/Debug.h"
#include "engine/input/Input.h"

namespace game {

void LocalizedTextClip::Describe(TypeBuilder<LocalizedTextClip>& type) {
  type.Base<cutscene::TintedOverlayClip>()
      .Field("textId", &LocalizedTextClip::textId)
      .Field("anchor", &LocalizedTextClip::anchor)
      .Field("fontSize", &LocalizedTextClip::fontSize)
      .Field("offset", &LocalizedTextClip::offset);
}

bool LocalizedTextClip::OnInitialize() {
  text = GameRoot::GetText(textId);
  return true;
}

void LocalizedTextClip::OnUpdate(float time) {
  cutscene::CutsceneOverlay::SetSubtitles(text, ColorAt(time), fontSize, anchor, offset);
}

void GameEventClip::Describe(TypeBuilder<GameEventClip>& type) {
  type.Base<cutscene::CutsceneClip>()
      .Field("eventKey", &GameEventClip::eventKey)
      .Field("value", &GameEventClip::value)
      .Field("position", &GameEventClip::position);
}

void GameEventClip::OnEnter() {
  GameObject& actor = *Actor();
  Debug::Log(fmt::format("Cutscene event of {}: {}", actor.Name(), eventKey));
  GameRoot::DispatchEvent(EventName::CaptionCommandEvent, {eventKey, actor, position.InWorld(*this), value});
}

void ClickToAdvance::Update() {
  if (Input::GetMouseButtonDown(0)) GetComponent<cutscene::CutscenePlayer>()->JumpToAdjacentSection();
}

}  // namespace game
