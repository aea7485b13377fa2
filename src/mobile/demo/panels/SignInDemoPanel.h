#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mobile/demo/panels/SdkRows.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/records/StatusResults.h"

namespace mobile {

/// What the account panels share: a sign-in button whose label follows the service's state, the player's
/// picture and name once signed in, and controls that can only be used while signed in. The state is the
/// service hub's, read anew each time; the block keeps none of its own.
class SignInStatusBlock : public engine::Behaviour {
 public:
  // One set of texts for every account panel.
  static constexpr std::string_view kSignInLabel = "Sign in";
  static constexpr std::string_view kBusyLabel = "Please wait";
  static constexpr std::string_view kSignOutLabel = "Sign out";
  static constexpr std::string_view kSignOutRequestText = "Signing out...";
  static constexpr std::string_view kSignInRequestText = "Signing in...";
  static constexpr std::string_view kStateLogPrefix = "Sign-in button pressed in state ";
  static constexpr std::string_view kSignedInText = "Signed in";
  static constexpr std::string_view kSignedOutName = "Not signed in";
  static constexpr std::string_view kNoProfileLine = "Signed in, but no player profile has arrived yet";
  static constexpr std::string_view kResultPrefix = "Sign-in answered: ";

  static void Describe(base::TypeBuilder<SignInStatusBlock>& type);

  /// The sign-in button: signs out when signed in, else asks to sign in (which the hub ignores while busy).
  void OnToggleSignIn();
  /// A panel that does more on sign-in runs the block's handler first.
  virtual void OnSignedIn();
  void OnSignedOut();
  void OnHubResult(const SdkStateResult& result);

  base::Ref<engine::Image> avatarImage;
  base::Ref<engine::TextGraphic> playerNameText;
  base::Ref<engine::TextGraphic> signInLabel;
  std::vector<base::Ref<engine::Selectable>> signedInControls;

  /// Built once from the first avatar seen, and kept.
  base::Ref<engine::Sprite> AvatarSprite() const { return avatarSprite; }
  base::Ref<engine::Sprite> DefaultSprite() const { return defaultSprite; }

 protected:
  static bool IsSignedIn();

  // The start steps, which each panel runs in its own order.
  void ShowSignedOutName();
  void TakeDefaultSprite();
  void SubscribeBlock();
  void ShowIfSignedIn();
  void UnsubscribeBlock();
  /// The avatar, the controls and the label, as the state is now.
  void RefreshBlock();

  // Where the panels differ.
  virtual std::string_view SignedInLabel() const { return kSignOutLabel; }
  virtual void RequestSignOut(SdkEventHubC& hub) { hub.RequestIfNotState1(); }
  /// The name line of the signed-in player; none before the player's profile has arrived.
  virtual std::optional<std::string> PlayerName() const;
  virtual std::string_view ResultPrefix() const { return kResultPrefix; }
  /// Runs before the block shows the status line of a result.
  virtual void OnResultExtra(const SdkStateResult&) {}
  /// Runs in state 3 after the controls are enabled and before the label is written.
  virtual void HighlightChoices() {}

 private:
  void ShowPlayerName();
  void RefreshAvatar();

  base::Ref<engine::Sprite> avatarSprite;
  base::Ref<engine::Sprite> defaultSprite;
};

/// The smallest account panel: the sign-in block and up to eight rows of friends.
class SignInDemoPanel : public SignInStatusBlock {
 public:
  static constexpr std::string_view kStatusPrefix = "Friends answered: ";
  static constexpr int kMaxFriendRows = 8;

  static void Describe(base::TypeBuilder<SignInDemoPanel>& type);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Asks for the friend list, which the hub sends only while signed in.
  void OnReadyRequest();
  /// Fills the rows from the hub's friend ids, in order; an id without a profile leaves its row as it is.
  void FillFriendRows();
  void OnStatusResultOnce(const SdkStatusResult& result);

  std::vector<base::Ref<SdkFriendRow>> friendRows;
};

}  // namespace mobile
