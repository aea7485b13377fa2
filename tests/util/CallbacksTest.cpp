/*
 * Tests callback containers for call order, removal during a call, vanished targets and failing
 * listeners. Each Listener appends its letter to a shared string, so the string spells who was
 * called and in which order; the letter '!' marks one that throws after writing.
 */
#include "util/UtilTest.h"
#include "util/callbacks/DelegateUtil.h"
#include "util/callbacks/EventValue.h"
#include "util/callbacks/OneShotNotifier.h"
#include "util/callbacks/WeakEvent.h"

namespace util {
namespace {

using CallbacksTest = UtilTest;

struct Listener : Tracked, INotifyListenerA {
  Listener(std::string& notes, char letter) : notes(notes), letter(letter) {}
  void OnFirstKind() override {
    notes += letter;
    if (letter == '!') throw Error("The listener failed");
  }

  std::string& notes;
  char letter;
};

TEST_F(CallbacksTest, AWeakEventDefersRemovalsAndDropsTheGone) {
  std::string notes;
  Listener a(notes, 'a');
  std::optional<Listener> b(std::in_place, notes, 'b');
  const Callback<> callA = {a, &Listener::OnFirstKind};
  WeakEvent event;
  // This handler runs first and removes one 'a' in each call, but a removal takes effect after the
  // call. The first call therefore still gives "aba", the second finds one 'a' left and adds it,
  // and the third adds nothing.
  event += {owner, [&] { event -= {a, &Listener::OnFirstKind}; }};
  event += callA;
  event += {*b, &Listener::OnFirstKind};
  event += callA;
  event.Invoke();
  EXPECT_EQ(notes, "aba");
  b.reset();
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(notes, "abaa");
  // The destroyed target is warned about once, in the second call, and dropped, so the third call
  // is silent about it.
  EXPECT_EQ(Count(warnings), 1);
  // A bare lambda has no owner whose lifetime the event could watch, so it is refused.
  EXPECT_THROW(event.Add([] {}), ArgumentError);
}

TEST_F(CallbacksTest, AWeakDelegateUnboxesItsArguments) {
  int sum = 0;
  const WeakDelegate add(Callback<int>(owner, [&](int amount) { sum += amount; }));
  Value arguments[] = {5};
  EXPECT_TRUE(add.Invoke(arguments));
  EXPECT_EQ(sum, 5);
  EXPECT_THROW(add.Invoke(), RangeError);
}

TEST_F(CallbacksTest, AFailingListenerDoesNotStopTheOthers) {
  std::string notes;
  Listener listeners[] = {{notes, 'a'}, {notes, '!'}, {notes, 'c'}};
  OneShotNotifier notifier;
  Event<> event;
  for (Listener& listener : listeners) {
    notifier.AddFirstKind(listener);
    event += {listener, &Listener::OnFirstKind};
  }
  const ExpectedError failure("The listener failed");
  notifier.NotifyFirstKind();
  notifier.NotifyFirstKind();
  HandlerInvoker::InvokeEach(event);
  // The notifier calls the latest listener first, giving "c!a", and its second call adds nothing.
  // The event then adds "a!c" in the order of subscription. The throwing listener stops neither.
  EXPECT_EQ(notes, "c!aa!c");
  EXPECT_THROW(notifier.AddFirstKind(listeners[0]), StateError);
}

TEST_F(CallbacksTest, AnObservedValueAnnouncesEveryLoudWrite) {
  ObservableInt value(1);
  std::vector<int> heard;
  value += {owner, [&](int written) { heard.push_back(written); }};
  // Writing the value it already holds must still be announced.
  value.SetValue(1);
  value.SetValueWithoutNotify(2);
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_EQ(value.GetValue(), 2);
}

}  // namespace
}  // namespace util
