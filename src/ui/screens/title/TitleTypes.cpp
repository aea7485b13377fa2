/*
 * Registers the title's behaviours and panels in one call; a new type of this group has to join
 * the list.
 */
#include "ui/screens/title/TitleTypes.h"

#include "base/Describe.h"
#include "ui/screens/title/MainSceneLauncher.h"
#include "ui/screens/title/OpeningSequence.h"
#include "ui/screens/title/TitlePanel.h"
#include "ui/screens/title/VideoGalleryPanel.h"

namespace game {

void RegisterTitleTypes() {
  RegisterTypes<MainSceneLauncher, OpeningSequence, TitlePanel, VideoGalleryPanel>();
}

}  // namespace game
