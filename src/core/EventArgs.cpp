/*
 * Turns the tail of an event's payload into text arguments, through the same checked element
 * access that the header's typed getters use.
 */
#include "core/EventArgs.h"

#include "base/Collections.h"

namespace game {
namespace {

FormatArg ToTextArg(const Value& value) {
  if (value.Is<FormatArg>()) return value.As<FormatArg>();
  if (value.Is<int>()) return value.As<int>();
  if (value.Is<float>()) return value.As<float>();
  return value.ToString();
}

}  // namespace

const Value& EventArgs::operator[](int index) const { return At(values, index); }

TextArgs EventArgs::TextArgsFrom(int first) const {
  TextArgs args;
  // A start at or past the count gives an empty list.
  for (int i = first; i < Count(); ++i) args.push_back(ToTextArg((*this)[i]));
  return args;
}

}  // namespace game
