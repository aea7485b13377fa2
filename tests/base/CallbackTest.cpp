#include "base/Callback.h"

#include <gmock/gmock.h>

#include <unordered_set>

#include "base/Errors.h"

namespace base {
namespace {

struct Listener : SharedObject {
  Listener(std::string& trace, char letter) : trace(trace), letter(letter) {}
  void Hear(int times) { trace.append(times, letter); }
  void Nod() { trace += '.'; }

  std::string& trace;
  char letter;
};

TEST(Ref, ADeadOneThrowsButStaysTheSameKey) {
  std::string trace;
  auto owner = MakeShared<Listener>(trace, 'a');
  const Ref<Listener> ref = *owner;
  std::unordered_set<Ref<Listener>> keys{ref};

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

  event(2);
  EXPECT_EQ(trace, "acc");
  event(2);
  EXPECT_EQ(trace, "acc.");
}

TEST(Event, RemovalTakesOutTheLastEqualCallback) {
  std::string trace;
  const auto a = MakeShared<Listener>(trace, 'a');
  const auto b = MakeShared<Listener>(trace, 'b');
  Event<int> event;
  for (const auto& owner : {a, b, a}) event += {owner, &Listener::Hear};
  event -= {a, &Listener::Nod};
  event -= {a, &Listener::Hear};
  event(1);
  EXPECT_EQ(trace, "ab");
}

}  // namespace
}  // namespace base
