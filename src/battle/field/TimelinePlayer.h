#pragma once

#include "base/OrderedMap.h"
#include "core/GameBehaviour.h"

namespace engine {
class PlayableDirector;
}

namespace game {

/// Plays the timelines that skills name. Each is a prefab with a `PlayableDirector`, loaded once.
class TimelinePlayer : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<TimelinePlayer>& type);

  /// Does nothing while that timeline is loading or playing.
  void Play(const std::string& name);
  void StopAll();

 private:
  enum class State { Loading, Ready, Playing };
  struct Timeline {
    State state = State::Loading;
    Ref<PlayableDirector> director;
  };

  void OnLoaded(const std::string& name, GameObject& loaded);
  void OnDirectorStopped(const std::string& name);

  OrderedMap<std::string, Timeline> timelines;
};

}  // namespace game
