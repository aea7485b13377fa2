/*
 * Registers the component types that make up the battlefield, grouped as effects, the grid with
 * its cells and objects, cell overlays, and the parts of unit actors. RegisterBattleTypes calls it
 * before registering its own types, so a new field component belongs in one of these lists.
 */
#include "battle/FieldTypes.h"

#include "base/Describe.h"
#include "battle/actors/ActorHelpers.h"
#include "battle/actors/HitNumberPopup.h"
#include "battle/actors/UnitActor.h"
#include "battle/effects/EffectsManager.h"
#include "battle/field/BattleGrid.h"
#include "battle/field/BattlefieldInput.h"
#include "battle/field/CellMarkers.h"
#include "battle/field/CellOverlays.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldCellView.h"
#include "battle/field/FieldObject.h"
#include "battle/field/TimelinePlayer.h"

namespace game {

void RegisterFieldTypes() {
  RegisterTypes<EffectsManager, EffectLifetime>();
  RegisterTypes<BattleGrid, BattlefieldInput, CellMarkers, FieldCell, FieldCellView, FieldObjectView,
                TimelinePlayer>();
  RegisterTypes<CellCoordinateOverlay, CellInspector>();
  RegisterTypes<UnitActor, HitNumberPopup, BoneAttachment, LayerSwitcher, AnimatorStateHook>();
}

}  // namespace game
