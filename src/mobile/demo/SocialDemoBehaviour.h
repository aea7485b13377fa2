/*
 * Declares a demo whose buttons call the public methods without arguments, while answers come back
 * through the private handlers. The handlers fall into two groups by parameter type: sign-in,
 * posting and the account deliver a WebResultRecord, and the REST requests deliver a SocialReply.
 * Two flags live outside the instances, behind static accessors, so sign-in state is common to the
 * demos rather than kept in a member. The constants hold the fixed request arguments and the
 * pieces of text from which log lines and message boxes are put together.
 */
#pragma once

#include <string_view>

#include "base/Describe.h"
#include "base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "mobile/services/social/SocialPostRunner.h"
#include "mobile/services/social/SocialWeb.h"

namespace mobile {

/// The demo of the social client: one button per operation (sign in and out, the account, posts, each REST
/// request, storing or capturing a picture); it shows the signed-in account every frame and reports request
/// results in the log and in native message boxes.
class SocialDemoBehaviour : public engine::Behaviour {
 public:
  // These views point at string literals, which last as long as the program, so a request may go
  // on using one after the method that passed it has returned.
  static constexpr std::string_view kPostText = "A tactics demo post";
  static constexpr std::string_view kSignedUrlPath = "/v1/account/settings";
  static constexpr std::string_view kImageGroup = "social-demo";
  static constexpr std::string_view kImageKey = "avatar";
  static constexpr std::string_view kImageExtra = "demo";
  static constexpr std::string_view kKey1 = "handle";
  static constexpr std::string_view kValue1 = "tactics_demo";
  static constexpr std::string_view kKey2 = "count";
  // Text, not a number: the value has the same type as the other values, so a key and its value
  // can be passed as a pair of strings.
  static constexpr std::string_view kValue2 = "5";
  static constexpr std::string_view kKey3 = "q";
  static constexpr std::string_view kValue3 = "tactics";

  static constexpr std::string_view kSignOutLabel = "Sign out";
  static constexpr std::string_view kSignedInName = "Signed in";
  static constexpr std::string_view kSignInLabel = "Sign in";
  static constexpr std::string_view kSignedOutName = "Not signed in";
  static constexpr std::string_view kNameSeparator = " @";
  static constexpr std::string_view kPostedLine = "The post went out";
  static constexpr std::string_view kPostFailedLine = "The post failed";
  static constexpr std::string_view kAccountFailedLine = "The account did not arrive";
  // From here on a plain Title is the heading for a failure and a DoneTitle the one for a success:
  // kUsersTitle is "Users failed", kUsersDoneTitle is "Users". Swapping the two still compiles,
  // because both are views.
  static constexpr std::string_view kIdsTitle = "Ids failed";
  static constexpr std::string_view kIdsDoneTitle = "Ids";
  // The prefixes end in a space so that a value can follow directly: this one and "12" give "Ids
  // received: 12".
  static constexpr std::string_view kIdsPrefix = "Ids received: ";
  static constexpr std::string_view kUsersTitle = "Users failed";
  static constexpr std::string_view kUsersDoneTitle = "Users";
  static constexpr std::string_view kUsersPrefix = "First user: ";
  static constexpr std::string_view kUsersSeparator = ", ";
  static constexpr std::string_view kUsersSecond = "about: ";
  static constexpr std::string_view kNoUsersText = "The list holds no user";
  static constexpr std::string_view kEntriesATitle = "Search failed";
  static constexpr std::string_view kEntriesADoneTitle = "Search";
  static constexpr std::string_view kEntriesAPrefix = "First found entry by ";
  static constexpr std::string_view kEntriesBTitle = "Entries failed";
  static constexpr std::string_view kEntriesBDoneTitle = "Entries";
  static constexpr std::string_view kEntriesBPrefix = "First entry by ";
  static constexpr std::string_view kNoEntriesText = "The list holds no entry";
  static constexpr std::string_view kSignedOkPrefix = "Signed request ok: ";
  static constexpr std::string_view kSignedLine = "Signed request reply:";

  static void Describe(base::TypeBuilder<SocialDemoBehaviour>& type);

  /// Shared by every demo, for the whole run.
  static bool& AccountReady();
  // Hands out a reference, so an assignment to the result changes the shared flag itself. Copy it
  // into a plain bool where a later change by another demo must not show through.
  static bool& SignedIn();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ToggleSignIn();
  void SignOut();
  void MarkSignedIn();
  void RequestAccount();
  void PostText();
  // Returns the runner by reference, so the caller can go on working with it but does not become
  // its owner.
  SocialPostRunner& PostWithRunner();
  void RequestIdsA();
  void RequestIdsB();
  void RequestUsers();
  void RequestEntries();
  void RequestWrappedEntries();
  void SendSignedRequest();
  void SaveImage();
  void SaveImageText();
  void CaptureToCache();
  void CaptureToUpload();

  base::Ref<engine::Texture2D> cacheTexture;
  base::Ref<engine::GameObject> signInLabel;
  base::Ref<engine::SpriteRenderer> avatarImage;
  base::Ref<engine::GameObject> detailText1;
  base::Ref<engine::GameObject> detailText2;
  base::Ref<engine::GameObject> statusText;
  base::Ref<engine::GameObject> nameText;
  base::Ref<engine::GameObject> detailsPanel;
  base::Ref<engine::Sprite> avatarSprite;

 private:
  // The four handlers down to OnAccount have the same signature, so the compiler cannot notice
  // when one is registered in place of another. The record arrives by const reference: copy what
  // has to outlast the call.
  void OnPostRight(const WebResultRecord& result);
  void OnSignInResult(const WebResultRecord& result);
  void OnPosted(const WebResultRecord& result);
  void OnAccount(const WebResultRecord& result);
  // The same holds for the five SocialReply handlers. RequestIdsA and RequestIdsB face a single id
  // handler, while entries have two, OnEntriesA and OnEntriesB, with texts of their own.
  void OnIds(const SocialReply& reply);
  void OnUsers(const SocialReply& reply);
  void OnEntriesA(const SocialReply& reply);
  void OnEntriesB(const SocialReply& reply);
  void OnSigned(const SocialReply& reply);
  void ShowAccount();
  void ClearFlags();
};

}  // namespace mobile
