/*
 * Links the live announcements into a chain from `innermost` outwards, along which `Claim` offers
 * each error line to all of them.
 */
#include "support/ExpectedError.h"

#include <gtest/gtest.h>

#include <utility>

namespace {
ExpectedError* innermost = nullptr;
}

ExpectedError::ExpectedError(std::string text)
    : text(std::move(text)), outer(std::exchange(innermost, this)) {}

ExpectedError::~ExpectedError() {
  // Searches for its own link, so announcements may be destroyed in any order.
  ExpectedError** link = &innermost;
  while (*link != this) link = &(*link)->outer;
  *link = outer;
  if (count == 0) ADD_FAILURE() << "No error line contained \"" << text << '"';
}

bool ExpectedError::Claim(std::string_view line) {
  bool claimed = false;
  for (ExpectedError* expected = innermost; expected; expected = expected->outer) {
    if (line.find(expected->text) == std::string_view::npos) continue;
    ++expected->count;
    claimed = true;
  }
  return claimed;
}
