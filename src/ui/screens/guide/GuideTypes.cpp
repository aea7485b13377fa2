#include "ui/screens/guide/GuideTypes.h"

#include "base/Describe.h"
#include "ui/screens/guide/GuidePagesPanel.h"

namespace game {

void RegisterGuideTypes() { RegisterTypes<GuidePagesPanel>(); }

}  // namespace game
