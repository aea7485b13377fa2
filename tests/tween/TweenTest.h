#pragma once

#include <string>
#include <vector>

#include "base/Describe.h"
#include "engine/scene/Time.h"
#include "support/WorldTest.h"
#include "tween/ArgumentTable.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTexts.h"

namespace tween {

// Writes down the callbacks that tweens send it, in order.
struct CallbackRecorder : engine::Behaviour {
  static void Describe(engine::TypeBuilder<CallbackRecorder>& type) {
    type.Base<engine::Behaviour>()
        .Method("Started", &CallbackRecorder::Started)
        .Method("Updated", &CallbackRecorder::Updated)
        .Method("Completed", &CallbackRecorder::Completed);
  }

  void Started() {
    trace.push_back("start");
    startTimes.push_back(engine::Time::Now());
  }
  void Updated(float value) { trace.push_back(fmt::format("{}", value)); }
  void Completed() { trace.push_back("complete"); }

  std::string Trace() const { return fmt::format("{}", fmt::join(trace, " ")); }

  std::vector<std::string> trace;
  std::vector<double> startTimes;
};

// A world whose frames last a quarter of a second, with an object that records the callbacks of its tweens.
class TweenTest : public WorldTest {
 protected:
  static constexpr float kFrame = 0.25f;

  TweenTest() : recorder(Spawned()), object(recorder.GetGameObject()) {}

  CallbackRecorder& Spawned() {
    engine::RegisterTypes<CallbackRecorder>();
    return Spawn<CallbackRecorder>("Tweened");
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world->RunFrame(kFrame);
  }

  // Runs frames until a tween has started, and gives the seconds that took; -1 when none starts within 30 s.
  double SecondsUntilStarted() {
    const double from = engine::Time::Now();
    const size_t before = recorder.startTimes.size();
    for (int frame = 0; frame < 120 && recorder.startTimes.size() == before; ++frame) Frames(1);
    return recorder.startTimes.size() == before ? -1 : recorder.startTimes.back() - from;
  }

  // A value tween from `from` to `to` over `duration` seconds that reports to the recorder.
  static ArgumentTable ValueTable(float from, float to, float duration) {
    using namespace TweenTexts;
    ArgumentTable table;
    table.Set(TextFrom, from);
    table.Set(TextTo, to);
    table.Set(TextDuration, duration);
    table.Set(TextOnStart, std::string("Started"));
    table.Set(TextOnUpdate, std::string("Updated"));
    table.Set(TextOnComplete, std::string("Completed"));
    return table;
  }

  CallbackRecorder& recorder;
  engine::GameObject& object;
};

}  // namespace tween
