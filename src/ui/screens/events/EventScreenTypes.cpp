#include "ui/screens/events/EventScreenTypes.h"

#include "base/Describe.h"
#include "ui/screens/events/RewardPassPanel.h"

namespace game {

void RegisterEventScreenTypes() { RegisterTypes<PassPreviewPanel, RewardPassPanel>(); }

}  // namespace game
