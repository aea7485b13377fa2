/*
 * Declares two scene behaviours that exercise the social platform from buttons. In the panel,
 * public methods such as the upload and request ones start an operation, and private handlers take
 * what comes back: a login result, an upload result, or a general reply for the profile and the
 * feed. The signed-in and profile-shown flags are reached through static methods and so are common
 * to the class, while the object references and the upload text belong to one panel. The second
 * behaviour has no data members of its own and hands its values on through one private static
 * call.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Ref.h"
#include "base/Value.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/facade/SdkReplies.h"

namespace mobile {

/// The demo of the social facade: its buttons log in and out, fetch the profile and its picture, ask for the
/// feed, upload and share, and it shows the outcome on its texts, its objects and the debug texts.
class FacadeDemoPanel : public engine::Behaviour {
 public:
  // The captions and texts are views of string literals, which last for the whole run, so a view
  // may be kept or passed on freely. This caption and kLoggedInText hold the same words but are
  // separate constants; changing one leaves the other as it was.
  static constexpr std::string_view kSignedInCaption = "Signed in";
  static constexpr std::string_view kSignedOutCaption = "Signed out";
  static constexpr std::string_view kSignedInStatus = "The social session is open";
  static constexpr std::string_view kSignedOutStatus = "No social session";
  static constexpr std::string_view kStatusSeparator = " - ";
  static constexpr std::string_view kInitText = "Starting the social platform";
  static constexpr std::string_view kSignOutText = "Signing out";
  static constexpr std::string_view kSignInText = "Signing in";
  static constexpr std::string_view kPermission = "public_profile";
  static constexpr std::string_view kProfileAskText = "Asking for the profile";
  static constexpr std::string_view kNotInitialisedText = "The social platform did not start";
  static constexpr std::string_view kLogInRefusedLine = "Signed in, but the social platform is not ready";
  static constexpr std::string_view kLoggedInText = "Signed in";
  static constexpr std::string_view kProfileAfterLogInText = "Signed in: asking for the profile";
  static constexpr std::string_view kProfileFailedText = "The profile request failed";
  static constexpr std::string_view kProfileDoneText = "The profile arrived";
  static constexpr std::string_view kUploadDoneLine = "The upload went through";
  static constexpr std::string_view kUploadIdLabel = "Upload: ";
  static constexpr std::string_view kUploadReplyLabel = "Reply: ";
  static constexpr std::string_view kUploadFailedLine = "The upload failed";
  static constexpr std::string_view kFeedSeparator = "----";
  static constexpr std::string_view kUploadText = "A picture from the demo";
  static constexpr std::string_view kTextA = "demo-title";
  static constexpr std::string_view kTextB = "demo-caption";
  static constexpr std::string_view kTextC = "demo-link";
  static constexpr std::string_view kListText = "demo-tag";
  static constexpr std::string_view kShareTextA = "demo-share-one";
  static constexpr std::string_view kShareTextB = "demo-share-two";

  static void Describe(base::TypeBuilder<FacadeDemoPanel>& type);

  /// Shared by every panel, for the whole run.
  static bool& ProfileShown();
  // Returns a reference, so a caller can set the flag as well as read it. A copy taken into a
  // plain bool does not follow later changes.
  static bool& SignedIn();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void InitFacade();
  void RefreshView();

  void ToggleSignIn();
  void SignOut();
  void RequestProfile();
  void RequestFeed();
  void UploadDataFlagged();
  void UploadData();
  void UploadDataWithList();
  void UploadTextWithList();
  void UploadTextPlain();
  void ShareAndUpload();
  void ShareTextPlain();

  std::vector<base::Ref<DemoObject>> stateObjects;
  base::Ref<engine::GameObject> labelObject;
  base::Ref<engine::GameObject> pictureObject;
  base::Ref<engine::GameObject> nameText;
  base::Ref<engine::GameObject> detailText;
  /// The scene may set it; nothing reads it.
  base::Ref<engine::GameObject> sceneReference6;
  base::Ref<engine::GameObject> statusText;
  // Each panel starts with its own copy of the default, so changing it on one panel touches
  // neither the constant nor the other panels.
  std::string uploadText = std::string(kUploadText);

 private:
  void OnPlatformReady();
  void OnVisibilityFlag(bool flag);
  void OnLogInCompleted(const SdkLoginResult& result);
  // Has the same signature as OnFeed, so the compiler cannot tell the two apart if they are
  // subscribed to each other's replies. The login and upload handlers have result types of their
  // own and are protected from such a swap.
  void OnProfile(const SdkReply& reply);
  void OnUploadCompleted(const SdkUploadResult& result);
  void OnFeed(const SdkReply& reply);
  void ClearFlags();
};

/// Ten buttons that hand fixed demonstration values to the platform's forwarding call, which does nothing on
/// the desktop.
class FacadeDemoCalls : public engine::Behaviour {
 public:
  static constexpr double kAmount = 54.23;
  static constexpr double kRoundAmount = 120;

  static void Describe(base::TypeBuilder<FacadeDemoCalls>& type);

  void DemoCallA();
  void DemoCallB();
  void DemoCallC();
  void DemoCallD();
  void DemoCallE();
  void DemoCallF();
  void DemoCallG();
  void DemoCallH();
  void DemoCallI();
  void DemoCallJ();

 private:
  // Takes the list by value, so a caller can build it in place. The name is only a view, and its
  // text must live at least until the call returns.
  static void Forward(std::string_view name, std::vector<base::Value> values);
};

}  // namespace mobile
