/*
 * Exercises the typed dispatcher, first through a probe component whose effects show only in the
 * log, then directly. The fixture's sink collects the probe's info lines, so a test triggers the
 * probe and compares what was heard.
 */
#include <string>
#include <vector>

#include "base/Log.h"
#include "services/EventDispatcherProbe.h"
#include "services/TypedEventDispatcher.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class DispatcherProbe : public WorldTest {
 protected:
  std::vector<std::string> heard;

 private:
  // Declared after heard and therefore destroyed before it, so the sink cannot write into a vector
  // that is gone.
  base::LogSink sink{[this](base::LogLevel level, std::string_view line) {
    if (level == base::LogLevel::Info && line.starts_with(EventDispatcherProbe::kLogPrefix))
      heard.emplace_back(line);
  }};
};

TEST_F(DispatcherProbe, SendsAtOnceQueuesUntilFlushedAndHearsNothingWhenDisabled) {
  EventDispatcherProbe& probe = Spawn<EventDispatcherProbe>();
  const std::string prefix = EventDispatcherProbe::kLogPrefix;

  probe.SendTest();
  // One SendTest() leads to two lines: one with the payload 100 and one with the prefix alone.
  EXPECT_EQ(heard, (std::vector<std::string>{prefix + " 100", prefix}));
  heard.clear();
  probe.QueueTest();
  EXPECT_TRUE(heard.empty());
  probe.FlushTest();
  EXPECT_EQ(heard, std::vector<std::string>{prefix + " 200"});
  probe.FlushTest();
  // The second flush adds nothing, since the first one used up the queue.
  EXPECT_EQ(heard.size(), 1u);

  heard.clear();
  // Disabling must cut off both the immediate and the queued path, so all three calls follow it.
  probe.SetEnabled(false);
  probe.QueueTest();
  probe.SendTest();
  probe.FlushTest();
  EXPECT_TRUE(heard.empty());
}

TEST_F(DispatcherProbe, AnIdKeepsThePayloadTypeOfItsFirstListener) {
  TypedEventDispatcher& dispatcher = TypedEventDispatcher::Instance();
  Tracked owner;
  int sum = 0;
  dispatcher.AddListener(7, Callback<int>{&owner, [&sum](int value) { sum += value; }});
  // The first listener fixed id 7 to int. Had this one been accepted, the string sent below would
  // add 1000 to the sum.
  dispatcher.AddListener(7, Callback<std::string>{&owner, [&sum](std::string) { sum += 1000; }});
  dispatcher.Send(7, 5);
  dispatcher.Send(7, std::string("ignored"));
  // Nobody listens to id 8, so flushing this entry must simply have no effect.
  dispatcher.Queue(8, 3);
  dispatcher.Flush();
  EXPECT_EQ(sum, 5);
}

}  // namespace
}  // namespace game
