#pragma once

#include <string>

#include "base/Format.h"
#include "core/Game.h"
#include "core/RowIds.h"
#include "core/SkeletonClips.h"

namespace game {

namespace AssetPath {
inline constexpr char StatusIconPrefab[] = "StatusIcon";
}

/// What the battle's panels share.
namespace BattleScreenUtil {

/// "3/5"
std::string OutOf(const FormatArg& value, const FormatArg& total);
/// Which of the stage's waves that is; a branch wave, at a half, has a name in place of a number.
std::string WaveText(float progress);
std::string ClassIcon(const CharacterRow& character);
/// Asks whether to give the battle up. The answer belongs to the battle, so the asker may close meanwhile.
void ConfirmGiveUp();

}  // namespace BattleScreenUtil
}  // namespace game
