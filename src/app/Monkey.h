#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Pointer.h"
#include "base/SeededRandom.h"

namespace app {

/// Random input, drawn mostly towards what can be clicked. It watches for a screen that cannot be left: when
/// what is open has not changed for a long stretch, it presses Escape and clicks everything that can be
/// clicked, one by one, and fails if none of it leads anywhere else.
class Monkey {
 public:
  /// With `staysHome`, what is open before the first gesture is where the player came from, and so no trap.
  Monkey(uint64_t seed, Pointer& pointer, bool staysHome = false)
      : random(seed), pointer(pointer), staysHome(staysHome) {}

  /// One gesture, the pause after it, and a look at what is open. Throws `Error` on a screen that cannot be
  /// left, saying what is open there.
  void Step();
  /// After the game has quit and started again.
  void NoteRestart();
  /// What it has done and seen, and how often.
  std::string Report() const;

 private:
  /// The open panels, the hindmost first, and the scene.
  using Sight = std::vector<std::string>;

  void Act();
  int Pause();
  void Look();
  /// Tries Escape and then every object that can be clicked, until one leads away from what is open now.
  void LookForAWayOut();
  /// Something to click, by the name that a report gives it.
  struct Target {
    std::string name;
    Vector2 point;
  };
  /// All that a click reaches now.
  static std::vector<Target> Targets();
  /// The buttons that do not handle pointer events: world buttons and immediate-mode buttons.
  static std::vector<Target> OtherButtons();
  /// Whether the gesture leaves the screen `from` for another that stays.
  bool LeadsAway(const Sight& from, const std::function<void()>& gesture);
  Vector2 AnyPoint();
  Vector2 LikelyPoint();

  SeededRandom random;
  Pointer& pointer;
  Sight inSight;
  bool staysHome;
  /// What was open before the first gesture.
  Sight home;
  /// How long the same has been in sight: gestures, and seconds of game time since it came.
  int sameFor = 0;
  double sameSince = 0;
  struct Sighting {
    int count = 0;
    /// The gesture after which it was first seen.
    int first = 0;
  };
  std::map<std::string, Sighting> sightings;
  int gestures = 0;
  int restarts = 0;
  int searches = 0;
};

}  // namespace app
