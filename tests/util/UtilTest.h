/*
 * Common ground for the util tests: it makes the util types known to the engine, offers short ways
 * to build nodes and to list names, and collects logged warnings for tests to count.
 */
#pragma once

#include <string>
#include <vector>

#include "base/Collections.h"
#include "support/Near.h"
#include "support/WorldTest.h"
#include "util/Util.h"
#include "util/UtilTypes.h"

namespace util {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class UtilTest : public WorldTest {
 protected:
  // Runs before the members of derived fixtures are built, so those can already spawn util types.
  UtilTest() { RegisterUtilTypes(); }

  static Transform& Node(std::string name, Ref<Transform> parent = nullptr) {
    return GameObject::Create(std::move(name), parent).GetTransform();
  }

  template <class Objects>
  static std::vector<std::string> Names(const Objects& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) names.push_back(object->Name());
    return names;
  }

  /// Owns the callbacks of a test.
  Tracked owner;
  std::vector<std::string> warnings;

 private:
  // Declared after warnings, so it is destroyed first and cannot write into a vector that is gone.
  base::LogSink warningSink{[this](base::LogLevel level, std::string_view line) {
    if (level == base::LogLevel::Warning) warnings.emplace_back(line);
  }};
};

}  // namespace util
