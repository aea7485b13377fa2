#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "graph/Framework.h"

namespace graph {

/// Whoever says a line. Unless it says otherwise, it has no portrait and speaks in white.
class ISpeaker {
 public:
  virtual ~ISpeaker() = default;

  virtual std::string SpeakerName() const = 0;
  virtual Ref<Texture2D> Portrait() const { return nullptr; }
  virtual Ref<Sprite> PortraitSprite() { return nullptr; }
  virtual Color TextColor() const { return Color::White(); }
  /// In world space.
  virtual Vector3 SpeechPosition() const { return {}; }
  virtual Ref<Transform> SpeakerTransform() const = 0;

  /// What a dialogue that it starts runs for: the speaker itself if it is a component, else its transform.
  Ref<Component> AsAgent();
};

class DialogueSpeaker final : public Behaviour, public ISpeaker {
 public:
  static void Describe(TypeBuilder<DialogueSpeaker>& type);

  std::string SpeakerName() const override { return speakerName; }
  Ref<Texture2D> Portrait() const override { return portrait; }
  Ref<Sprite> PortraitSprite() override;
  Color TextColor() const override { return textColor; }
  Vector3 SpeechPosition() const override { return GetTransform().TransformPoint(speechOffset); }
  Ref<Transform> SpeakerTransform() const override { return GetTransform(); }

  std::string speakerName;
  Ref<Texture2D> portrait;
  Color textColor = Color::White();
  Vector3 speechOffset;

 private:
  void OnDestroy() override { Destroy(portraitSprite); }

  Ref<Sprite> portraitSprite;
};

/// Stands in where a name has no speaker.
class NamedSpeaker final : public SharedObject, public ISpeaker {
 public:
  NamedSpeaker(std::string name, Ref<Transform> transform) : name(std::move(name)), transform(transform) {}

  std::string SpeakerName() const override { return name; }
  Ref<Transform> SpeakerTransform() const override { return transform; }

 private:
  std::string name;
  Ref<Transform> transform;
};

/// A named part in a dialogue, which a scene or a run casts with a speaker.
class SpeakerSlot final : public SharedObject {
 public:
  static void Describe(TypeBuilder<SpeakerSlot>& type);
  explicit SpeakerSlot(std::string name = {}, Held<ISpeaker> speaker = nullptr);

  /// Made on first request. Nodes keep it, so that the slot may be renamed.
  const std::string& Id();
  Held<ISpeaker> Speaker() const { return speaker ? speaker : Held<ISpeaker>(boundObject.As<ISpeaker>()); }
  void SetSpeaker(Held<ISpeaker> newSpeaker);

  std::string name;

 private:
  std::string id;
  /// The speaker as it is stored.
  Ref<Object> boundObject;
  Held<ISpeaker> speaker;
};

}  // namespace graph
