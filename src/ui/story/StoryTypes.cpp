#include "ui/story/StoryTypes.h"

#include "base/Describe.h"
#include "ui/story/BattleCaptionOverlay.h"
#include "ui/story/SpineAnimationTrack.h"
#include "ui/story/StoryClips.h"
#include "ui/story/StoryCutsceneDriver.h"
#include "ui/story/StoryDialoguePanel.h"
#include "ui/widgets/PositionSortingOrder.h"

namespace game {

void RegisterStoryTypes() {
  RegisterTypes<SpineAnimationTrack, SpineAnimationClip, PositionSortingOrder, LocalizedTextClip,
                GameEventClip>();
  RegisterTypes<BattleCaptionOverlay, ClickToAdvance, StoryCutsceneDriver, StoryDialoguePanel>();
}

}  // namespace game
