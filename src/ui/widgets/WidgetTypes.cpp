#include "ui/widgets/WidgetTypes.h"

#include "base/Describe.h"
#include "ui/widgets/effects/UiMeshEffect.h"
#include "ui/widgets/scroll/RecyclingScrollView.h"
#include "ui/widgets/scroll/ScrollHelpers.h"
#include "ui/widgets/scroll/VirtualScrollList.h"

namespace game {

void RegisterWidgetTypes() {
  RegisterTypes<RecyclingScrollViewVertical, HorizontalRecyclingScrollView, VirtualScrollList,
                WindowedScrollList, WrapAroundScroll, ScrollItemCuller, VerticalStackLayout>();
  RegisterTypes<UiMeshEffect>();
}

}  // namespace game
