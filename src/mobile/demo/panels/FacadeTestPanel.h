/*
 * Declares a test panel whose button methods start requests and whose event methods receive the
 * replies, with the user-visible texts held as constants beside them. The two halves meet in
 * shared state: three process-wide flags reached through static accessors, and per-panel
 * references to texts, images and sprites. Reply handlers have their report lines built by one
 * private helper, while separate private methods show the connection, the player and the list.
 * Since the flags outlive a panel and its widgets do not, a new panel must be able to draw a state
 * that an earlier one left behind.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mobile/facade/SdkReplies.h"

namespace mobile {

// Forward declarations are enough here, because SdkTextFlagResult is taken by reference and
// SdkFacade is not used by value. Code that touches their members must include the full
// definitions.
class SdkFacade;
class SdkTextFlagResult;

/// The test bench of the social service's facade: one button for each of its operations, the answers of its
/// events on the demo status line and in the log, and each frame the connection, the current player and two
/// slots of the player list.
class FacadeTestPanel : public engine::Behaviour {
 public:
  // Status lines and labels.
  static constexpr std::string_view kStartText = "Facade test panel ready";
  // These views point at string literals, so they stay valid for the whole run and need no
  // definition outside the class. Joining one to a std::string needs an explicit conversion first.
  static constexpr std::string_view kConnectingText = "Connecting...";
  static constexpr std::string_view kDisconnectedText = "Disconnected";
  // The label names what the next press does and the status names what holds now, so the connected
  // state pairs "Disconnect" with "Connected". Swapping the two would make the button describe the
  // wrong action.
  static constexpr std::string_view kConnectedLabel = "Disconnect";
  static constexpr std::string_view kConnectedStatus = "Connected";
  static constexpr std::string_view kDisconnectedLabel = "Connect";
  static constexpr std::string_view kDisconnectedStatus = "Not connected";
  static constexpr std::string_view kNotSignedInText = "The platform is ready, but no one is signed in";
  static constexpr std::string_view kSignedInText = "Signed in to the service";
  static constexpr std::string_view kNotInitialisedLine =
      "The sign-in answered, but the platform is not initialised";
  // The prefix ends with a space, so a value can be appended directly. Keep that space when
  // changing the wording, here and in the other prefixes that end in a colon and a space.
  static constexpr std::string_view kFlagLinePrefix = "The platform's flag: ";
  static constexpr std::string_view kPlayerRequestText = "Asking for the player...";
  static constexpr std::string_view kPlayerFailedText = "The player did not arrive";
  static constexpr std::string_view kPlayerArrivedText = "The player arrived";
  static constexpr std::string_view kListRequestText = "Asking for the player list...";
  static constexpr std::string_view kListFailedLine = "The player list did not arrive";
  static constexpr std::string_view kEntryRequestLine = "Looking for the entry";
  static constexpr std::string_view kEntryKnownText = "The entry is known already";
  static constexpr std::string_view kEntryLinePrefix = "Entries answered: ";
  static constexpr std::string_view kEntryFoundText = "The entry arrived";
  static constexpr std::string_view kEntryMissingText = "The entry is not among the answers";
  static constexpr std::string_view kUploadDoneText = "Upload finished";
  static constexpr std::string_view kUploadAnswerPrefix = "Upload answered: ";
  static constexpr std::string_view kUploadFailedPrefix = "Upload failed: ";
  static constexpr std::string_view kUploadObjectText = "Upload object made";
  static constexpr std::string_view kCaptureUploadText = "Capturing the screen for the upload...";
  static constexpr std::string_view kFlagTextPrefix = "Flag and text: ";
  static constexpr std::string_view kNameSeparator = " ";
  static constexpr std::string_view kNoTextureLine = "No picture to save: the panel has no cache texture";
  static constexpr std::string_view kNoPlayerLine = "The player answer came without a player";
  // The report handlers' prefixes, their shared separator and what follows a count.
  static constexpr std::string_view kRelationsPrefix = "Relations";
  static constexpr std::string_view kStateSetPrefix = "State set";
  static constexpr std::string_view kSecondRelationsPrefix = "Second relations";
  static constexpr std::string_view kResetPrefix = "Relation reset";
  // The leading space belongs to the suffix, so a count is joined to it as it stands: "3" becomes
  // "3 filed".
  static constexpr std::string_view kCountSuffix = " filed";
  // Brings its own comma and spaces, so the number follows directly: a state of 2 reads ", state
  // 2".
  static constexpr std::string_view kReportSeparator = ", state ";
  // What the fixed requests send.
  static constexpr std::string_view kDefaultEntryKey = "lantern-festival";
  static constexpr std::string_view kUploadText = "A lantern was lit";
  static constexpr std::string_view kImageGroup = "facade";
  static constexpr std::string_view kImageKey = "cache-texture";
  static constexpr std::string_view kImageExtra = "test";
  static constexpr std::string_view kCaptureUploadName = "screen.png";
  static constexpr std::string_view kLinkUrl = "https://tactics.example/lanterns";
  static constexpr int32_t kListCount = 5;
  static constexpr int32_t kFirstRequestCount = 555;

  // Static because it describes the class to the builder, which needs no panel to exist.
  static void Describe(base::TypeBuilder<FacadeTestPanel>& type);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Buttons.
  void ToggleConnect();
  void Disconnect();
  void RequestPlayer();
  void RequestList();
  void RequestEntry();
  void RequestA();
  void RequestB();
  void RequestC();
  void RequestCounted();
  void Upload();
  void CreateUpload();
  void CreateUploadAndTell();
  void SaveImage();
  void CaptureToCache();
  void CaptureToUpload();
  void OpenLink();
  // Buttons whose platform operations do nothing on this platform.
  void PlatformCallA();
  void PlatformCallB();
  void PlatformCallC();
  void PlatformCallD();
  void PlatformCallE();
  void PlatformCallF();
  void PlatformCallG();
  void PlatformCallH();
  void PlatformCallI();
  void PlatformCallJ();
  void PlatformCallK();
  void PlatformCallL();
  void PlatformCallM();

  // The facade's events.
  void OnPlatformReady();
  // The results arrive by const reference, and the signature promises nothing about their life
  // after the call. Whatever a handler needs later has to be copied out.
  void OnLogInCompleted(const SdkLoginResult& result);
  void OnFlag(bool flag);
  void OnRelations(const SdkReply& reply);
  void OnStateSet(const SdkReply& reply);
  void OnSecondRelations(const SdkReply& reply);
  void OnReset(const SdkReply& reply);
  void OnUpload(const SdkUploadResult& result);
  void OnEntries(const SdkReply& reply);
  void OnPlayerOnce(const SdkReply& reply);
  void OnListOnce(const SdkReply& reply);
  /// Nothing subscribes it.
  void OnFlagAndText(const SdkTextFlagResult& result);

  /// For the whole process and every panel of this kind.
  static bool& PlayerReady();
  // The accessor returns a reference, so the same call serves for reading and for writing, as in
  // ListReady() = true. A value set by one panel is seen by the others and by panels created
  // later.
  static bool& ListReady();
  // This is a plain bool without synchronisation, so reads and writes through the reference belong
  // on one thread.
  static bool& Connected();

  // A Ref can be empty, so an entry needs testing before use, as HubTestPanelB does with its rows
  // and texts.
  std::vector<base::Ref<engine::GameObject>> ConnectedObjects;
  base::Ref<engine::TextGraphic> ConnectLabel;
  base::Ref<engine::Image> PlayerImage;
  base::Ref<engine::Sprite> PlayerSprite;
  base::Ref<engine::TextGraphic> PlayerText1;
  base::Ref<engine::TextGraphic> PlayerText2;
  base::Ref<engine::TextGraphic> StatusText;
  // Names, images and sprites ending in the same number form one slot. There are two slots, so a
  // list of five players leaves three without a place here.
  base::Ref<engine::TextGraphic> EntryName1;
  base::Ref<engine::TextGraphic> EntryName2;
  base::Ref<engine::Image> EntryImage1;
  base::Ref<engine::Image> EntryImage2;
  base::Ref<engine::Sprite> EntrySprite1;
  base::Ref<engine::Sprite> EntrySprite2;
  // May be empty, a case for which kNoTextureLine provides the message.
  base::Ref<engine::Texture2D> CacheTexture;
  base::Ref<engine::GameObject> ListPanel;
  // Belongs to the single panel, unlike the static flags: a second panel begins at 555 again,
  // whatever the first has counted.
  int32_t RequestCounter = kFirstRequestCount;
  // Each panel owns a copy, so changing the key leaves the default untouched. The conversion is
  // written out because a string_view does not turn into a std::string implicitly.
  std::string EntryKey = std::string(kDefaultEntryKey);

 private:
  // The prefix tells apart replies that share one type. The count comes as text, so the caller
  // converts it beforehand, while the state is passed as a number. Both views may refer to
  // temporaries that end with the calling expression, so they must not be stored.
  void Report(const SdkReply& reply, std::string_view prefix, std::string_view count, int32_t state);
  void ShowConnected();
  void ShowDisconnected();
  /// False when the player's picture has not arrived.
  bool ShowPlayer();
  void ShowList();
  // Takes a reference rather than a Ref, so the caller has to rule out an empty texture before
  // calling.
  void HandToUpload(engine::Texture2D& texture);
};

}  // namespace mobile
