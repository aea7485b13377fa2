/*
 * Registers the seven chapter screens in one call, which has to run before one of them is looked
 * up by name. A new screen of this group must join one of the two lists.
 */
#include "ui/screens/chapters/ChapterTypes.h"

#include "base/Describe.h"
#include "ui/screens/chapters/CharacterSheetPanel.h"
#include "ui/screens/chapters/CollectionGroupPanel.h"
#include "ui/screens/chapters/CollectionListPanel.h"
#include "ui/screens/chapters/CollectionMilestonePanel.h"
#include "ui/screens/chapters/FeatureUnlockPanel.h"
#include "ui/screens/chapters/PartyFormationPanel.h"
#include "ui/screens/chapters/StagePreparationPanel.h"

namespace game {

void RegisterChapterTypes() {
  RegisterTypes<CollectionListPanel, CollectionGroupPanel, CollectionMilestonePanel, FeatureUnlockPanel>();
  RegisterTypes<StagePreparationPanel, PartyFormationPanel, CharacterSheetPanel>();
}

}  // namespace game
