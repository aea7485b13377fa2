/*
 * Drives the shipped sign-in panel through the named messages its hubs receive and checks what it
 * then shows: the label, the locked controls, the friend rows and the avatar. The fixture loads
 * the scene, keeps the panel it finds and wakes the hubs; a test then presses the toggle, delivers
 * results as text and runs frames before it reads the panel. The service state is held by
 * SdkEventHubC, not by the panel, so each step goes on from the state the last one left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "mobile/MobileTypes.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/demo/panels/SignInDemoPanel.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "support/ContentTest.h"
#include "support/PythonHttpServer.h"
#include "support/TempFolder.h"

namespace mobile {
namespace {

/// The shipped sign-in scene at the canvas's own size, so that one pixel of the canvas is one of the screen.
class SignInScene : public ContentTest {
 protected:
  void SetUp() override {
    RegisterMobileTypes();
    engine::Screen::SetResolution(1334, 750);
    engine::SceneManager::LoadScene("MobileSignInPanel");
    RunFrames(3);
    panel = engine::FindObjectOfType<SignInDemoPanel>();
    // A fatal failure here keeps the test body from running, so no test goes on with a null panel.
    ASSERT_TRUE(panel);
    // The service hub wakes the board hub along with itself, as the layer starts on a phone.
    SdkEventHubC::Instance();
  }

  // The object found by name is used at once, so it must already exist: the hubs have to be awake
  // before the first delivery.
  static void Deliver(std::string_view object, std::string_view method, std::string text) {
    engine::GameObject::Find(object)->SendMessage(method, base::Value(std::move(text)));
  }
  // Joins six fields with bars: Profile("p0", "Avery") gives "p0|Avery|||set|", where the picture,
  // the fourth and the last field are empty. A further "|" can therefore start the next profile of
  // a list directly.
  static std::string Profile(const std::string& id, const std::string& name,
                             const std::string& picture = "") {
    return id + "|" + name + "|" + picture + "||set|";
  }
  // The own profile goes out before the start result, so it is there when the service reports
  // success. Without a value no profile is sent, and the panel has only what it kept from an
  // earlier sign-in.
  void SignIn(const std::optional<std::string>& ownProfile) {
    panel->OnToggleSignIn();
    if (ownProfile) Deliver("SdkEventHubE", "OnOwnProfile", *ownProfile + "|extra");
    Deliver("SdkEventHubC", "OnStartResult", "0");
    RunFrames(2);
  }
  std::string Label() const { return panel->signInLabel->GetText(); }
  // True only if no control is locked; false says that at least one is, not that all are.
  bool ControlsEnabled() const {
    bool all = true;
    for (const auto& control : panel->signedInControls) all = all && control->Interactable();
    return all;
  }

  base::Ref<SignInDemoPanel> panel;
};

TEST_F(SignInScene, TheLabelAndTheControlsFollowTheServiceState) {
  struct Case {
    int32_t state;
    std::string_view label;
    bool enabled;
  };
  // State 1 comes last, after 3 has unlocked the controls, so its row shows that they are locked
  // again and not merely still locked from the start.
  for (const Case& c :
       {Case{0, SignInStatusBlock::kSignInLabel, false}, Case{2, SignInStatusBlock::kBusyLabel, false},
        Case{3, SignInStatusBlock::kSignOutLabel, true}, Case{1, SignInStatusBlock::kSignInLabel, false}}) {
    SdkEventHubC::SetState(c.state);
    RunFrames(1);
    EXPECT_EQ(Label(), c.label) << "state " << c.state;
    EXPECT_EQ(ControlsEnabled(), c.enabled) << "state " << c.state;
  }
}

TEST_F(SignInScene, PressingSignInWhileBusyShowsTheRequestTextAndStartsNothing) {
  panel->OnToggleSignIn();
  EXPECT_EQ(SdkEventHubC::GetState(), 2);
  // Resets the text between the two presses, so that the request text read below can come only
  // from the second.
  SetDebugTexts("");
  panel->OnToggleSignIn();
  EXPECT_EQ(DemoDebugText::GetFirstText(), SignInStatusBlock::kSignInRequestText);
  EXPECT_EQ(SdkEventHubC::GetState(), 2);
}

TEST_F(SignInScene, TwelveFriendsFillRowsZeroToSevenAndOnlyWhileSignedIn) {
  std::string message = "0";
  for (int i = 1; i <= 12; ++i)
    message += "|" + Profile("f" + std::to_string(i), "Friend " + std::to_string(i));
  // The friends arrive before the sign-in, so the first fill stays empty because of the state and
  // not for want of data.
  Deliver("SdkEventHubE", "OnProfiles", message);
  panel->FillFriendRows();
  EXPECT_EQ(panel->friendRows[0]->Id(), SdkFriendRow::kEmptyText) << "not signed in yet";

  SignIn(Profile("p0", "Avery"));
  panel->FillFriendRows();
  // Rows count from 0 and friends from 1: row 0 shows f1, row 7 shows f8, and f9 to f12 get no
  // row.
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(panel->friendRows[row]->Id(), "f" + std::to_string(row + 1));
    EXPECT_EQ(panel->friendRows[row]->nameText->GetText(), "Friend " + std::to_string(row + 1));
    EXPECT_TRUE(panel->friendRows[row]->FlagB() == false) << "flag B is set in none of the profiles";
  }
}

TEST_F(SignInScene, TheAvatarIsTheProfilePictureAtItsOwnSizeAndStaysAfterSigningOutAndInAgain) {
  TempFolder site;
  // Left half red, right half blue, so that a stretched or cut picture shows in the widths.
  engine::Bitmap picture(128, 128, engine::Color32(220, 30, 30, 255));
  for (int y = 0; y < 128; ++y)
    for (int x = 64; x < 128; ++x) picture.At(x, y) = engine::Color32(30, 30, 220, 255);
  base::WriteFile(site.Path() / "avatar.png", picture.EncodePng());
  const PythonHttpServer server(site.Path());
  ASSERT_TRUE(RunUntilReally([&] { return server.Started(); }, 10));

  // Taken before the sign-in, since the sign-out further down is compared with it.
  const base::Ref<engine::Sprite> defaultSprite = panel->avatarImage->GetSprite();
  SignIn(Profile("p0", "Avery", server.Url("avatar.png")));
  // The picture comes over a real HTTP request, so this waits in real time; one more frame lets
  // the image component take the sprite over.
  ASSERT_TRUE(RunUntilReally([&] { return bool(panel->AvatarSprite()); }, 20));
  RunFrames(1);
  const base::Ref<engine::Sprite> avatar = panel->avatarImage->GetSprite();
  ASSERT_EQ(avatar, panel->AvatarSprite());
  EXPECT_EQ(avatar->GetRect(), engine::Rect(0, 0, 128, 128));
  EXPECT_EQ(avatar->Pivot(), engine::Vector2(64, 64));
  EXPECT_EQ(avatar->PixelsPerUnit(), 100);
  EXPECT_EQ(server.Hits("avatar.png"), 1);

  const std::filesystem::path shots = BuiltContentFolder().parent_path() / "screenshots";
  std::filesystem::create_directories(shots);
  engine::SaveScreenshot(shots / "mobile-panels-signin-avatar.png");
  const engine::Bitmap shot = engine::TakeScreenshot();
  // The avatar's rectangle: 24 from the left, 80 from the top, 128 square. Count the picture's colours along
  // its middle row.
  const int row = 80 + 64;
  int red = 0, blue = 0;
  // Bitmap rows count from the bottom: row 144 from the top is y = 750 - 1 - 144 = 605.
  const int y = shot.height - 1 - row;
  for (int x = 0; x < shot.width; ++x) {
    const engine::Color32 pixel = shot.At(x, y);
    // Each comparison adds 0 or 1. The limits accept the picture's 220 and 30 but no strong blend
    // of its two colours.
    red += pixel.r > 180 && pixel.g < 80 && pixel.b < 80;
    blue += pixel.b > 180 && pixel.r < 80 && pixel.g < 80;
  }
  EXPECT_EQ(red, 64);
  EXPECT_EQ(blue, 64);
  // Ten pixels in from each side: the picture covers x 24 to 151, so 34 lies in the red half and
  // 142 in the blue.
  EXPECT_EQ(shot.At(24 + 10, y).r, 220);
  EXPECT_EQ(shot.At(24 + 118, y).b, 220);

  // Signing out restores the default on the next frame; signing in again shows the first sprite.
  SdkEventHubC::Instance()->RequestIfNotState1();
  RunFrames(1);
  EXPECT_EQ(panel->avatarImage->GetSprite(), defaultSprite);
  // No profile is sent this time, so the same sprite can only come from what was kept.
  SignIn(std::nullopt);
  EXPECT_EQ(panel->avatarImage->GetSprite(), avatar);
}

}  // namespace
}  // namespace mobile
