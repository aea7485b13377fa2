/*
 * Checks how calls reach their handlers through weak events, ordinary events, streams, coroutine
 * walks, a pool, a state machine and a hosted handler. Handlers write to a local list, text or
 * counter, which the test compares afterwards. Lambdas are registered together with the fixture's
 * owner, while weak events take a shared object and a member function. Timed tests advance the
 * world by a fixed step, so delays can be counted in frames.
 */
#include <memory>
#include <string>
#include <vector>

#include "util/UtilTest.h"
#include "util/callbacks/DelegateUtil.h"
#include "util/callbacks/EventStreams.h"
#include "util/callbacks/EventValue.h"
#include "util/callbacks/WeakEvent.h"
#include "util/pools/ReusePool.h"
#include "util/routines/CoroutineScheduler.h"
#include "util/routines/InterfaceHost.h"
#include "util/routines/KeyedStateMachine.h"

namespace util {
namespace {

// Adds a fixed step of 1/60 s to the fixture, so that a delay converts to frames: 0.5 s is 30 of
// them.
class EventsTest : public UtilTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world->RunFrame(kFrame);
  }
};

// Records who was called and with what: name "a" and value 7 give "a7". The list belongs to the
// test and has to outlive the subscriber, which keeps just a pointer to it.
struct Subscriber : SharedObject {
  explicit Subscriber(std::vector<std::string>& calls, std::string name)
      : calls(&calls), name(std::move(name)) {}
  void OnValue(int value) { calls->push_back(name + std::to_string(value)); }
  void OnPair(int value, std::string text) { calls->push_back(name + std::to_string(value) + text); }
  std::vector<std::string>* calls;
  std::string name;
};

TEST_F(EventsTest, AWeakEventPrunesASubscriberWhoseLastOwnerHasGone) {
  std::vector<std::string> calls;
  auto a = MakeShared<Subscriber>(calls, "a"), b = MakeShared<Subscriber>(calls, "b");
  auto c = MakeShared<Subscriber>(calls, "c");
  WeakEventOf<int> event;
  for (const auto& subscriber : {a, b, c}) event.Add({subscriber, &Subscriber::OnValue});
  // The copies in the loop's list are gone by now and the event holds no ownership, so this drops
  // the last owner of b.
  b = nullptr;
  // The raise skips the dead handler, removes it and warns once, which takes the count from 3 to
  // 2.
  event.Raise(7);
  EXPECT_THAT(calls, ElementsAre("a7", "c7"));
  EXPECT_EQ(event.HandlerCount(), 2);
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("has gone")));

  // Each cycle adds a handler that is dead before the raise. Without pruning the list would grow
  // by 10000 entries; it must end with just a and c.
  for (int cycle = 0; cycle < 10000; ++cycle) {
    auto passing = MakeShared<Subscriber>(calls, "p");
    event.Add({passing, &Subscriber::OnValue});
    passing = nullptr;
    event.Raise(cycle);
  }
  EXPECT_EQ(event.HandlerCount(), 2);
  EXPECT_THROW(event.Add([](int) {}), ArgumentError) << "a function without an object cannot be weak";
}

TEST_F(EventsTest, PlusMakesTheEventAndMinusTakesOutTheFirstMatch) {
  std::vector<std::string> calls;
  const auto a = MakeShared<Subscriber>(calls, "a");
  const Callback<int> handler{a, &Subscriber::OnValue};
  // Plus accepts a null event and makes one, whereas Minus on a null event throws, as checked
  // below.
  auto event = WeakEventOf<int>::Plus(nullptr, handler);
  EXPECT_TRUE(event);
  event = WeakEventOf<int>::Plus(event, handler);
  // The same handler is in the event twice. Minus removes one of the two, so the raise still
  // records a single "a1".
  event = WeakEventOf<int>::Minus(event, handler);
  event->Raise(1);
  EXPECT_THAT(calls, ElementsAre("a1"));
  EXPECT_THROW(WeakEventOf<int>::Minus(nullptr, handler), NullError);

  // A handler that removes itself still runs in that raise, and not in the next.
  struct Leaver : SharedObject {
    WeakEvent2Of<int, std::string>* event = nullptr;
    int calls = 0;
    void OnPair(int, std::string) {
      ++calls;
      // The handler built from this has to compare equal to the one added through the shared
      // pointer, or it would stay in the event.
      event->Remove({this, &Leaver::OnPair});
    }
  };
  WeakEvent2Of<int, std::string> pairs;
  const auto leaver = MakeShared<Leaver>();
  leaver->event = &pairs;
  pairs.Add({leaver, &Leaver::OnPair});
  pairs.Add({a, &Subscriber::OnPair});
  // The first handler leaves while the event is being walked. The second must not be skipped
  // because of that, hence "a2x".
  pairs.Raise(2, "x");
  pairs.Raise(3, "y");
  EXPECT_EQ(leaver->calls, 1);
  EXPECT_THAT(calls, ElementsAre("a1", "a2x", "a3y"));
}

TEST_F(EventsTest, EachHandlerRunsWhenOneFailsAndTheFailureIsReportedOnce) {
  std::vector<int> ran;
  Event<int> handlers;
  handlers += {owner, [&](int value) { ran.push_back(value); }};
  handlers += {owner, [](int) { throw StateError("The second handler failed"); }};
  handlers += {owner, [&](int value) { ran.push_back(value * 10); }};
  const ExpectedError failure("The second handler failed");
  // The second handler's exception is caught and logged inside this call, so the third still runs
  // and adds 4 * 10 = 40.
  DelegateUtil::InvokeEach(handlers, 4);
  EXPECT_THAT(ran, ElementsAre(4, 40));
  EXPECT_EQ(failure.Count(), 1);
}

TEST_F(EventsTest, ADelayedWalkCallsOnFramesZeroThirtyAndSixtyThenCompletes) {
  std::vector<std::pair<std::string, int>> calls;
  const int start = Time::FrameCount();
  const auto items = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"});
  // The first item is handed over during this call, at frame 0. The next two follow after 30
  // frames each, and completion comes in the same frame as the last item, since no pause follows
  // it.
  CoroutineScheduler::ForEachDelayed<std::string>(
      items, {owner, [&](std::string item) { calls.emplace_back(item, Time::FrameCount() - start); }}, 0.5f,
      {owner, [&] { calls.emplace_back("done", Time::FrameCount() - start); }});
  Frames(70);
  EXPECT_THAT(calls,
              ElementsAre(std::pair("a", 0), std::pair("b", 30), std::pair("c", 60), std::pair("done", 60)));

  calls.clear();
  // No frame is run after this call, so the single item must have been delivered before it
  // returned. The empty completion callback is simply not called.
  CoroutineScheduler::ForEachDelayed<std::string>(
      std::make_shared<std::vector<std::string>>(std::vector<std::string>{"one"}),
      {owner, [&](std::string item) { calls.emplace_back(item, 0); }}, 0.5f, {});
  EXPECT_THAT(calls, ElementsAre(std::pair("one", 0)))
      << "one item needs no pause, and no completion is fine";
}

TEST_F(EventsTest, APacedWalkPausesAsItsCurveSays) {
  std::vector<float> times;
  const auto items = std::make_shared<std::vector<int>>(std::vector{1, 2, 3, 4});
  const auto curve = std::make_shared<AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 1));
  bool done = false;
  // The pauses checked below fit curve(index / 4) * 2: 0, 0.25 * 2 = 0.5 and 0.5 * 2 = 1 second.
  // Together they take about 90 frames, so 120 leave room to finish.
  CoroutineScheduler::ForEachPaced<int>(
      items, {owner, [&](int) { times.push_back(static_cast<float>(Time::Now())); }}, curve, 2,
      {owner, [&] { done = true; }});
  Frames(120);
  ASSERT_EQ(times.size(), 4u);
  const float pauses[] = {times[1] - times[0], times[2] - times[1], times[3] - times[2]};
  // A wait never ends in the frame in which it began, so a pause of 0 takes one frame.
  EXPECT_NEAR(pauses[0], kFrame, kFrame / 2);
  // A wait can only end on a frame boundary, so it may overrun by up to one frame.
  EXPECT_NEAR(pauses[1], 0.5f, kFrame + 0.001f);
  EXPECT_NEAR(pauses[2], 1.0f, kFrame + 0.001f);
  EXPECT_TRUE(done);
}

TEST_F(EventsTest, AWalkWhoseListShrinksFailsWithoutCompleting) {
  const auto items = std::make_shared<std::vector<int>>(std::vector{1, 2, 3});
  std::vector<int> seen;
  bool done = false;
  CoroutineScheduler::ForEachDelayed<int>(items, {owner, [&](int item) { seen.push_back(item); }}, 0.1f,
                                          {owner, [&] { done = true; }});
  // The walk shares this list and has already delivered 1. It delivers 2 after 0.1 s, then reaches
  // for index 2, which no longer exists. That error is logged and the completion never runs.
  items->pop_back();
  {
    const ExpectedError outOfRange("outside");
    Frames(20);
  }
  EXPECT_THAT(seen, ElementsAre(1, 2));
  EXPECT_FALSE(done);

  const ExpectedError noAction("needs an action");
  const ExpectedError noCurve("needs a curve");
  // A missing action or curve is logged as an error instead of thrown to the caller, and the
  // completion stays uncalled.
  CoroutineScheduler::ForEachDelayed<int>(items, {}, 0.1f, {owner, [&] { done = true; }});
  CoroutineScheduler::ForEachPaced<int>(items, {owner, [](int) {}}, nullptr, 1,
                                        {owner, [&] { done = true; }});
  Frames(2);
  EXPECT_FALSE(done);
}

TEST_F(EventsTest, AReusePoolRefusesTheObjectOnItsTop) {
  int gets = 0, releases = 0;
  // The two callbacks count successful calls. Get succeeds four times in this test and Release
  // twice; the refused release must not reach its callback.
  ReusePool<std::string> pool({owner, [&] { ++gets; }}, {owner, [&] { ++releases; }});
  const auto first = pool.Get();
  EXPECT_EQ(pool.CountAll(), 1);
  EXPECT_TRUE(pool.Release(first));
  EXPECT_EQ(pool.CountActive(), 0);
  EXPECT_EQ(pool.Get(), first);
  EXPECT_EQ(pool.CountAll(), 1);

  pool.Release(first);
  {
    const ExpectedError twice("already there");
    EXPECT_FALSE(pool.Release(first));
    EXPECT_EQ(twice.Count(), 1);
  }
  // The pool holds one object here, so the first Get takes it and the second has to make a new
  // one. Had the double release been accepted, both would return the same object.
  EXPECT_NE(pool.Get(), pool.Get()) << "two users never share an object";
  EXPECT_EQ(std::pair(gets, releases), std::pair(4, 2));
}

TEST_F(EventsTest, StreamsConvertOnlyForTheirOwnHandlersAndStopWhenDisposed) {
  // Counts its conversions, to show that a value is not converted while the stream has no
  // handlers.
  struct Doubling : MappedStream<int, int> {
    using MappedStream::MappedStream;
    int conversions = 0;
    int Convert(const int& value) override { return ++conversions, value * 2; }
  };
  EventSource<int> source;
  Doubling stream(&source);
  PassThroughStream<int> same(&source);
  std::vector<int> heard;
  source.Raise(1);
  EXPECT_EQ(stream.conversions, 0);
  stream.Subscribe({owner, [&](int value) { heard.push_back(value); }});
  same.Subscribe({owner, [&](int value) { heard.push_back(-value); }});
  source.Raise(3);
  // After disposal the doubling stream no longer passes on values. The 4 reaches just the other
  // stream and is recorded as -4, with no 8 beside it.
  stream.Dispose();
  source.Raise(4);
  EXPECT_THAT(heard, ElementsAre(6, -3, -4));
  EXPECT_THROW(PassThroughStream<int>(nullptr), NullError);

  ObservableInt loud(1);
  int writes = 0;
  // Adding a handler does not call it with the current value, so the single write below accounts
  // for the whole count.
  loud += {owner, [&](int) { ++writes; }};
  loud.SetValue(1);
  EXPECT_EQ(writes, 1) << "an event value announces a write of the same value too";
}

TEST_F(EventsTest, AStateMachineExitsThenEnters) {
  std::string log;
  // The text is captured by value, because the parameter ends with this call while the action runs
  // later. The log is captured by reference so that the actions share it.
  const auto note = [&](std::string text) { return StateAction{owner, [&log, text] { log += text; }}; };
  KeyedStateMachine<int> machine;
  machine.AddState(1, note("+1"), note("~1"), note("-1"));
  machine.AddState(2, note("+2"), {}, note("-2"));
  EXPECT_THROW(machine.AddState(1, {}, {}, {}), ArgumentError);
  // Leaving when no state is current does nothing, but updating without one throws.
  machine.ExitState();
  EXPECT_THROW(machine.Update(), NullError);
  machine.ChangeState(1);
  machine.Update();
  // Changing to the state that is already current is not skipped: it exits and enters again, which
  // adds "-1+1".
  machine.ChangeState(1);
  machine.ChangeState(2);
  // State 2 was added without an update action, and updating it throws instead of doing nothing.
  EXPECT_THROW(machine.Update(), NullError);
  // An unknown key is refused before the current state is left. The key stays 2 and no "-2" is
  // logged until the explicit exit.
  EXPECT_THROW(machine.ChangeState(9), RangeError);
  EXPECT_EQ(*machine.CurrentKey(), 2);
  machine.ExitState();
  EXPECT_EQ(log, "+1~1-1+1-1+2-2");
}

// Stands in for a real handler and records which of the host's calls have reached it.
struct CountingHandler : HostedHandler {
  void Attach(Behaviour& attached) override { host = &attached; }
  void Ready() override { ++readies; }
  void Release() override { released = true; }
  Behaviour* host = nullptr;
  int readies = 0;
  bool released = false;
};

TEST_F(EventsTest, AHostToldItsHandlerAtTheEndOfTheFrame) {
  auto& host = Spawn<InterfaceHost<CountingHandler>>();
  EXPECT_THROW(host.ReleaseHandler(), NullError);
  host.CreateHandler();
  EXPECT_EQ(host.GetHandler()->host, &host);
  // Ready is put off to the end of the frame, so the count is still 0 until a frame has run.
  host.ScheduleReady();
  EXPECT_EQ(host.GetHandler()->readies, 0);
  Frames(1);
  EXPECT_EQ(host.GetHandler()->readies, 1);
  host.ReleaseHandler();
  // The host still returns its handler after the release, which is what lets the flag be read
  // here.
  EXPECT_TRUE(host.GetHandler()->released);
}

}  // namespace
}  // namespace util
