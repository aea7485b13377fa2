/*
 * Registers the mobile layer's types with the base library from one function. RegisterPanelTypes
 * runs first for the types it handles itself, then a series of base::RegisterTypes calls takes the
 * rest as template arguments. Since the types are named at compile time, their headers have to be
 * included here, which is why the include list is so long. The function takes no input, keeps no
 * state and returns nothing.
 */
#include "mobile/MobileTypes.h"

#include "base/Describe.h"
#include "mobile/demo/BannerDemo.h"
#include "mobile/demo/BridgeServicesDemo.h"
#include "mobile/demo/ConnectionStatusDemo.h"
#include "mobile/demo/DemoButtons.h"
#include "mobile/demo/DemoCardViews.h"
#include "mobile/demo/DemoItemViews.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/demo/DemoWidgets.h"
#include "mobile/demo/FacadeDemoPanel.h"
#include "mobile/demo/LineListDemo.h"
#include "mobile/demo/PermissionDemo.h"
#include "mobile/demo/RecordServicesDemo.h"
#include "mobile/demo/ScreenFitting.h"
#include "mobile/demo/SocialDemoBehaviour.h"
#include "mobile/demo/SocialHubDemo.h"
#include "mobile/demo/UnitPlacement.h"
#include "mobile/demo/panels/PanelTypes.h"
#include "mobile/facade/SdkCallbackHub.h"
#include "mobile/facade/SdkFacade.h"
#include "mobile/facade/SdkFacadeHelpers.h"
#include "mobile/hubs/BannerViews.h"
#include "mobile/hubs/ScreenshotSender.h"
#include "mobile/hubs/SdkAccountHelper.h"
#include "mobile/hubs/SdkEventHubA.h"
#include "mobile/hubs/SdkEventHubB.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkEventHubD.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/hubs/SdkEventHubG.h"
#include "mobile/hubs/SdkEventHubH.h"
#include "mobile/hubs/SdkEventHubI.h"
#include "mobile/hubs/SdkEventHubK.h"
#include "mobile/hubs/SdkItemCatalog.h"
#include "mobile/hubs/SdkItemReceiver.h"
#include "mobile/hubs/SdkReceivers.h"
#include "mobile/hubs/SdkRecordListHub.h"
#include "mobile/hubs/SdkRequestCallbackHub.h"
#include "mobile/native/PersistentNativeFacade.h"
#include "mobile/promo/PromoConnector.h"
#include "mobile/promo/PromoPayload.h"
#include "mobile/promo/PromoRequestBridges.h"
#include "mobile/receivers/CodedCallbackRegistry.h"
#include "mobile/receivers/DatePickers.h"
#include "mobile/receivers/ItemListService.h"
#include "mobile/receivers/LocalNotifications.h"
#include "mobile/receivers/NotificationReceivers.h"
#include "mobile/receivers/SdkDialogs.h"
#include "mobile/receivers/SdkLineParser.h"
#include "mobile/receivers/SdkLineServices.h"
#include "mobile/receivers/SdkNativeMessageHub.h"
#include "mobile/receivers/SdkPictureService.h"
#include "mobile/receivers/SdkShareBridge.h"
#include "mobile/receivers/SdkSmallReceivers.h"
#include "mobile/services/ImagePrefsCache.h"
#include "mobile/services/NotificationScheduler.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/ServiceRunners.h"
#include "mobile/services/social/SdkImageService.h"
#include "mobile/services/social/SdkPrefsStringHolder.h"
#include "mobile/services/social/SdkSocialSession.h"
#include "mobile/services/social/SignedSocialRequest.h"
#include "mobile/services/social/SocialApiRequest.h"
#include "mobile/services/social/SocialPostRunner.h"
#include "mobile/services/wrappers/CatalogueService.h"
#include "mobile/services/wrappers/ConnectionStateService.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/KeyValueService.h"
#include "mobile/services/wrappers/KeyedMessages.h"
#include "mobile/services/wrappers/MiscServices.h"
#include "mobile/services/wrappers/PayloadReceivers.h"
#include "mobile/services/wrappers/PendingTextService.h"
#include "mobile/services/wrappers/ReplyServices.h"
#include "mobile/services/wrappers/SavedDataService.h"
#include "mobile/services/wrappers/ServiceSingletonBase.h"
#include "mobile/services/wrappers/TimedRecordService.h"
#include "mobile/services/wrappers/ValueReceivers.h"
#include "mobile/settings/SdkSettings.h"
// Service wrappers A.
#include "mobile/services/wrappers/ServiceWrapperA.h"
#include "mobile/services/wrappers/ServiceWrapperA2.h"
#include "mobile/services/wrappers/ServiceWrapperA3.h"
#include "mobile/services/wrappers/ServiceWrapperA4.h"
#include "mobile/settings/ServiceSettingsC.h"
// Listener, capture and wrapper test behaviours of the demo scenes.
#include "mobile/demo/ServiceListeners.h"
#include "mobile/demo/WrapperTestBehaviours.h"
// Message views and their test scene.
#include "mobile/views/LoadSimulator.h"
#include "mobile/views/PluginPopupView.h"
#include "mobile/views/PluginToastView.h"
#include "mobile/views/PluginUiTestPanel.h"
#include "mobile/views/TwoPanelOverlay.h"

namespace mobile {

// To add a type, include its header and put its name into one of the lists. A type left out of
// them still compiles, and nothing here reports the omission. Each type appears once across the
// lists below, so search the whole function before adding one. The names are unqualified, so a
// type from outside this namespace and those around it needs its qualifier.
void RegisterMobileTypes() {
  // Has its own list elsewhere, so a type already registered there should not be repeated below.
  RegisterPanelTypes();
  base::RegisterTypes<DemoDebugText, DemoObject, DemoLayout, DemoScreenAnchor, FitToScreenHeight,
                      FitToScreenWidth>();
  base::RegisterTypes<DemoButton, DemoBackButton, DemoSceneLoader, DemoButtonListener, DemoUrlLink,
                      DemoMessageSender, DemoSceneLink, RecordSlotView, RecordCardUiView,
                      ConnectionStatusDemo>();
  base::RegisterTypes<ToggleVisibility, ToggleActivator, ToggleColorSwitch, ToggleTint, TextPanelA,
                      TextPanelB, ListItemView, DemoCardView, DemoCodeForm, SocialHubDemo>();
  base::RegisterTypes<BannerRegistry, NativeViewService, ScreenshotReplyReceiver, SdkEventHubA, SdkEventHubB,
                      SdkRecordListHub>();
  // SdkHubCWatcher, SdkLogger and SdkTextMessageReceiver have no include above that bears their
  // name, so they arrive through another header. An include that seems unused may be the one that
  // declares such a type; check before removing it.
  base::RegisterTypes<SdkEventHubC, SdkHubCWatcher, SdkLogger, SdkTextMessageReceiver>();
  // The template takes lists of different lengths, from this single type up to the eleven in the
  // call that begins with SdkPrefsStringHolder.
  base::RegisterTypes<SdkAccountHelper>();
  // These four are separate types from the DialogRunner group further down; registering one group
  // does not cover the other.
  base::RegisterTypes<SdkDialogBase, SdkMessageDialog, SdkTwoButtonDialog, SdkThreeButtonDialog>();
  base::RegisterTypes<SdkCompanionHub, SdkEventHubD, SdkEventHubE, SdkEventHubG, SdkEventHubH,
                      SdkItemReceiver, SdkRequestCallbackHub>();
  // The calls do not follow the folders: PersistentNativeFacade has its header under native, the
  // other three under services.
  base::RegisterTypes<ImagePrefsCache, NotificationScheduler, PersistentNativeFacade, ServiceLog>();
  base::RegisterTypes<AssetLoadRunner, DelayedActionRunner, ScreenCaptureRunner, TextureDownloadRunner>();
  base::RegisterTypes<PromoConnector, PromoPayloadBridge, PromoRequestBridgeA, PromoRequestBridgeB,
                      PromoRequestBridgeC, PromoRequestBridgeD>();
  // Mixes hubs with receivers and queries, so a name's ending does not tell which call holds it.
  base::RegisterTypes<CodedCallbackRegistry, DatePickerReceiver, SdkDetailReceiver, SdkEventHubI,
                      SdkEventHubK, SdkNativeMessageHub, SdkPairReceiver, SdkQueryHub, SdkStateQuery>();
  base::RegisterTypes<ItemListService, LinkEventReceiver, LocalNotificationService, OverlayEventReceiver,
                      SdkLineParser, SdkPictureService, SdkShareBridge>();
  base::RegisterTypes<SdkImageService, SdkParsedLineRecord, SdkLineRecordList, SdkMessageListener>();
  // The request types are listed one by one, including the A and B variants. Registering
  // SocialApiRequest does not stand in for the others, so a new request type needs its own entry.
  base::RegisterTypes<SdkPrefsStringHolder, SdkSocialSession, SignedRequestProbe, SignedSocialRequest,
                      SocialApiRequest, SocialEntriesRequest, SocialIdsRequestA, SocialIdsRequestB,
                      SocialPostRunner, SocialUsersRequest, SocialWrappedEntriesRequest>();
  base::RegisterTypes<SdkCallbackHub, SdkFacade, SdkImageShareHelper, SdkPersistentObject, SdkRequestHelper,
                      SdkUploadHelper, SdkValueRequestHelper>();
  // The settings types are kept together here, although their headers come from more than one
  // include.
  base::RegisterTypes<SdkSettingsAsset, ServiceSettingsAssetA, ServiceSettingsAssetC, SocialApiSettings>();
  // The phone's B services and their receivers.
  base::RegisterTypes<DataTextReceiver, DateReplyService, FourTextService, IdleServiceBehaviour,
                      KeyedMessageReceiver, ServiceWrapperB3, ServiceWrapperB4, ServiceWrapperB5,
                      ServiceWrapperB6>();
  // The B wrappers continue from the call above, which has 3 to 6, with 9 to 13 here. The numbers
  // 7 and 8 do not occur in this function, so do not take the series as unbroken.
  base::RegisterTypes<ServiceWrapperB9, ServiceWrapperB10, ServiceWrapperB11, ServiceWrapperB12,
                      ServiceWrapperB13, StateValueReceiver, ValueResultReceiver>();
  // Listed as a type in its own right; the wrappers are still named separately in their own calls.
  base::RegisterTypes<ServiceSingletonBase>();
  base::RegisterTypes<DialogRunner, MessageDialogRunner, ConfirmDialogRunner, ChoiceDialogRunner>();
  // Service wrappers A.
  base::RegisterTypes<ServiceWrapperA, ServiceWrapperA2, ServiceWrapperA3, ServiceWrapperA4>();
  // The demo scenes' behaviours.
  base::RegisterTypes<BannerDemo, BridgeServicesDemo, LineListDemo, FacadeCallsDemo, PairLogDemo,
                      PermissionDemo, UnitPlacement, UnitManagerKey, PlatformNotice, ConnectionGate>();
  // SdkItemCatalog and SdkEventHubF sit among the demo types here, not with the other hubs.
  // SdkEventHubF also has no include of its own name, so its declaration comes through another
  // header.
  base::RegisterTypes<FacadeDemoPanel, FacadeDemoCalls, DemoProfileCardView, DemoItemView, DemoItemDetails,
                      SdkItemCatalog, SdkEventHubF, SocialDemoBehaviour, RecordServicesDemo>();
  // Message views and their test scene.
  base::RegisterTypes<LoadSimulator, PluginPopupView, PluginToastView, PluginUiTestPanel, TwoPanelOverlay>();
  // Listener, capture and wrapper test behaviours of the demo scenes.
  base::RegisterTypes<PeerServiceLogBehaviour, ServiceATestBehaviour, ServiceB9TestBehaviour,
                      WrapperAPersistentBehaviour>();
  // The small services that only the test panels drive.
  base::RegisterTypes<ServiceWrapperC1, ServiceWrapperC3, ServiceWrapperC4, ServiceWrapperC6>();
}

}  // namespace mobile
