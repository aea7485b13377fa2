/*
 * Hands the component types of the guide screens to RegisterTypes in one call; a type left out
 * here is not registered by it.
 */
#include "ui/screens/guide/GuideTypes.h"

#include "base/Describe.h"
#include "ui/screens/guide/GuideMaskGraphic.h"
#include "ui/screens/guide/GuidePagesPanel.h"
#include "ui/screens/guide/GuidePanel.h"
#include "ui/screens/guide/GuidePointer.h"
#include "ui/screens/guide/RectFollower.h"

namespace game {

void RegisterGuideTypes() {
  RegisterTypes<GuideMaskGraphic, GuidePagesPanel, GuidePanel, GuidePointer, RectFollower>();
}

}  // namespace game
