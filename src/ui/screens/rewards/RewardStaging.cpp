/*
 * Gathers the helpers that the reward screens share: two start motion on a view node, and the
 * others answer yes-or-no questions about a row without changing it.
 */
#include "ui/screens/rewards/RewardStaging.h"

#include "base/Text.h"
#include "core/GameBehaviour.h"
#include "data/rows/CharacterRows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/ViewRegistry.h"

namespace game {

void PlayOnce(const Ref<ViewNode>& node, std::string_view name, std::string_view nextName) {
  GameBehaviour::PlayGraphicAnimation(node->GetGameObject(), 0, name, /*loop=*/false, nextName);
}

Tween FadeInFromWhite(const Ref<ViewNode>& node, float seconds) {
  node->SetActive(true);
  // `From` makes transparent white the start, so the fade ends at the colour the graphic has when
  // this is called.
  return Tweens::Color(*node->GetComponent<Graphic>(), kTransparentWhite, seconds).From();
}

bool IsEquipment(const ConfigRow& row) { return row.tableIndex == DataTableName::ModelPart; }

// RewardRevealCard puts the same value into the name of the effect prefab it loads.
bool HasRevealEffect(const ConfigRow& row) { return row.param3 == 2 || row.param3 == 3; }

bool ListsUnit(const EquipmentRow& equipment, int characterId) {
  return ContainsText(equipment.unitList, std::to_string(characterId));
}

}  // namespace game
