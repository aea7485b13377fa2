/*
 * Runs the tests, and fails the running one for a failure-level log line that no `ExpectedError`
 * claims.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "support/ExpectedError.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const base::LogSink failOnErrors([](base::LogLevel level, std::string_view line) {
    if (IsFailure(level) && !ExpectedError::Claim(line)) ADD_FAILURE() << "Unexpected error line: " << line;
  });
  return RUN_ALL_TESTS();
}
