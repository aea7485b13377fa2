/*
 * Implements who speaks a line and how a part in a dialogue finds its speaker. A slot keeps its
 * speaker twice, as a held interface and as an object reference; SpeakerSlot::Speaker prefers the
 * first and falls back on the second.
 */
#include "graph/dialogue/Speakers.h"

#include "base/Guid.h"

namespace graph {

Ref<Component> ISpeaker::AsAgent() {
  if (auto* component = dynamic_cast<Component*>(this)) return component;
  return SpeakerTransform();
}

void DialogueSpeaker::Describe(TypeBuilder<DialogueSpeaker>& type) {
  type.Base<Behaviour>()
      .Base<ISpeaker>()
      .Field("speakerName", &DialogueSpeaker::speakerName)
      .Field("portrait", &DialogueSpeaker::portrait)
      .Field("textColor", &DialogueSpeaker::textColor)
      .Field("speechOffset", &DialogueSpeaker::speechOffset);
}

Ref<Sprite> DialogueSpeaker::PortraitSprite() {
  // Made once and then kept, so a portrait assigned later does not change the sprite. Null until
  // there is a portrait.
  if (!portraitSprite && portrait) {
    const Vector2 size(static_cast<float>(portrait->Width()), static_cast<float>(portrait->Height()));
    portraitSprite = Sprite::Create(*portrait, Rect(Vector2::Zero(), size));
  }
  return portraitSprite;
}

void SpeakerSlot::Describe(TypeBuilder<SpeakerSlot>& type) {
  type.Field("name", &SpeakerSlot::name)
      .Field("id", &SpeakerSlot::id)
      .Field("boundObject", &SpeakerSlot::boundObject);
}

SpeakerSlot::SpeakerSlot(std::string name, Held<ISpeaker> speaker) : name(std::move(name)) {
  SetSpeaker(std::move(speaker));
}

const std::string& SpeakerSlot::Id() {
  if (id.empty()) id = Guid::NewGuid().ToString();
  return id;
}

void SpeakerSlot::SetSpeaker(Held<ISpeaker> newSpeaker) {
  speaker = std::move(newSpeaker);
  // Read from the member, since newSpeaker has been moved from.
  boundObject = speaker.As<Object>();
}

}  // namespace graph
