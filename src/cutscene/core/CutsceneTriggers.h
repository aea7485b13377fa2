#pragma once

// Components that start or stop cutscenes from the scene: in sequence, at the start, on a click, or when
// something walks into a trigger volume.

#include "cutscene/Cutscene.h"
#include "engine/ui/Button.h"

namespace engine {
class Collider;
}

namespace cutscene {

class CutscenePlayer;
enum class CutsceneStopMode;

/// The tag that trigger volumes wait for unless told otherwise.
inline constexpr char kPlayerTag[] = "Player";

/// What a component raises when its cutscene has finished: the calls its prefab names, then its listeners.
struct FinishedEvent {
  std::vector<PersistentCall> calls;
  Event<> listeners;

  void Raise() const;
};
void Describe(TypeBuilder<FinishedEvent>& type);

/// Plays its cutscenes one after the other. A missing entry is skipped with an error, and the sequence goes
/// on; `onFinished` comes once, after the last.
class CutsceneSequencePlayer : public Behaviour {
 public:
  static void Describe(TypeBuilder<CutsceneSequencePlayer>& type);
  static CutsceneSequencePlayer& Create();

  bool playOnStart = true;
  std::vector<Ref<CutscenePlayer>> cutscenes;
  FinishedEvent onFinished;

  /// Refused with a warning while the sequence plays, and with an error when it has no cutscenes.
  void Play();
  /// Stops the cutscene that plays; its end finishes the sequence.
  void Stop();
  bool IsPlaying() const { return isPlaying; }
  /// The next entry to start.
  int CurrentIndex() const { return currentIndex; }

 protected:
  void Start() override;

 private:
  void PlayNext();

  int currentIndex = 0;
  bool isPlaying = false;
};

/// Plays its cutscene when the object's collider is clicked.
class CutscenePlayTrigger : public Behaviour {
 public:
  static void Describe(TypeBuilder<CutscenePlayTrigger>& type);
  /// A cube that can be clicked.
  static CutscenePlayTrigger& Create();

  Ref<CutscenePlayer> cutscene;
  FinishedEvent onFinished;

 protected:
  void Awake() override;

 private:
  void OnMouseUpAsButton();
  void OnFinished() { onFinished.Raise(); }
};

/// Plays its cutscene one frame after the scene starts.
class CutsceneStartTrigger : public Behaviour {
 public:
  static void Describe(TypeBuilder<CutsceneStartTrigger>& type);
  static CutsceneStartTrigger& Create();

  Ref<CutscenePlayer> cutscene;
  FinishedEvent onFinished;

 private:
  void Start() override;
  Routine PlayNextFrame();
  void OnFinished() { onFinished.Raise(); }
};

/// Plays its cutscene when a collider, of the tag if one is asked for, enters the object's trigger volume. It
/// is off while the cutscene plays, and afterwards on again, or gone with its object.
class CutsceneEnterTrigger : public Behaviour {
 public:
  static void Describe(TypeBuilder<CutsceneEnterTrigger>& type);
  static CutsceneEnterTrigger& Create();

  Ref<CutscenePlayer> cutscene;
  bool requireTag = true;
  std::string requiredTag = kPlayerTag;
  bool destroyAfterPlay = false;
  FinishedEvent onFinished;

 protected:
  void Awake() override;

 private:
  void OnTriggerEnter(Collider& other);
  void OnFinished();
};

/// Stops its cutscene when the object's collider is clicked.
class CutsceneStopTrigger : public Behaviour {
 public:
  static void Describe(TypeBuilder<CutsceneStopTrigger>& type);

  Ref<CutscenePlayer> cutscene;
  CutsceneStopMode stopMode{};

 protected:
  void Awake() override;

 private:
  void OnMouseUpAsButton();
};

/// Stops its cutscene when a collider, of the tag if one is asked for, enters the trigger volume; once.
class CutsceneEnterStopTrigger : public Behaviour {
 public:
  static void Describe(TypeBuilder<CutsceneEnterStopTrigger>& type);
  static CutsceneEnterStopTrigger& Create();

  Ref<CutscenePlayer> cutscene;
  bool requireTag = true;
  std::string requiredTag = kPlayerTag;
  CutsceneStopMode stopMode{};

 protected:
  void Awake() override;

 private:
  void OnTriggerEnter(Collider& other);
};

}  // namespace cutscene
