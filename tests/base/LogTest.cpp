/*
 * Checks that a LogSink hears formatted lines from its construction to its destruction and nothing
 * afterwards.
 */
#include "base/Log.h"

#include <gmock/gmock.h>

namespace base {

TEST(Log, ASinkHearsLinesOnlyWhileItLives) {
  std::vector<std::string> heard;
  {
    const LogSink sink([&](LogLevel, std::string_view line) { heard.emplace_back(line); });
    Log::Warning("{} left", 3);
  }
  Log::Info("too late");
  EXPECT_THAT(heard, testing::ElementsAre("3 left"));
}

}  // namespace base
