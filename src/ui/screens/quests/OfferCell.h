#pragma once

#include <string>

#include "core/EventArgs.h"

namespace game::OfferCell {

/// The colours of an offer's status line: finished, and not to be had now.
inline constexpr char kClaimedColor[] = "#9db8c8";
inline constexpr char kInProgressColor[] = "#7fdcd2";

/// The arguments of an offer's progress line, count and target; once the count reaches the target, both are
/// marked as reached.
TextArgs ProgressArgs(int count, int target);

}  // namespace game::OfferCell
