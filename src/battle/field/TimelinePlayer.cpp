/*
 * Starts a named timeline, loading it on the first request. A name goes from Loading to Ready to
 * Playing, and back to Ready when its director stops; OnLoaded stores the director and calls Play
 * again to start what was asked for.
 */
#include "battle/field/TimelinePlayer.h"

#include "base/Describe.h"
#include "engine/render/PlayableDirector.h"

namespace game {

void TimelinePlayer::Describe(TypeBuilder<TimelinePlayer>& type) { type.Base<GameBehaviour>(); }

void TimelinePlayer::Play(const std::string& name) {
  Timeline* timeline = timelines.Find(name);
  if (!timeline) {
    // Entered before the load starts, so that a repeated request finds it and does not load twice.
    timelines.Add(name, {});
    LoadAsset(name, GetTransform(), {this, [this, name](GameObject& loaded) { OnLoaded(name, loaded); }});
  } else if (timeline->state == State::Ready) {
    timeline->state = State::Playing;
    timeline->director->time = 0;
    timeline->director->Play();
  }
}

void TimelinePlayer::OnLoaded(const std::string& name, GameObject& loaded) {
  const Ref<PlayableDirector> director = loaded.GetComponent<PlayableDirector>();
  director->stopped.Add({this, [this, name] { OnDirectorStopped(name); }});
  timelines.Set(name, {State::Ready, director});
  Play(name);
}

void TimelinePlayer::OnDirectorStopped(const std::string& name) { timelines.Get(name).state = State::Ready; }

void TimelinePlayer::StopAll() {
  for (const auto& [name, timeline] : timelines) {
    if (timeline.director) timeline.director->Stop();
  }
}

}  // namespace game
