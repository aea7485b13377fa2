#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "base/DateTime.h"
#include "base/Numbers.h"
#include "engine/math/Color.h"

// Marks for described fields that tell an editing tool how to offer them. They only carry data.
namespace util {

struct IntValueAttribute {
  int value = 9999;
};

struct MaskRangeAttribute {
  char16_t maskChar = u'*';
  bool flag = true;
  int minimum = 0;
  int maximum = base::kIntMax;
};

struct ColourDurationAttribute {
  explicit ColourDurationAttribute(int seconds = 600) : duration(0, 0, seconds) {}

  engine::Color colour;
  base::TimeSpan duration;
};

struct FlagAttribute {
  bool on = true;
};

/// Each end is a number, or the name of the member that holds it.
struct RangeSourceAttribute {
  RangeSourceAttribute(float a, float b) : min(std::min(a, b)), max(std::max(a, b)) {}
  RangeSourceAttribute(std::string minSource, float max) : max(max), minSource(std::move(minSource)) {}
  RangeSourceAttribute(float min, std::string maxSource) : min(min), maxSource(std::move(maxSource)) {}
  RangeSourceAttribute(std::string minSource, std::string maxSource)
      : minSource(std::move(minSource)), maxSource(std::move(maxSource)) {}

  float min = 0;
  float max = 0;
  std::string minSource;
  std::string maxSource;
};

}  // namespace util
