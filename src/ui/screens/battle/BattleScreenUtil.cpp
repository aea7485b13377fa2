/*
 * Small text, icon and dialog helpers that the battle's panels call; they keep no state of their
 * own.
 */
#include "ui/screens/battle/BattleScreenUtil.h"

#include <cmath>

#include "battle/BattleAssets.h"
#include "battle/GameplayModel.h"
#include "battle/controller/BattleController.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"

namespace game::BattleScreenUtil {
namespace {

constexpr int kBranchWaveText = 80110036;
constexpr int kGiveUpQuestion = 80140015;
constexpr int kGiveUpLabel = 80140007;
constexpr int kFightOnLabel = 80140016;

}  // namespace

std::string OutOf(const FormatArg& value, const FormatArg& total) {
  return ToText(value) + "/" + ToText(total);
}

std::string WaveText(float progress) {
  // A fraction marks a branch wave: 2.5 differs from its floor, 2, and gets the name, while 3 in a
  // stage of five waves gives `3/5`.
  if (progress != std::floor(progress)) return GameRoot::GetText(kBranchWaveText);
  return OutOf(progress, GameplayModel::CountListItems(*Battle().GetStageConfig()));
}

std::string ClassIcon(const CharacterRow& character) {
  return AssetPath::ClassIconPrefix + ToText(character.classNumber);
}

void ConfirmGiveUp() {
  const Ref<BattleController> battle = GameRoot::Instance().GetGameplayController();
  // Without a running battle there is nothing to give up, so no question appears.
  if (!battle) return;
  GameRoot::ShowMessage(kGiveUpQuestion, kGiveUpLabel, {battle, &BattleController::Forfeit}, kFightOnLabel);
}

}  // namespace game::BattleScreenUtil
