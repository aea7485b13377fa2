/*
 * Hands a fixed list of core types to `RegisterTypes` in one call. The template argument list is
 * all that decides what gets registered here, so adding a type means naming it there and including
 * the header that declares it.
 */
#include "core/CoreTypes.h"

#include "base/Describe.h"
#include "core/FunctionNavigator.h"
#include "core/GameLauncher.h"
#include "core/ObjectValueTags.h"
#include "core/assets/AssetLoader.h"
#include "core/assets/ContentHolder.h"
#include "core/scenes/LightColorCycler.h"
#include "core/scenes/ReactivateAfterDelay.h"
#include "core/scenes/SortingOffsetGroup.h"
#include "core/settings/GameSettingsAsset.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DimState.h"

namespace game {

void RegisterCoreTypes() {
  RegisterTypes<GameSettingsAsset, GameBehaviour, GameLauncher, AssetLoader, ContentHolder, FunctionNavigator,
                ObjectValueTags, DimState, TabButtonSprites, ToggleVisual, SortingOffsetGroup,
                LightColorCycler, ReactivateAfterDelay>();
}

}  // namespace game
