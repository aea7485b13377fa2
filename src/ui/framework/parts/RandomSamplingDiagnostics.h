#pragma once

#include "core/Game.h"

namespace game {

/// For a development scene: draws from each helper of `RandomPick` fifty million times, all in its first
/// frame, and logs the frequencies. Then O logs a shuffled copy, and P a drained list.
class RandomSamplingDiagnostics : public Behaviour {
 public:
  static void RunAll();
  static void TestCoinFlip();
  static void TestChance();

 protected:
  void Start() override { RunAll(); }
  void Update() override;
};

}  // namespace game
