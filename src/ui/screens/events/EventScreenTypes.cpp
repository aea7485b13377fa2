/*
 * Registers the panel and view types of the event screens in a single call, the reward pass and
 * its preview included.
 */
#include "ui/screens/events/EventScreenTypes.h"

#include "base/Describe.h"
#include "ui/screens/events/ActivityContentView.h"
#include "ui/screens/events/ActivityPanel.h"
#include "ui/screens/events/RewardPassPanel.h"

namespace game {

void RegisterEventScreenTypes() {
  RegisterTypes<ActivityChoicePanel, ActivityContentView, ActivityPanel, PassPreviewPanel, RewardPassPanel>();
}

}  // namespace game
