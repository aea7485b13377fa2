/*
 * Drives the tweener objects that wrap a tween and report its progress through events. A test
 * creates a tweener, subscribes a listener where the events matter, starts one tween and steps
 * quarter-second frames. The tweener's object lasts as long as its work: completion and cancelling
 * both destroy it, so the tests hold a reference that turns false when that happens.
 */
#include "engine/scene/Transform.h"
#include "tween/TweenTest.h"
#include "tween/ValueTweener.h"

namespace tween {
namespace {

using namespace TweenTexts;
using engine::Vector3;

class ValueTweenerTest : public TweenTest {
 protected:
  ValueTweenerTest() { engine::RegisterTypes<ValueTweener>(); }

  // Writes down the tweener's callbacks.
  struct Listener : base::Tracked {
    // The x and p prefixes tell the two kinds of event apart in one shared trace, which also keeps
    // their order.
    void Value(float x) { trace.push_back(fmt::format("x{}", x)); }
    void Place(Vector3 place) { trace.push_back(fmt::format("p{},{},{}", place.x, place.y, place.z)); }
    void Done() { trace.push_back("done"); }
    std::vector<std::string> trace;
  };

  void Listen(ValueTweener& tweener) {
    tweener.ValueChanged.Add({&listener, &Listener::Value});
    tweener.PositionChanged.Add({&listener, &Listener::Place});
    tweener.Completed.Add({&listener, &Listener::Done});
  }

  Listener listener;
};

TEST_F(ValueTweenerTest, TweenXPutsTheObjectAtItsStartBeforeTheFirstFrame) {
  ValueTweener& tweener = ValueTweener::Create();
  tweener.GetTransform().SetPosition({5, 2, 1});
  tweener.TweenX(0, 4, 1, EaseKind::Linear);
  // The x of 5 gives way to the start value 0 during the call, while y and z keep their 2 and 1.
  EXPECT_EQ(tweener.GetTransform().Position(), Vector3(0, 2, 1));
}

TEST_F(ValueTweenerTest, ValuesComeEveryFrameThenTheTargetThenCompletionAndTheObjectGoes) {
  ValueTweener& tweener = ValueTweener::Create();
  // This local hides the fixture's object of the same name. It is taken before the frames run
  // because the tweener must not be touched once its object is gone.
  const base::Ref<engine::GameObject> object = tweener.GetGameObject();
  Listen(tweener);
  tweener.TweenX(0, 4, 0.5f, EaseKind::Linear);
  // Half a second is two steps of 2 units after progress 0, and the fourth frame has the
  // completion.
  Frames(4);
  // Each frame reports where the object is before the tween steps; then the target x comes, and the position
  // event carries the last vector target, none here.
  EXPECT_EQ(fmt::format("{}", fmt::join(listener.trace, " ")),
            "x0 p0,0,0 x0 p0,0,0 x2 p2,0,0 x4 p0,0,0 done");
  EXPECT_FALSE(object);
}

TEST_F(ValueTweenerTest, ASpeedTweenCarriesNoDuration) {
  ValueTweener& tweener = ValueTweener::Create();
  tweener.TweenPositionAtSpeed({0, 0, 0}, {3, 4, 0}, 10, EaseKind::Linear);
  const auto tween = tweener.GetGameObject().GetComponent<TweenEngine>();
  ASSERT_TRUE(tween);
  // The table carries the speed alone. The duration is worked out once a frame runs: a distance of
  // 5 at speed 10 gives 0.5 seconds.
  EXPECT_FALSE(tween->Arguments()->Contains(TextDuration));
  Frames(1);
  EXPECT_NEAR(tween->Duration(), 0.5f, 1e-6);
}

TEST_F(ValueTweenerTest, CancelRaisesNothingAndStopsOnlyItsOwnObjectsTweens) {
  ValueTweener& first = ValueTweener::Create();
  ValueTweener& second = ValueTweener::Create();
  const base::Ref<engine::GameObject> firstObject = first.GetGameObject();
  Listen(first);
  first.TweenScale({1, 1, 1}, {2, 2, 2}, 1, EaseKind::Linear);
  second.TweenPosition({0, 0, 0}, {1, 0, 0}, 1, EaseKind::Linear);
  first.Cancel();
  // Two frames give the second tween one real step, so its x has left 0 by the time it is checked.
  Frames(2);
  // Cancelling ends the tween without a completion event, so a listener cannot count on hearing
  // the end.
  EXPECT_TRUE(listener.trace.empty());
  EXPECT_FALSE(firstObject);
  EXPECT_EQ(TweenEngine::Count(second.GetGameObject()), 1);
  EXPECT_GT(second.GetTransform().Position().x, 0);
}

}  // namespace
}  // namespace tween
