#pragma once

#include <map>
#include <string>

#include "app/Pointer.h"
#include "base/SeededRandom.h"

namespace app {

/// Random input, drawn mostly towards what can be clicked.
class Monkey {
 public:
  explicit Monkey(uint64_t seed) : random(seed) {}

  /// One gesture.
  void Act(Pointer& pointer);
  /// How many frames to let pass before the next one.
  int Pause();
  /// Notes the panels and the scene that have appeared since the last look.
  void Look();
  /// What it has seen, and how often.
  std::string Report() const;

 private:
  Vector2 AnyPoint();
  Vector2 LikelyPoint();

  SeededRandom random;
  std::vector<std::string> inSight;
  std::map<std::string, int> sightings;
};

}  // namespace app
