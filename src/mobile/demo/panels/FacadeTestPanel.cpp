/*
 * Exercises the facade from a screen of buttons and draws the result every frame. Start hooks the
 * lasting events; the player, list and entry requests add their handlers when they are sent.
 * Handlers write debug texts and set three shared flags: connected, player ready and list ready.
 * Update reads those flags and picks the connected or disconnected display, so an event handler
 * does not touch the labels and pictures of that display itself. OnDestroy takes off the handlers
 * of both groups.
 */
#include "mobile/demo/panels/FacadeTestPanel.h"

#include <string>
#include <vector>

#include "engine/application/Application.h"
#include "engine/application/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/demo/panels/SdkRows.h"
#include "mobile/facade/SdkFacade.h"
#include "mobile/facade/SdkFacadeHelpers.h"
#include "mobile/native/NativeBridge.h"
#include "mobile/services/ImagePrefsCache.h"
#include "mobile/services/ScreenCaptures.h"
#include "mobile/services/ServiceRunners.h"

namespace mobile {
namespace {

// Kept by engine::WorldState and not in a panel object, so the flags are not tied to one panel.
// All start as false, which makes the disconnected display the first one.
struct FacadeTestState {
  bool playerReady = false;
  bool listReady = false;
  bool connected = false;
};

/// The platform side of the thirteen buttons that do nothing here: each call is packed and dropped, as
/// every native call is on the desktop.
constexpr NativeClass kPlatformCalls{"tactics.mobile.FacadeDemo"};

// The fixed arguments of those buttons.
constexpr float kPlatformNumber = 54.23f;
constexpr std::string_view kTextA = "lantern";
constexpr std::string_view kTextB = "valley";
constexpr std::string_view kTextC = "dusk";
constexpr std::string_view kTextD = "beacon";
constexpr std::string_view kTextE = "first-light";
constexpr std::string_view kTextF = "last-light";

// The constants are views, so the text is copied into a string of its own before it is packed.
NativeArgument Text(std::string_view text) { return Pack::Text(std::string(text)); }

/// The texts of an upload object: five of its own, the rest empty.
std::vector<std::string> UploadObjectFields() {
  // The fields go by position: 0, 2, 4, 6 and 8 are filled and 1, 3, 5 and 7 are empty. Leaving
  // out an empty one would shift all those after it.
  return {"Lanterns", "",     "A valley at dusk", "", "https://tactics.example/valley", "", "valley.png",
          "",         "share"};
}

// Looked up afresh at each use and possibly null, which is why the callers test it before using
// it.
base::Ref<SdkFacade> Facade() { return SdkFacade::Instance(); }

}  // namespace

// The strings are the registered names and stand apart from the C++ names: renaming a member while
// keeping its string leaves the registered name as it was. The event handlers are not listed, as
// they are bound in code.
void FacadeTestPanel::Describe(base::TypeBuilder<FacadeTestPanel>& type) {
  type.Base<engine::Behaviour>()
      .Field("ConnectedObjects", &FacadeTestPanel::ConnectedObjects)
      .Field("ConnectLabel", &FacadeTestPanel::ConnectLabel)
      .Field("PlayerImage", &FacadeTestPanel::PlayerImage)
      .Field("PlayerText1", &FacadeTestPanel::PlayerText1)
      .Field("PlayerText2", &FacadeTestPanel::PlayerText2)
      .Field("StatusText", &FacadeTestPanel::StatusText)
      .Field("EntryName1", &FacadeTestPanel::EntryName1)
      .Field("EntryName2", &FacadeTestPanel::EntryName2)
      .Field("EntryImage1", &FacadeTestPanel::EntryImage1)
      .Field("EntryImage2", &FacadeTestPanel::EntryImage2)
      .Field("CacheTexture", &FacadeTestPanel::CacheTexture)
      .Field("ListPanel", &FacadeTestPanel::ListPanel)
      .Field("RequestCounter", &FacadeTestPanel::RequestCounter)
      .Field("EntryKey", &FacadeTestPanel::EntryKey)
      .Method("ToggleConnect", &FacadeTestPanel::ToggleConnect)
      .Method("Disconnect", &FacadeTestPanel::Disconnect)
      .Method("RequestPlayer", &FacadeTestPanel::RequestPlayer)
      .Method("RequestList", &FacadeTestPanel::RequestList)
      .Method("RequestEntry", &FacadeTestPanel::RequestEntry)
      .Method("RequestA", &FacadeTestPanel::RequestA)
      .Method("RequestB", &FacadeTestPanel::RequestB)
      .Method("RequestC", &FacadeTestPanel::RequestC)
      .Method("RequestCounted", &FacadeTestPanel::RequestCounted)
      .Method("Upload", &FacadeTestPanel::Upload)
      .Method("CreateUpload", &FacadeTestPanel::CreateUpload)
      .Method("CreateUploadAndTell", &FacadeTestPanel::CreateUploadAndTell)
      .Method("SaveImage", &FacadeTestPanel::SaveImage)
      .Method("CaptureToCache", &FacadeTestPanel::CaptureToCache)
      .Method("CaptureToUpload", &FacadeTestPanel::CaptureToUpload)
      .Method("OpenLink", &FacadeTestPanel::OpenLink)
      .Method("PlatformCallA", &FacadeTestPanel::PlatformCallA)
      .Method("PlatformCallB", &FacadeTestPanel::PlatformCallB)
      .Method("PlatformCallC", &FacadeTestPanel::PlatformCallC)
      .Method("PlatformCallD", &FacadeTestPanel::PlatformCallD)
      .Method("PlatformCallE", &FacadeTestPanel::PlatformCallE)
      .Method("PlatformCallF", &FacadeTestPanel::PlatformCallF)
      .Method("PlatformCallG", &FacadeTestPanel::PlatformCallG)
      .Method("PlatformCallH", &FacadeTestPanel::PlatformCallH)
      .Method("PlatformCallI", &FacadeTestPanel::PlatformCallI)
      .Method("PlatformCallJ", &FacadeTestPanel::PlatformCallJ)
      .Method("PlatformCallK", &FacadeTestPanel::PlatformCallK)
      .Method("PlatformCallL", &FacadeTestPanel::PlatformCallL)
      .Method("PlatformCallM", &FacadeTestPanel::PlatformCallM);
}

// The three accessors return references, so an assignment such as PlayerReady() = true writes to
// the shared state.
bool& FacadeTestPanel::PlayerReady() { return engine::WorldState<FacadeTestState>().playerReady; }
bool& FacadeTestPanel::ListReady() { return engine::WorldState<FacadeTestState>().listReady; }
bool& FacadeTestPanel::Connected() { return engine::WorldState<FacadeTestState>().connected; }

// These eight handlers stay for the panel's whole life. They are added before the facade is first
// asked for anything, so an event raised during that first call already finds them.
void FacadeTestPanel::Start() {
  SdkFacade::PlatformReady() += {this, &FacadeTestPanel::OnPlatformReady};
  SdkFacade::LogInCompleted() += {this, &FacadeTestPanel::OnLogInCompleted};
  SdkFacade::FlagReceived() += {this, &FacadeTestPanel::OnFlag};
  SdkFacade::RelationsReceived() += {this, &FacadeTestPanel::OnRelations};
  SdkFacade::RelationStateSet() += {this, &FacadeTestPanel::OnStateSet};
  SdkFacade::UploadCompleted() += {this, &FacadeTestPanel::OnUpload};
  SdkFacade::SecondRelationsReceived() += {this, &FacadeTestPanel::OnSecondRelations};
  SdkFacade::RelationReset() += {this, &FacadeTestPanel::OnReset};
  // Asked once so that the platform is made; the value itself is not needed yet.
  if (const auto facade = Facade()) facade->GetSecondId();
  SetDebugTexts(kStartText);
}

// The events belong to the facade class and not to this panel, so a handler left on them could be
// called on a destroyed panel. The last three are added by requests and are taken off here too, in
// case an answer is still outstanding.
void FacadeTestPanel::OnDestroy() {
  SdkFacade::PlatformReady() -= {this, &FacadeTestPanel::OnPlatformReady};
  SdkFacade::LogInCompleted() -= {this, &FacadeTestPanel::OnLogInCompleted};
  SdkFacade::FlagReceived() -= {this, &FacadeTestPanel::OnFlag};
  SdkFacade::RelationsReceived() -= {this, &FacadeTestPanel::OnRelations};
  SdkFacade::RelationStateSet() -= {this, &FacadeTestPanel::OnStateSet};
  SdkFacade::UploadCompleted() -= {this, &FacadeTestPanel::OnUpload};
  SdkFacade::SecondRelationsReceived() -= {this, &FacadeTestPanel::OnSecondRelations};
  SdkFacade::RelationReset() -= {this, &FacadeTestPanel::OnReset};
  SdkFacade::DatedEntriesReceived() -= {this, &FacadeTestPanel::OnEntries};
  SdkFacade::ProfileReceived() -= {this, &FacadeTestPanel::OnPlayerOnce};
  SdkFacade::ProfilesAReceived() -= {this, &FacadeTestPanel::OnListOnce};
}

// Buttons

void FacadeTestPanel::ToggleConnect() {
  const auto facade = Facade();
  if (!facade) return;
  // Logging out clears the flags at once, so the next Update shows the disconnected display.
  // Logging in sets no flag here: Connected turns true only when an event handler finds the facade
  // initialised.
  if (Connected()) {
    PlayerReady() = false;
    Connected() = false;
    facade->LogOut();
    SetDebugTexts(kDisconnectedText);
  } else {
    facade->LogIn();
    SetDebugTexts(kConnectingText);
  }
}

void FacadeTestPanel::Disconnect() {
  const auto facade = Facade();
  if (!facade) return;
  // The same steps as the log-out half of ToggleConnect, but run whatever the Connected flag says
  // and without a debug text.
  PlayerReady() = false;
  Connected() = false;
  facade->LogOut();
}

void FacadeTestPanel::RequestPlayer() {
  const auto facade = Facade();
  if (!facade) return;
  // Added before the request, so that an answer given during the call is caught. OnPlayerOnce
  // takes itself off, so each press has to add it again.
  SdkFacade::ProfileReceived() += {this, &FacadeTestPanel::OnPlayerOnce};
  facade->RequestWithCallback();
  SetDebugTexts(kPlayerRequestText);
}

void FacadeTestPanel::RequestList() {
  const auto facade = Facade();
  if (!facade) return;
  // Works like RequestPlayer: OnListOnce handles one answer and takes itself off.
  SdkFacade::ProfilesAReceived() += {this, &FacadeTestPanel::OnListOnce};
  facade->RequestProfilesA(kListCount);
  SetDebugTexts(kListRequestText);
}

void FacadeTestPanel::RequestEntry() {
  const auto facade = Facade();
  if (!facade) return;
  engine::Debug::Log(kEntryRequestLine);
  const std::string owner = facade->GetFirstId();
  // An entry the facade already has is reported at once; no handler is added and no request is
  // sent.
  if (facade->HasDatedEntry(owner, EntryKey)) {
    SetDebugTexts(kEntryKnownText);
    return;
  }
  SdkFacade::DatedEntriesReceived() += {this, &FacadeTestPanel::OnEntries};
  // OnEntries later looks the entry up with the same kind of id and key, so both methods must go
  // on using GetFirstId and EntryKey.
  facade->RequestDatedEntriesFiltered(owner, EntryKey);
}

void FacadeTestPanel::RequestA() {
  // No handler is added here or in the next two methods, since Start has already hooked the
  // relation events.
  if (const auto facade = Facade()) facade->RequestRelations();
}

void FacadeTestPanel::RequestB() {
  if (const auto facade = Facade()) facade->RequestSecondRelations();
}

void FacadeTestPanel::RequestC() {
  if (const auto facade = Facade()) facade->ResetRelation();
}

void FacadeTestPanel::RequestCounted() {
  const auto facade = Facade();
  if (!facade) return;
  // Raised before it is sent: a counter of 4 becomes 5, and 5 is what the facade gets. Without a
  // facade the counter stays as it is.
  ++RequestCounter;
  facade->SetRelationState(RequestCounter);
}

void FacadeTestPanel::Upload() {
  // Just the text is filled in; the other arguments are passed empty or zero.
  if (const auto facade = Facade()) facade->Upload(std::string(kUploadText), {}, 0, 0, 0, "", "");
}

void FacadeTestPanel::CreateUpload() {
  if (const auto facade = Facade()) facade->CreateUploadObject(UploadObjectFields());
}

void FacadeTestPanel::CreateUploadAndTell() {
  const auto facade = Facade();
  if (!facade) return;
  facade->CreateUploadObject(UploadObjectFields());
  // Shown as soon as the call returns, without waiting for an answer.
  SetDebugTexts(kUploadObjectText);
}

void FacadeTestPanel::SaveImage() {
  // SaveTexture is handed the texture itself and not the reference, so an unset one has to be
  // stopped here.
  if (!CacheTexture) {
    engine::Debug::Log(kNoTextureLine);
    return;
  }
  ImagePrefsCache::SaveTexture(std::string(kImageGroup), std::string(kImageKey), *CacheTexture,
                               std::string(kImageExtra));
}

void FacadeTestPanel::CaptureToCache() { StartCoroutine(ScreenCaptures::CaptureToCache5(*this)); }

void FacadeTestPanel::CaptureToUpload() {
  // HandToUpload gets the captured texture once the frame has ended. With destroyAfter set, the
  // texture is destroyed after that, so the handler must not keep it.
  StartCoroutine(
      CaptureScreenAtEndOfFrame(*this, {this, &FacadeTestPanel::HandToUpload}, /*destroyAfter=*/true));
  SetDebugTexts(kCaptureUploadText);
}

// The texture is only lent for the length of this call. Without a facade the capture is simply
// dropped.
void FacadeTestPanel::HandToUpload(engine::Texture2D& texture) {
  if (const auto facade = Facade()) facade->PostImageForm(std::string(kCaptureUploadName), texture);
}

void FacadeTestPanel::OpenLink() { engine::Application::OpenURL(std::string(kLinkUrl)); }

// Arguments go by position, and the order of the texts differs between these calls: this one sends
// valley, lantern, dusk, while PlatformCallC sends lantern, valley, dusk.
void FacadeTestPanel::PlatformCallA() {
  kPlatformCalls("ReportPlace",
                 NativeArgumentsOf(Pack::Float(kPlatformNumber), Text(kTextB), Text(kTextA), Text(kTextC)));
}
void FacadeTestPanel::PlatformCallB() {
  kPlatformCalls("ReportPlaceAgain",
                 NativeArgumentsOf(Pack::Float(kPlatformNumber), Text(kTextB), Text(kTextA), Text(kTextC)));
}
void FacadeTestPanel::PlatformCallC() {
  kPlatformCalls("ReportRoute",
                 NativeArgumentsOf(Pack::Float(kPlatformNumber), Text(kTextA), Text(kTextB), Text(kTextC)));
}
// Has a whole number second and a flag before the last text. PlatformCallE has the number but no
// flag, and its first two texts are swapped.
void FacadeTestPanel::PlatformCallD() {
  kPlatformCalls("ReportStop", NativeArgumentsOf(Pack::Float(kPlatformNumber), Pack::Int(3), Text(kTextB),
                                                 Text(kTextA), Pack::Bool(true), Text(kTextC)));
}
void FacadeTestPanel::PlatformCallE() {
  kPlatformCalls("ReportLeg", NativeArgumentsOf(Pack::Float(kPlatformNumber), Pack::Int(3), Text(kTextA),
                                                Text(kTextB), Text(kTextC)));
}
void FacadeTestPanel::PlatformCallF() {
  kPlatformCalls("ReportLevel", NativeArgumentsOf(Pack::Int(4), Text(kTextB), Text(kTextA), Pack::Int(5)));
}
void FacadeTestPanel::PlatformCallG() {
  kPlatformCalls("ReportUnlock", NativeArgumentsOf(Text(kTextA), Text(kTextD), Pack::Bool(true)));
}
void FacadeTestPanel::PlatformCallH() {
  // Pack::Float makes the 120 travel as a float, although it is written as a whole number.
  kPlatformCalls("ReportSpend", NativeArgumentsOf(Pack::Float(120), Text(kTextA), Text(kTextB)));
}
void FacadeTestPanel::PlatformCallI() { kPlatformCalls("ReportMark", NativeArgumentsOf(Text(kTextE))); }
void FacadeTestPanel::PlatformCallJ() { kPlatformCalls("ReportMarkAgain", NativeArgumentsOf(Text(kTextF))); }
void FacadeTestPanel::PlatformCallK() { kPlatformCalls("SetLevel", NativeArgumentsOf(Pack::Int(1))); }
void FacadeTestPanel::PlatformCallL() { kPlatformCalls("SetTracking", NativeArgumentsOf(Pack::Bool(true))); }
void FacadeTestPanel::PlatformCallM() { kPlatformCalls("Flush"); }

// Events

void FacadeTestPanel::OnPlatformReady() {
  const auto facade = Facade();
  // A facade that is already initialised connects the panel without a press of the button.
  // Otherwise just the text changes and Connected keeps its value.
  if (facade && facade->IsInitialized()) {
    Connected() = true;
  } else {
    SetDebugTexts(kNotSignedInText);
  }
}

// The result passed in is ignored; the facade's own state decides. If it is not initialised,
// Connected is left alone and the reason goes to the log, so the debug text stays as it was.
void FacadeTestPanel::OnLogInCompleted(const SdkLoginResult&) {
  const auto facade = Facade();
  if (facade && facade->IsInitialized()) {
    Connected() = true;
    SetDebugTexts(kSignedInText);
  } else {
    engine::Debug::Log(kNotInitialisedLine);
  }
}

// Turning the flag on sets the clock to normal speed, whatever scale was in force before it went
// off.
void FacadeTestPanel::OnFlag(bool flag) {
  engine::Debug::Log(std::string(kFlagLinePrefix) + (flag ? "True" : "False"));
  // The platform's overlay covers the game while the flag is off, so the game's clock stops meanwhile.
  engine::Time::SetTimeScale(flag ? 1.0f : 0.0f);
}

// Shared by the four relation handlers. A failed reply shows its error text alone. A success joins
// prefix, count, separator and state; the count brings its own leading space, so a handler without
// a count passes an empty text and leaves no gap.
void FacadeTestPanel::Report(const SdkReply& reply, std::string_view prefix, std::string_view count,
                             int32_t state) {
  if (!reply.Succeeded) {
    SetDebugTexts(reply.ErrorOrEmpty());
    return;
  }
  SetDebugTexts(std::string(prefix) + std::string(count) + std::string(kReportSeparator) +
                std::to_string(state));
}

void FacadeTestPanel::OnRelations(const SdkReply& reply) {
  const auto facade = Facade();
  if (!facade) return;
  // The count and the state come from the facade and not from the reply. They are worked out
  // before Report looks at the outcome, and a failure leaves them unused.
  const std::string count =
      " " + std::to_string(facade->CountRelationsByFirstId()) + std::string(kCountSuffix);
  Report(reply, kRelationsPrefix, count, facade->GetRequestState(facade->GetFirstId()));
}

void FacadeTestPanel::OnStateSet(const SdkReply& reply) {
  const auto facade = Facade();
  if (!facade) return;
  // No count here, so the line is just prefix, separator and state.
  Report(reply, kStateSetPrefix, "", facade->GetRequestState(facade->GetFirstId()));
}

void FacadeTestPanel::OnSecondRelations(const SdkReply& reply) {
  const auto facade = Facade();
  if (!facade) return;
  const std::string count =
      " " + std::to_string(facade->CountRelationsBySecondId()) + std::string(kCountSuffix);
  // Count and state both go by the second id here, where OnRelations goes by the first. The two
  // must stay paired, or the line would mix figures of different ids.
  Report(reply, kSecondRelationsPrefix, count, facade->GetRelationStateBySecondId(facade->GetSecondId()));
}

void FacadeTestPanel::OnReset(const SdkReply& reply) {
  const auto facade = Facade();
  if (!facade) return;
  // The state is read back by the first id, as in OnStateSet.
  Report(reply, kResetPrefix, "", facade->GetRequestState(facade->GetFirstId()));
}

void FacadeTestPanel::OnUpload(const SdkUploadResult& result) {
  // On success the screen gets the short text and the log also gets the answer. On failure both
  // get the same line with the error.
  if (result.Succeeded) {
    engine::Debug::Log(kUploadDoneText);
    SetDebugTexts(kUploadDoneText);
    engine::Debug::Log(std::string(kUploadAnswerPrefix) + result.TextOrEmpty());
  } else {
    const std::string line = std::string(kUploadFailedPrefix) + result.ErrorOrEmpty();
    SetDebugTexts(line);
    engine::Debug::Log(line);
  }
}

void FacadeTestPanel::OnEntries(const SdkReply& reply) {
  // The reply itself goes only to the log. What the screen says depends on whether the facade now
  // has the entry, so a successful reply without it still shows the missing text. EntryKey is read
  // again here, so a key changed since the request is the one looked up.
  engine::Debug::Log(std::string(kEntryLinePrefix) +
                     (reply.Succeeded ? reply.TextOrEmpty() : reply.ErrorOrEmpty()));
  const auto facade = Facade();
  const bool found = facade && facade->HasDatedEntry(facade->GetFirstId(), EntryKey);
  SetDebugTexts(found ? kEntryFoundText : kEntryMissingText);
}

void FacadeTestPanel::OnPlayerOnce(const SdkReply& reply) {
  // Taken off first, so that the failure return below also leaves no handler behind and the next
  // request starts with one.
  SdkFacade::ProfileReceived() -= {this, &FacadeTestPanel::OnPlayerOnce};
  if (!reply.Succeeded) {
    SetDebugTexts(kPlayerFailedText);
    engine::Debug::Log(kPlayerFailedText);
    return;
  }
  SetDebugTexts(kPlayerArrivedText);
  // Set before the picture is there. ShowPlayer copes with that by drawing nothing until the
  // picture has arrived.
  PlayerReady() = true;
  const auto facade = Facade();
  const auto player = facade ? facade->CurrentProfile() : nullptr;
  if (player) {
    // The size must match the one ShowPlayer asks for, or that method would not be looking for the
    // picture loaded here.
    player->LoadImage(SdkImageSize::Square);
  } else {
    engine::Debug::Log(kNoPlayerLine);
  }
}

void FacadeTestPanel::OnListOnce(const SdkReply& reply) {
  // Taken off before the error check for the same reason as in OnPlayerOnce.
  SdkFacade::ProfilesAReceived() -= {this, &FacadeTestPanel::OnListOnce};
  if (reply.IsError()) {
    engine::Debug::Log(kListFailedLine);
    return;
  }
  const auto facade = Facade();
  if (!facade) return;
  // Starts a picture load for each record that is set. ShowList asks for the same size later.
  for (const auto& record : facade->GetProfilesA()) {
    if (record) record->LoadImage(SdkImageSize::Square);
  }
  // Does not wait for the pictures: the list appears with its names first, and each picture
  // follows when it is there.
  ListReady() = true;
}

void FacadeTestPanel::OnFlagAndText(const SdkTextFlagResult& result) {
  engine::Debug::Log(std::string(kFlagTextPrefix) + (result.Flag ? "True" : "False") +
                     std::string(kNameSeparator) + result.Value);
}

// The frame's display

void FacadeTestPanel::Update() {
  // The flag is read anew every frame, so a handler needs only to set it and the display follows.
  if (Connected()) {
    ShowConnected();
  } else {
    ShowDisconnected();
  }
}

void FacadeTestPanel::ShowDisconnected() {
  for (const auto& object : ConnectedObjects) {
    if (object) object->SetActive(false);
  }
  SetLabelText(ConnectLabel, kDisconnectedLabel);
  SetLabelText(StatusText, kDisconnectedStatus);
  // Hidden here as well, because the list panel is a separate field and need not be among the
  // ConnectedObjects.
  if (ListPanel) ListPanel->SetActive(false);
}

void FacadeTestPanel::ShowConnected() {
  SetLabelText(ConnectLabel, kConnectedLabel);
  SetLabelText(StatusText, kConnectedStatus);
  for (const auto& object : ConnectedObjects) {
    if (object) object->SetActive(true);
  }
  // Has to come after the status label is set above: ShowPlayer replaces that text with the
  // player's own once the picture is there. The other way round, the general status would cover it
  // every frame.
  if (PlayerReady()) ShowPlayer();
  if (ListReady()) {
    ShowList();
  } else if (ListPanel) {
    ListPanel->SetActive(false);
  }
}

// Returns false and changes nothing while the facade, the player or the picture is missing, so the
// general connected status stays visible until then.
bool FacadeTestPanel::ShowPlayer() {
  const auto facade = Facade();
  const auto player = facade ? facade->CurrentProfile() : nullptr;
  const base::Ref<engine::Texture2D> picture = player ? player->GetImage(SdkImageSize::Square) : nullptr;
  // A picture can only come from a player, so past this line player is not null and the labels
  // below may use it.
  if (!picture) return false;
  // Made once and kept. This runs every frame while the player is ready, and without the check
  // each frame would make another sprite.
  if (!PlayerSprite) PlayerSprite = WholeTextureSprite(*picture);
  if (PlayerImage) PlayerImage->SetSprite(PlayerSprite);
  SetLabelText(StatusText, player->Text4() + std::string(kNameSeparator) + player->Text5());
  SetLabelText(PlayerText1, player->Id());
  SetLabelText(PlayerText2, player->Name());
  return true;
}

void FacadeTestPanel::ShowList() {
  // Switched on before the facade is looked up, so the panel shows even when there are no records
  // to fill it.
  if (ListPanel) ListPanel->SetActive(true);
  const auto facade = Facade();
  if (!facade) return;
  bool first = true;
  for (const auto& record : facade->GetProfilesA()) {
    // Skipped before first is cleared, so an unset record does not use up slot 1.
    if (!record) continue;
    // The first record fills slot 1, every later one slot 2, so slot 2 ends with the last.
    const base::Ref<engine::TextGraphic>& name = first ? EntryName1 : EntryName2;
    // A reference to the member, so that a sprite made below is still there on the next frame.
    base::Ref<engine::Sprite>& sprite = first ? EntrySprite1 : EntrySprite2;
    const base::Ref<engine::Image>& image = first ? EntryImage1 : EntryImage2;
    // Cleared before the picture is looked at, so a first record without a picture still holds
    // slot 1 and the next one goes to slot 2.
    first = false;
    SetLabelText(name, record->Name());
    const base::Ref<engine::Texture2D> picture = record->GetImage(SdkImageSize::Square);
    // The name is already set by now; only the image waits, and a later frame tries again.
    if (!picture) continue;
    if (!sprite) sprite = WholeTextureSprite(*picture);
    if (image) image->SetSprite(sprite);
  }
}

}  // namespace mobile
