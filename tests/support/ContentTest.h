#pragma once

#include <filesystem>

#include "support/WorldTest.h"

/// Where the build has packed `assets/` and `tests/content/`. The target `content` makes it.
std::filesystem::path BuiltContentFolder();

/// A test in a world that has the game's content, with the shipped files in its data folder.
class ContentTest : public WorldTest {
 protected:
  ContentTest();
};
