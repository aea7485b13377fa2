#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "core/Game.h"

namespace game {

namespace UiArgs {

/// The hook through which the platform bridges trace their calls. This build writes no trace.
void Make3(const auto& /*first*/, const auto& /*second*/, const auto& /*third*/) {}

}  // namespace UiArgs

namespace UnitStatHelpers {

/// Adds to the base value or the rate of one of the four main attributes, whose entry must exist. A negative
/// value adds nothing, and other attributes are left alone.
void AddBonus(OrderedMap<int, float>& attributes, int attributeId, double value);
/// "10|2.5" is 10 at level 1 and 2.5 more for each level after it. One number holds at all levels, and no
/// text is 0.
float ParseLevelValue(std::string_view text, int level);
/// Describes a unit in battle, for a report: the party, its numbers, its statuses and its gear.
OrderedMap<std::string, std::string> BuildParameterMap(const UnitModel& unit);

}  // namespace UnitStatHelpers
}  // namespace game
