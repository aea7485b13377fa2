#pragma once

#include <string>
#include <string_view>

/// Announces error lines that contain a text. Any other error line fails the running test, and so does an
/// announcement that goes out of scope without having been met.
class ExpectedError {
 public:
  explicit ExpectedError(std::string text);
  ExpectedError(const ExpectedError&) = delete;
  ExpectedError& operator=(const ExpectedError&) = delete;
  ~ExpectedError();

  int Count() const { return count; }

  /// Counts the line for every announcement that it meets; false when there is none.
  static bool Claim(std::string_view line);

 private:
  std::string text;
  int count = 0;
  ExpectedError* outer;
};
