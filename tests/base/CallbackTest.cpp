/*
 * Exercises references that notice the death of their owner, and events that call such owners.
 * Listeners append to one shared trace, so its text shows who was called, in what order and with
 * what argument. A round works on the callbacks present when it began: changes made by a callback
 * count from the next round, but an owner that dies in the meantime is skipped.
 */
#include "base/Callback.h"

#include <gmock/gmock.h>

#include <unordered_set>

#include "base/Errors.h"

namespace base {
namespace {

struct Listener : SharedObject {
  Listener(std::string& trace, char letter) : trace(trace), letter(letter) {}
  void Hear(int times) { trace.append(times, letter); }
  // Takes no argument, yet it can be added to an Event<int>, which then drops the value.
  void Nod() { trace += '.'; }

  std::string& trace;
  char letter;
};

TEST(Ref, ADeadOneThrowsButStaysTheSameKey) {
  std::string trace;
  auto owner = MakeShared<Listener>(trace, 'a');
  const Ref<Listener> ref = *owner;
  std::unordered_set<Ref<Listener>> keys{ref};

  // Released before the next one is made, so that the slot is free to be reused. The old reference
  // must not come to mean the new object, and it must still be found in the set by its unchanged
  // hash.
  owner = nullptr;
  owner = MakeShared<Listener>(trace, 'b');  // Takes over the first one's slot.
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref.IsSet());
  EXPECT_TRUE(ref != Ref<Listener>(*owner));
  EXPECT_THROW(ref->Nod(), NullError);
  EXPECT_EQ(keys.erase(ref), 1u);
}

TEST(Event, CallsASnapshotAndSkipsOwnersThatDieInMidRound) {
  std::string trace;
  auto a = MakeShared<Listener>(trace, 'a');
  auto b = MakeShared<Listener>(trace, 'b');
  const auto c = MakeShared<Listener>(trace, 'c');
  Event<int> event;
  event += {a, [&, self = a.Get()] {
              a = b = nullptr;
              event -= {c, &Listener::Hear};
              event += {c, &Listener::Nod};
              self->Hear(1);  // Still pinned by this call.
            }};
  event += {b, &Listener::Hear};
  event += {c, &Listener::Hear};

  // The first callback writes a, b is dead and skipped, and c still hears 2 although it was just
  // removed, which gives acc. In the next round only the added Nod is left and writes the dot.
  event(2);
  EXPECT_EQ(trace, "acc");
  event(2);
  EXPECT_EQ(trace, "acc.");
}

TEST(Event, ARoundKeepsItsCallbacksWhileTheEventOutgrowsItsFirstOneAndEmpties) {
  std::string trace;
  const auto a = MakeShared<Listener>(trace, 'a');
  const auto b = MakeShared<Listener>(trace, 'b');
  const auto c = MakeShared<Listener>(trace, 'c');
  Event<int> event;
  Event<int>::Handler grow;
  Event<int>::Handler shrink;
  const Event<int>::Handler hearB{b, &Listener::Hear};
  // Adds the others only while it is alone, hence in the first round. The handlers have names
  // because taking one out needs a copy equal to the one that was added.
  grow = {a, [&] {
            trace += 'g';
            if (event.Count() == 1) {
              event += shrink;
              event += hearB;
            }
          }};
  shrink = {c, [&] {
              trace += 's';
              event -= grow;
              event -= hearB;
              event -= shrink;
              event += {a, &Listener::Nod};
            }};

  event += grow;
  event(2);  // The two added in mid-round wait for the next one.
  EXPECT_EQ(trace, "g");
  EXPECT_EQ(event.Count(), 3u);
  event(2);  // All three are taken out in mid-round, and b still hears this one.
  EXPECT_EQ(trace, "ggsbb");
  EXPECT_EQ(event.Count(), 1u);
  event(2);
  EXPECT_EQ(trace, "ggsbb.");
  event -= {a, &Listener::Nod};
  EXPECT_FALSE(event);
  // Calling an event without callbacks does nothing.
  event(2);
  EXPECT_EQ(trace, "ggsbb.");
}

TEST(Event, RemovalTakesOutTheLastEqualCallback) {
  std::string trace;
  const auto a = MakeShared<Listener>(trace, 'a');
  const auto b = MakeShared<Listener>(trace, 'b');
  Event<int> event;
  for (const auto& owner : {a, b, a}) event += {owner, &Listener::Hear};
  // Removing a callback that was not added changes nothing. The next removal takes the second a
  // and not the first, so the trace is ab and not ba.
  event -= {a, &Listener::Nod};
  event -= {a, &Listener::Hear};
  event(1);
  EXPECT_EQ(trace, "ab");
}

}  // namespace
}  // namespace base
