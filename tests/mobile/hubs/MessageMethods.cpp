/*
 * Builds one table of the messages that can be sent to receivers by name, each with the class, the
 * method and a function that returns the object to send to. The functions are stored and not
 * called while the table is built, so reading it creates no receiver. Calling one finds or makes
 * the receiver at that moment: by searching the world, through the class's singleton, or by way of
 * the game service's runner. A caller can go through the rows, fetch each object and send it the
 * named method. The names are plain text, so the compiler does not notice when a method is
 * renamed.
 */
#include "mobile/hubs/MessageMethods.h"

#include "engine/scene/Object.h"
#include "mobile/hubs/BannerViews.h"
#include "mobile/hubs/ScreenshotSender.h"
#include "mobile/hubs/SdkEventHubA.h"
#include "mobile/hubs/SdkEventHubB.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkEventHubD.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/hubs/SdkEventHubG.h"
#include "mobile/hubs/SdkEventHubH.h"
#include "mobile/hubs/SdkEventHubI.h"
#include "mobile/hubs/SdkEventHubK.h"
#include "mobile/hubs/SdkItemReceiver.h"
#include "mobile/hubs/SdkReceivers.h"
#include "mobile/hubs/SdkRecordListHub.h"
#include "mobile/hubs/SdkRequestCallbackHub.h"
#include "mobile/receivers/CodedCallbackRegistry.h"
#include "mobile/receivers/DatePickers.h"
#include "mobile/receivers/ItemListService.h"
#include "mobile/receivers/LocalNotifications.h"
#include "mobile/receivers/NotificationReceivers.h"
#include "mobile/receivers/SdkDialogs.h"
#include "mobile/receivers/SdkLineParser.h"
#include "mobile/receivers/SdkNativeMessageHub.h"
#include "mobile/receivers/SdkPictureService.h"
#include "mobile/receivers/SdkShareBridge.h"
#include "mobile/receivers/SdkSmallReceivers.h"
#include "mobile/services/social/SdkSocialSession.h"
#include "mobile/services/wrappers/CatalogueService.h"
#include "mobile/services/wrappers/ConnectionStateService.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/KeyValueService.h"
#include "mobile/services/wrappers/KeyedMessages.h"
#include "mobile/services/wrappers/PayloadReceivers.h"
#include "mobile/services/wrappers/ReplyServices.h"
#include "mobile/services/wrappers/SavedDataService.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"
#include "mobile/services/wrappers/ServiceWrapperA2.h"
#include "mobile/services/wrappers/ServiceWrapperA3.h"
#include "mobile/services/wrappers/ServiceWrapperA4.h"
#include "mobile/services/wrappers/TimedRecordService.h"
#include "mobile/services/wrappers/ValueReceivers.h"

namespace mobile {
namespace {

// A receiver that no singleton makes: one object of it in the world.
template <class T>
engine::GameObject& Spawned() {
  // The search comes first so that rows of the same class share an object: the twelve SdkLogger
  // rows lead to one logger and not to twelve. Nothing is remembered between calls. If the earlier
  // object can no longer be found, for instance in a new world, the next call goes on to make
  // another.
  if (const base::Ref<T> found = engine::FindObjectOfType<T>()) return found->GetGameObject();
  // The new object is named after its type, using the name that base::TypeOf gives. AddComponent
  // hands back the component, and GetGameObject leads from there to the object just made, so both
  // ways out of this function return the same kind of reference.
  return engine::GameObject::Create(std::string(base::TypeOf<T>().name))
      .template AddComponent<T>()
      .GetGameObject();
}

// A receiver that its singleton makes.
template <class T>
engine::GameObject& Single() {
  // The singleton is asked for on each call and its object is not kept here. The table lives until
  // the program ends, while a world and its objects may not, so a reference stored in a row could
  // outlive what it points to. Instance() must not return null, as its result is used at once.
  return T::Instance()->GetGameObject();
}

// The game service's runner, which the service makes once.
engine::GameObject& Runner() {
  // This has to run before the lookup: the result of Find is dereferenced without a test, and with
  // no runner there would be nothing to find. Since the service makes the runner once, calling it
  // again for each of the ServiceWrapperA rows is harmless to the count of objects.
  ServiceWrapperA::EnsureRunner();
  // The runner is found by its object name and not by a component type, unlike in Spawned. It
  // depends on EnsureRunner giving the object exactly the name in kRunnerName. The rows of
  // ServiceWrapperA2, A3 and A4 do not pass through here; they have singletons of their own.
  return *engine::GameObject::Find(ServiceWrapperA::kRunnerName);
}

}  // namespace

// The table is a static inside the function, so it is built on the first call, once even if
// threads race for it, and not during program start. Each later call returns the same rows. The
// reference is const and stays valid until static objects are destroyed, so a caller may keep it,
// but should fetch receivers anew through the row's function when the world changes.
const std::vector<MessageMethod>& MessageMethods() {
  // A row holds the class name, the method name and the function for the object. For example,
  // "SdkEventHubG" with "OnBlobList" uses Single<SdkEventHubG>. Method names repeat between
  // classes, as OnText does in SdkEventHubE and SdkEventHubH, so a method alone does not identify
  // a row. Nothing ties the text to the function, so a new row must name the same class in both.
  // The share bridge needs a lambda because its receiver comes from EnsureReceiver; the return
  // type is written out since a deduced one would be a value and not a reference.
  static const std::vector<MessageMethod> kMethods = {
      {"SdkEventHubC", "OnStartResult", Single<SdkEventHubC>},
      {"SdkLogger", "LogFixed1", Spawned<SdkLogger>},
      {"SdkLogger", "Ignore", Spawned<SdkLogger>},
      {"SdkLogger", "LogPrefixed1", Spawned<SdkLogger>},
      {"SdkLogger", "LogPrefixed2", Spawned<SdkLogger>},
      {"SdkLogger", "LogPrefixed3", Spawned<SdkLogger>},
      {"SdkLogger", "LogPrefixed4", Spawned<SdkLogger>},
      {"SdkLogger", "LogPrefixed5", Spawned<SdkLogger>},
      {"SdkLogger", "LogPrefixed6", Spawned<SdkLogger>},
      {"SdkLogger", "LogFixed2", Spawned<SdkLogger>},
      {"SdkLogger", "LogPrefixed7", Spawned<SdkLogger>},
      {"SdkLogger", "LogPrefixed8", Spawned<SdkLogger>},
      {"SdkLogger", "LogPlain", Spawned<SdkLogger>},
      {"SdkTextMessageReceiver", "OnMessage", Spawned<SdkTextMessageReceiver>},
      {"BannerRegistry", "OnViewMessage", Single<BannerRegistry>},
      {"NativeViewService", "OnViewLoaded", Single<NativeViewService>},
      {"NativeViewService", "OnViewEvent2", Single<NativeViewService>},
      {"NativeViewService", "OnViewEvent3", Single<NativeViewService>},
      {"NativeViewService", "OnViewEvent4", Single<NativeViewService>},
      {"NativeViewService", "OnViewEvent5", Single<NativeViewService>},
      {"NativeViewService", "OnEvent1", Single<NativeViewService>},
      {"NativeViewService", "OnEvent2", Single<NativeViewService>},
      {"NativeViewService", "OnEvent3", Single<NativeViewService>},
      {"NativeViewService", "OnEvent4", Single<NativeViewService>},
      {"NativeViewService", "OnEvent5", Single<NativeViewService>},
      {"NativeViewService", "OnEvent6", Single<NativeViewService>},
      {"NativeViewService", "OnEvent7", Single<NativeViewService>},
      {"NativeViewService", "OnEvent8", Single<NativeViewService>},
      {"NativeViewService", "OnEvent9", Single<NativeViewService>},
      {"NativeViewService", "OnEvent10", Single<NativeViewService>},
      {"NativeViewService", "OnEvent11", Single<NativeViewService>},
      {"NativeViewService", "OnEvent12", Single<NativeViewService>},
      {"NativeViewService", "OnEvent13", Single<NativeViewService>},
      {"SdkEventHubA", "OnTextMessage", Single<SdkEventHubA>},
      {"SdkEventHubA", "OnResultMessageA", Single<SdkEventHubA>},
      {"SdkEventHubA", "OnResultMessageB", Single<SdkEventHubA>},
      {"SdkEventHubA", "OnDataMessage1", Single<SdkEventHubA>},
      {"SdkEventHubA", "OnDataMessage2", Single<SdkEventHubA>},
      {"ScreenshotReplyReceiver", "OnReply", Spawned<ScreenshotReplyReceiver>},
      {"SdkEventHubB", "OnPartsMessage", Single<SdkEventHubB>},
      {"SdkEventHubB", "OnPartsError", Single<SdkEventHubB>},
      {"SdkEventHubB", "OnRecordMessage", Single<SdkEventHubB>},
      {"SdkEventHubB", "OnRecordError", Single<SdkEventHubB>},
      {"SdkRecordListHub", "OnRecords", Single<SdkRecordListHub>},
      {"SdkEventHubE", "OnBoardMessage", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnBoardEntries", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnOwnEntries", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnOwnEntry", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnOwnProfile", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnProfiles", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnBoardInfos", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnTextResult", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnNumber", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnSignal", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnItems", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnItemsReceived", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnTexts", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnText", Single<SdkEventHubE>},
      {"SdkEventHubE", "OnStatusAndText", Single<SdkEventHubE>},
      {"SdkEventHubD", "OnEntryA", Single<SdkEventHubD>},
      {"SdkEventHubD", "OnEntryB", Single<SdkEventHubD>},
      {"SdkEventHubD", "OnEntries", Single<SdkEventHubD>},
      {"SdkEventHubD", "OnNumber", Single<SdkEventHubD>},
      {"SdkEventHubD", "OnText", Single<SdkEventHubD>},
      {"SdkRequestCallbackHub", "OnPacket", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnRosterOpened", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnRosterInfo", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnRequestUpdate", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnRequestFinish", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnNoticeA", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnNoticeB", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnNoticeC", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnNoticeD", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnTextNoticeA", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnTextNoticeB", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnListNoticeA", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnListNoticeB", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnListNoticeC", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnListNoticeD", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnListNoticeE", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnListNoticeF", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnStatusNoticeA", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnStatusNoticeB", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnStatusNoticeC", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnPairA", Single<SdkRequestCallbackHub>},
      {"SdkRequestCallbackHub", "OnPairB", Single<SdkRequestCallbackHub>},
      {"SdkItemReceiver", "OnItemResultA", Single<SdkItemReceiver>},
      {"SdkItemReceiver", "OnItemResultB", Single<SdkItemReceiver>},
      {"SdkItemReceiver", "OnItem", Single<SdkItemReceiver>},
      {"SdkItemReceiver", "OnItemList", Single<SdkItemReceiver>},
      {"SdkEventHubG", "OnSignalA", Single<SdkEventHubG>},
      {"SdkEventHubG", "OnSignalB", Single<SdkEventHubG>},
      {"SdkEventHubG", "OnBlobList", Single<SdkEventHubG>},
      {"SdkEventHubG", "OnBlobA", Single<SdkEventHubG>},
      {"SdkEventHubG", "OnBlobB", Single<SdkEventHubG>},
      {"SdkEventHubG", "OnBlobPair", Single<SdkEventHubG>},
      {"SdkEventHubG", "OnTextResult", Single<SdkEventHubG>},
      {"SdkEventHubH", "OnRecordList", Single<SdkEventHubH>},
      {"SdkEventHubH", "OnRecordB", Single<SdkEventHubH>},
      {"SdkEventHubH", "OnTextAndRecordB", Single<SdkEventHubH>},
      {"SdkEventHubH", "OnRecordState", Single<SdkEventHubH>},
      {"SdkEventHubH", "OnText", Single<SdkEventHubH>},
      {"SdkEventHubH", "OnRecordA", Single<SdkEventHubH>},
      {"SdkEventHubH", "OnRecordC", Single<SdkEventHubH>},
      {"SdkEventHubH", "OnRecordC2", Single<SdkEventHubH>},
      {"SdkEventHubH", "OnRecordRemoved", Single<SdkEventHubH>},
      {"SdkEventHubH", "OnBareRecordC", Single<SdkEventHubH>},
      {"SdkEventHubH", "OnPair", Single<SdkEventHubH>},
      {"SdkTwoButtonDialog", "OnButton", Spawned<SdkTwoButtonDialog>},
      {"SdkThreeButtonDialog", "OnButton", Spawned<SdkThreeButtonDialog>},
      {"SdkTwoButtonDialog", "OnClosed", Spawned<SdkTwoButtonDialog>},
      {"SdkThreeButtonDialog", "OnClosed", Spawned<SdkThreeButtonDialog>},
      {"SdkMessageDialog", "OnButton", Spawned<SdkMessageDialog>},
      {"SdkMessageDialog", "OnClosed", Spawned<SdkMessageDialog>},
      {"SdkNativeMessageHub", "OnTextResult", Single<SdkNativeMessageHub>},
      {"SdkNativeMessageHub", "OnTextResultWithDefault", Single<SdkNativeMessageHub>},
      {"SdkNativeMessageHub", "OnMessageA", Single<SdkNativeMessageHub>},
      {"SdkNativeMessageHub", "OnMessageB", Single<SdkNativeMessageHub>},
      {"SdkNativeMessageHub", "OnMessageC", Single<SdkNativeMessageHub>},
      {"SdkNativeMessageHub", "OnRecordA", Single<SdkNativeMessageHub>},
      {"SdkNativeMessageHub", "OnParts", Single<SdkNativeMessageHub>},
      {"SdkNativeMessageHub", "OnRecordB", Single<SdkNativeMessageHub>},
      {"SdkNativeMessageHub", "OnRequestStateText", Single<SdkNativeMessageHub>},
      {"SdkStateQuery", "OnStateText", Single<SdkStateQuery>},
      {"SdkDetailReceiver", "OnDetailText", Single<SdkDetailReceiver>},
      {"SdkPairReceiver", "OnPairText", Single<SdkPairReceiver>},
      {"SdkEventHubK", "OnPermissionsResult", Single<SdkEventHubK>},
      {"SdkEventHubI", "OnMessage", Single<SdkEventHubI>},
      {"CodedCallbackRegistry", "OnReply", Single<CodedCallbackRegistry>},
      {"DatePickerReceiver", "OnDateA", Single<DatePickerReceiver>},
      {"DatePickerReceiver", "OnDateB", Single<DatePickerReceiver>},
      {"DatePickerReceiver", "OnDateBSecond", Single<DatePickerReceiver>},
      {"SdkLineParser", "OnListText", Single<SdkLineParser>},
      {"LinkEventReceiver", "OnNoticeA", Single<LinkEventReceiver>},
      {"LinkEventReceiver", "OnNoticeB", Single<LinkEventReceiver>},
      {"LinkEventReceiver", "OnNoticeC", Single<LinkEventReceiver>},
      {"LinkEventReceiver", "OnNoticeD", Single<LinkEventReceiver>},
      {"LinkEventReceiver", "OnNoticeE", Single<LinkEventReceiver>},
      {"LinkEventReceiver", "OnLink", Single<LinkEventReceiver>},
      {"LinkEventReceiver", "OnLinkWithText", Single<LinkEventReceiver>},
      {"OverlayEventReceiver", "OnShown", Single<OverlayEventReceiver>},
      {"OverlayEventReceiver", "OnHidden", Single<OverlayEventReceiver>},
      {"OverlayEventReceiver", "OnSizeChanged", Single<OverlayEventReceiver>},
      {"OverlayEventReceiver", "OnTextChanged", Single<OverlayEventReceiver>},
      {"LocalNotificationService", "OnOpened", Single<LocalNotificationService>},
      {"SdkPictureService", "OnPictureResult", Single<SdkPictureService>},
      {"SdkPictureService", "OnPictureSet", Single<SdkPictureService>},
      {"SdkPictureService", "OnPrepareResult", Single<SdkPictureService>},
      {"SdkPictureService", "OnTextResult", Single<SdkPictureService>},
      {"SdkPictureService", "OnTextFailed", Single<SdkPictureService>},
      {"SdkShareBridge", "OnShareResult",
       []() -> engine::GameObject& { return SdkShareBridge::EnsureReceiver().GetGameObject(); }},
      {"ItemListService", "OnFirstItems", Single<ItemListService>},
      {"ItemListService", "OnFirstError", Single<ItemListService>},
      {"ItemListService", "OnSecondItems", Single<ItemListService>},
      {"ItemListService", "OnSecondCancelled", Single<ItemListService>},
      // The phone's B services and their receivers.
      {"KeyedMessageReceiver", "OnMessageIdReply", Single<KeyedMessageReceiver>},
      {"KeyedMessageReceiver", "OnMessageIdFailed", Single<KeyedMessageReceiver>},
      {"KeyedMessageReceiver", "OnMessageReply", Single<KeyedMessageReceiver>},
      {"KeyedMessageReceiver", "OnMessageFailed", Single<KeyedMessageReceiver>},
      {"KeyedMessageReceiver", "OnAttachmentIdReply", Single<KeyedMessageReceiver>},
      {"KeyedMessageReceiver", "OnAttachmentFailed", Single<KeyedMessageReceiver>},
      {"KeyedMessageReceiver", "OnMessageListReply", Single<KeyedMessageReceiver>},
      {"KeyedMessageReceiver", "OnMessageListFailed", Single<KeyedMessageReceiver>},
      {"ServiceWrapperB9", "OnOperationDone", Single<ServiceWrapperB9>},
      {"ServiceWrapperB9", "OnOperationFailed", Single<ServiceWrapperB9>},
      {"ServiceWrapperB9", "OnValueReply", Single<ServiceWrapperB9>},
      {"ServiceWrapperB9", "OnValueFailed", Single<ServiceWrapperB9>},
      {"ServiceWrapperB9", "OnValuesReply", Single<ServiceWrapperB9>},
      {"ServiceWrapperB13", "OnListReplyA", Single<ServiceWrapperB13>},
      {"ServiceWrapperB13", "OnListReplyB", Single<ServiceWrapperB13>},
      {"ServiceWrapperB13", "OnListFailedA", Single<ServiceWrapperB13>},
      {"ServiceWrapperB13", "OnListFailedB", Single<ServiceWrapperB13>},
      {"ServiceWrapperB13", "OnItemReply", Single<ServiceWrapperB13>},
      {"ServiceWrapperB13", "OnStateReply", Single<ServiceWrapperB13>},
      {"ServiceWrapperB5", "OnNameReply", Single<ServiceWrapperB5>},
      {"ServiceWrapperB5", "OnNameFailed", Single<ServiceWrapperB5>},
      {"ServiceWrapperB5", "OnRecordReply", Single<ServiceWrapperB5>},
      {"ServiceWrapperB5", "OnRecordFailed", Single<ServiceWrapperB5>},
      {"ServiceWrapperB5", "OnListReplyA", Single<ServiceWrapperB5>},
      {"ServiceWrapperB5", "OnListReplyB", Single<ServiceWrapperB5>},
      {"ServiceWrapperB5", "OnListFailedA", Single<ServiceWrapperB5>},
      {"ServiceWrapperB5", "OnListFailedB", Single<ServiceWrapperB5>},
      {"ServiceWrapperB5", "OnDataReply", Single<ServiceWrapperB5>},
      {"ServiceWrapperB5", "OnDataFailed", Single<ServiceWrapperB5>},
      {"ServiceWrapperB6", "OnOperationDone", Single<ServiceWrapperB6>},
      {"ServiceWrapperB6", "OnOperationFailed", Single<ServiceWrapperB6>},
      {"ServiceWrapperB6", "OnConnected", Single<ServiceWrapperB6>},
      {"ServiceWrapperB6", "OnConnectFailed", Single<ServiceWrapperB6>},
      {"ServiceWrapperB6", "OnDisconnected", Single<ServiceWrapperB6>},
      {"ServiceWrapperB6", "OnClosed", Single<ServiceWrapperB6>},
      {"ServiceWrapperB6", "OnFlagCleared", Single<ServiceWrapperB6>},
      {"ServiceWrapperB6", "OnIdList", Single<ServiceWrapperB6>},
      {"ServiceWrapperB12", "OnRecord", Single<ServiceWrapperB12>},
      {"ServiceWrapperB12", "OnResult", Single<ServiceWrapperB12>},
      {"ServiceWrapperB11", "OnImages", Single<ServiceWrapperB11>},
      {"ServiceWrapperB10", "OnData", Single<ServiceWrapperB10>},
      {"ServiceWrapperB10", "OnResult", Single<ServiceWrapperB10>},
      {"DataTextReceiver", "OnData", Single<DataTextReceiver>},
      {"DataTextReceiver", "OnDataFailed", Single<DataTextReceiver>},
      {"DataTextReceiver", "OnText", Single<DataTextReceiver>},
      {"ValueResultReceiver", "OnValueA", Single<ValueResultReceiver>},
      {"ValueResultReceiver", "OnValueB", Single<ValueResultReceiver>},
      {"ValueResultReceiver", "OnValueBFailed", Single<ValueResultReceiver>},
      {"ValueResultReceiver", "OnText", Single<ValueResultReceiver>},
      {"ValueResultReceiver", "OnTextFailed", Single<ValueResultReceiver>},
      {"StateValueReceiver", "OnState", Single<StateValueReceiver>},
      {"ServiceWrapperB3", "OnImage", Single<ServiceWrapperB3>},
      {"ServiceWrapperB3", "OnFailed", Single<ServiceWrapperB3>},
      {"ServiceWrapperB3", "OnSucceeded", Single<ServiceWrapperB3>},
      {"ServiceWrapperB3", "OnText", Single<ServiceWrapperB3>},
      {"ServiceWrapperB4", "OnReply", Single<ServiceWrapperB4>},
      {"ServiceWrapperB4", "OnResultAFailed", Single<ServiceWrapperB4>},
      {"ServiceWrapperB4", "OnResultASucceeded", Single<ServiceWrapperB4>},
      {"ServiceWrapperB4", "OnResultBFailed", Single<ServiceWrapperB4>},
      {"ServiceWrapperB4", "OnResultBSucceeded", Single<ServiceWrapperB4>},
      {"ServiceWrapperB4", "OnResultCFailed", Single<ServiceWrapperB4>},
      {"ServiceWrapperB4", "OnResultCSucceeded", Single<ServiceWrapperB4>},
      {"ServiceWrapperB4", "OnResultDFailed", Single<ServiceWrapperB4>},
      {"ServiceWrapperB4", "OnResultDSucceeded", Single<ServiceWrapperB4>},
      {"DateReplyService", "OnFirstDate", Single<DateReplyService>},
      {"DateReplyService", "OnSecondDate", Single<DateReplyService>},
      {"FourTextService", "OnRecord", Single<FourTextService>},
      {"FourTextService", "OnFlag", Single<FourTextService>},
      {"MessageDialogRunner", "OnReply", Spawned<MessageDialogRunner>},
      {"ConfirmDialogRunner", "OnReply", Spawned<ConfirmDialogRunner>},
      {"ChoiceDialogRunner", "OnReply", Spawned<ChoiceDialogRunner>},
      // The social session and the game service's wrappers.
      {"SdkSocialSession", "OnStateReport", Single<SdkSocialSession>},
      {"SdkSocialSession", "OnLoginSucceeded", Single<SdkSocialSession>},
      {"SdkSocialSession", "OnLoginFailed", Single<SdkSocialSession>},
      {"SdkSocialSession", "OnPostSucceeded", Single<SdkSocialSession>},
      {"SdkSocialSession", "OnPostFailed", Single<SdkSocialSession>},
      {"SdkSocialSession", "OnDetailsSucceeded", Single<SdkSocialSession>},
      {"SdkSocialSession", "OnDetailsFailed", Single<SdkSocialSession>},
      {"SdkSocialSession", "OnValues", Single<SdkSocialSession>},
      {"ServiceWrapperA", "OnSignInSucceeded", Runner},
      {"ServiceWrapperA", "OnSignInFailed", Runner},
      {"ServiceWrapperA", "OnUserLoaded", Runner},
      {"ServiceWrapperA", "OnUserFailed", Runner},
      {"ServiceWrapperA", "OnUserImageLoaded", Runner},
      {"ServiceWrapperA", "OnUserImageFailed", Runner},
      {"ServiceWrapperA", "OnUserIdsLoaded", Runner},
      {"ServiceWrapperA", "OnUserIdsFailed", Runner},
      {"ServiceWrapperA", "OnNamedValuesLoaded", Runner},
      {"ServiceWrapperA", "OnNamedValuesFailed", Runner},
      {"ServiceWrapperA", "OnNamedValueUpdated", Runner},
      {"ServiceWrapperA", "OnGroupsLoaded", Runner},
      {"ServiceWrapperA", "OnGroupsFailed", Runner},
      {"ServiceWrapperA", "OnGroupItemsLoaded", Runner},
      {"ServiceWrapperA", "OnGroupItemsFailed", Runner},
      {"ServiceWrapperA", "OnEntryScoresLoaded", Runner},
      {"ServiceWrapperA", "OnEntryScoresFailed", Runner},
      {"ServiceWrapperA", "OnEntryRequestFailed", Runner},
      {"ServiceWrapperA", "OnEntryRequestText", Runner},
      {"ServiceWrapperA", "OnEntryInfoLoaded", Runner},
      {"ServiceWrapperA", "OnCommandSucceeded", Runner},
      {"ServiceWrapperA", "OnCommandFailed", Runner},
      {"ServiceWrapperA", "OnDataRecordLoaded", Runner},
      {"ServiceWrapperA", "OnDataRecordFailed", Runner},
      {"ServiceWrapperA", "OnNotice", Runner},
      {"ServiceWrapperA", "OnWaitRequested", Runner},
      {"ServiceWrapperA2", "OnRecordCode", Single<ServiceWrapperA2>},
      {"ServiceWrapperA2", "OnEntryFirst", Single<ServiceWrapperA2>},
      {"ServiceWrapperA2", "OnEntrySecond", Single<ServiceWrapperA2>},
      {"ServiceWrapperA2", "OnRecordListFirst", Single<ServiceWrapperA2>},
      {"ServiceWrapperA2", "OnRecordListSecond", Single<ServiceWrapperA2>},
      {"ServiceWrapperA3", "OnRoomReady", Single<ServiceWrapperA3>},
      {"ServiceWrapperA3", "OnRoomFailed", Single<ServiceWrapperA3>},
      {"ServiceWrapperA3", "OnRoomUpdated", Single<ServiceWrapperA3>},
      {"ServiceWrapperA3", "OnRoomClosed", Single<ServiceWrapperA3>},
      {"ServiceWrapperA3", "OnError", Single<ServiceWrapperA3>},
      {"ServiceWrapperA3", "OnMemberChanged", Single<ServiceWrapperA3>},
      {"ServiceWrapperA3", "OnMemberStatus", Single<ServiceWrapperA3>},
      {"ServiceWrapperA3", "OnMemberNotified", Single<ServiceWrapperA3>},
      {"ServiceWrapperA3", "OnDataReceived", Single<ServiceWrapperA3>},
      {"ServiceWrapperA3", "OnValueReceived", Single<ServiceWrapperA3>},
      {"ServiceWrapperA3", "OnValueFailed", Single<ServiceWrapperA3>},
      {"ServiceWrapperA4", "OnMatchesLoaded", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchesFailed", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchReceived", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchReceiveFailed", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchDataChanged", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchDataFailed", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchChangedA", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchChangeAFailed", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchChangedE", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchChangeEFailed", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchChangedB", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchChangeBFailed", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchChangedC", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchChangeCFailed", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchChangedD", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchChangeDFailed", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchChangedF", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchStored", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchNotifiedA", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchNotifiedB", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchRemovedA", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchRemovedANotice", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchRemovedB", Single<ServiceWrapperA4>},
      {"ServiceWrapperA4", "OnMatchRemovedBNotice", Single<ServiceWrapperA4>},
  };
  // Only a reference leaves the function, so repeated calls copy no rows and still create no
  // receiver; that waits until a row's function is called.
  return kMethods;
}

}  // namespace mobile
