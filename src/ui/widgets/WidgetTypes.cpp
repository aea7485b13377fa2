#include "ui/widgets/WidgetTypes.h"

#include "base/Describe.h"
#include "ui/widgets/DeveloperPanels.h"
#include "ui/widgets/RenderHelpers.h"
#include "ui/widgets/SceneWidgets.h"
#include "ui/widgets/ScreenShaderEffect.h"
#include "ui/widgets/WebViewBridge.h"
#include "ui/widgets/effects/GradientEffects.h"
#include "ui/widgets/effects/MaterialEffects.h"
#include "ui/widgets/effects/ShadowEffects.h"
#include "ui/widgets/effects/TextEffects.h"
#include "ui/widgets/effects/UiMeshEffect.h"
#include "ui/widgets/effects/WarpEffects.h"
#include "ui/widgets/richtext/AppendingImageText.h"
#include "ui/widgets/richtext/InlineRichText.h"
#include "ui/widgets/scroll/RecyclingScrollView.h"
#include "ui/widgets/scroll/ScrollHelpers.h"
#include "ui/widgets/scroll/VirtualScrollList.h"

namespace game {

void RegisterWidgetTypes() {
  RegisterTypes<RecyclingScrollViewVertical, HorizontalRecyclingScrollView, ScrollViewStarter,
                VirtualScrollList, WindowedScrollList, WrapAroundScroll, ScrollItemCuller,
                VerticalStackLayout>();
  RegisterTypes<UiMeshEffect, DropShadowEffect, FourWayOutline, EightWayOutline, SoftShadow, BevelEffect,
                ExtrudedShadow, TwoColorGradientEffect, UIGradientEffect, CurveBendEffect,
                CornerWarpEffect>();
  RegisterTypes<LetterSpacingEffect, VisibleCharacterLimit, TypewriterText>();
  RegisterTypes<DualColorMaterialEffect, TintMaterialEffect, TextureMaterialEffect, RectTextureMaskEffect>();
  RegisterTypes<InlineSpriteSheet, InlineImageGraphic, InlineImageManager, InlineRichText,
                StandaloneInlineRichText, AppendingImageText>();
  RegisterTypes<WebViewBridge, SmoothNormalBaker, DepthTextureEnabler, DeferredSkinApplier, EventLight>();
  RegisterTypes<ScreenShaderEffect>();
  RegisterTypes<BlankTopPanel, InitLoggingPanel, ShowLoggingPanel, NoticePanel, DebugPanelButtons,
                TextSetting, AddressSetting, VersionSetting>();
}

}  // namespace game
