#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Describe.h"
#include "util/Singletons.h"

namespace mobile {

/// Stands in for two kinds of content, first and second, each loaded after a random delay of 1 to 3 seconds
/// with a chance of success, and then finished by the caller. A kind is idle, loading, or ready: a load is
/// ignored unless it is idle, and a failed load leaves it idle. It reports each step through class events.
class LoadSimulator : public util::PluginMonoSingleton<LoadSimulator> {
 public:
  static constexpr float kShortestDelay = 1.0f;
  static constexpr float kLongestDelay = 3.0f;

  static void Describe(base::TypeBuilder<LoadSimulator>& type);

  /// With the result that `FinishFirst` was given.
  static base::Event<bool>& FirstFinished();
  /// With whether the load succeeded.
  static base::Event<bool>& FirstLoaded();
  static base::Event<>& FirstSignal();
  static base::Event<bool>& SecondFinished();
  static base::Event<bool>& SecondLoaded();
  static base::Event<>& SecondSignal();

  void LoadFirst();
  void LoadSecond();
  /// Nothing to show in this program.
  void ShowFirst() {}
  void ShowSecond() {}
  /// The ends of the loads, called after their delays.
  void CompleteFirst();
  void CompleteSecond();
  /// Back to idle from any state; the finished event always comes.
  void FinishFirst(bool result);
  void FinishSecond(bool result);
  void RaiseFirstSignal() { FirstSignal()(); }
  void RaiseSecondSignal() { SecondSignal()(); }
  /// Whether a draw from 1 to 99 is within the chance.
  bool RollChance() const;

  bool IsFirstLoading() const { return firstLoading; }
  bool IsSecondLoading() const { return secondLoading; }
  bool IsFirstReady() const { return firstReady; }
  bool IsSecondReady() const { return secondReady; }
  int32_t ChancePercent() const { return chancePercent; }
  void SetChancePercent(int32_t percent) { chancePercent = percent; }

 private:
  void Awake() override;
  /// Draws the delay and calls `complete` after it, unless the kind is loading or ready already.
  void Load(bool& loading, bool ready, base::Callback<> complete);

  bool firstLoading = false;
  bool secondLoading = false;
  bool firstReady = false;
  bool secondReady = false;
  int32_t chancePercent = 100;
};

}  // namespace mobile
