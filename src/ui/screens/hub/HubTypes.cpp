#include "ui/screens/hub/HubTypes.h"

#include "base/Describe.h"
#include "ui/screens/hub/HubPanel.h"

namespace game {

void RegisterHubTypes() { RegisterTypes<HubPanel>(); }

}  // namespace game
