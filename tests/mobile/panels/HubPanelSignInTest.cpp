#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/Value.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "mobile/MobileTypes.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/demo/panels/HubTestPanelB.h"
#include "mobile/demo/panels/SignInDemoPanel.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "support/ContentTest.h"

namespace mobile {
namespace {

/// The shipped hub test scenes, each with the sign-in block over its own buttons.
class HubPanelSignIn : public ContentTest {
 protected:
  HubPanelSignIn() {
    RegisterMobileTypes();
    engine::Screen::SetResolution(1334, 750);
  }

  base::Ref<SignInStatusBlock> Load(std::string_view scene) {
    engine::SceneManager::LoadScene(std::string(scene));
    RunFrames(3);
    return engine::FindObjectOfType<SignInStatusBlock>();
  }

  static void Deliver(std::string_view object, std::string_view method, std::string text) {
    engine::GameObject::Find(object)->SendMessage(method, base::Value(std::move(text)));
  }

  static void SignIn(SignInStatusBlock& block) {
    block.OnToggleSignIn();
    Deliver("SdkEventHubE", "OnOwnProfile", "p0|Avery Lantern|||set||extra");
    Deliver("SdkEventHubC", "OnStartResult", "0");
  }

  /// "on" when every signed-in control can be used, "off" when none can, else "mixed".
  static std::string Controls(const SignInStatusBlock& block) {
    int on = 0;
    for (const auto& control : block.signedInControls) on += control->Interactable() ? 1 : 0;
    if (on == 0) return "off";
    return on == static_cast<int>(block.signedInControls.size()) ? "on" : "mixed";
  }
};

// The scenes load one after another in one world, so a panel that is gone still hears the later sign-ins
// of the next scene's panel: that must touch nothing of it.
TEST_F(HubPanelSignIn, EachHubPanelSignsInAndOutThroughItsBlock) {
  for (const std::string_view scene : {"MobileHubPanel", "MobileHubBPanel", "MobileHubCPanel"}) {
    SCOPED_TRACE(scene);
    const base::Ref<SignInStatusBlock> block = Load(scene);
    ASSERT_TRUE(block);
    ASSERT_FALSE(block->signedInControls.empty());
    EXPECT_EQ(block->signInLabel->GetText(), SignInStatusBlock::kSignInLabel);
    EXPECT_EQ(block->playerNameText->GetText(), SignInStatusBlock::kSignedOutName);
    EXPECT_EQ(Controls(*block), "off");

    block->OnToggleSignIn();
    RunFrames(1);
    EXPECT_EQ(SdkEventHubC::GetState(), 2);
    EXPECT_EQ(block->signInLabel->GetText(), SignInStatusBlock::kBusyLabel);
    EXPECT_EQ(Controls(*block), "off");

    Deliver("SdkEventHubE", "OnOwnProfile", "p0|Avery Lantern|||set||extra");
    Deliver("SdkEventHubC", "OnStartResult", "0");
    RunFrames(2);
    EXPECT_EQ(block->playerNameText->GetText(), "Avery Lantern");
    EXPECT_EQ(block->signInLabel->GetText(), SignInStatusBlock::kSignOutLabel);
    EXPECT_EQ(Controls(*block), "on");
    EXPECT_EQ(DemoDebugText::GetFirstText(), std::string(SignInStatusBlock::kResultPrefix) + "0");

    block->OnToggleSignIn();
    RunFrames(1);
    EXPECT_EQ(SdkEventHubC::GetState(), 1);
    EXPECT_EQ(block->signInLabel->GetText(), SignInStatusBlock::kSignInLabel);
    EXPECT_EQ(block->playerNameText->GetText(), SignInStatusBlock::kSignedOutName);
    EXPECT_EQ(Controls(*block), "off");
  }
}

// Signing in also asks for the text list, whose first answer fills three rows; later answers are not heard.
TEST_F(HubPanelSignIn, SigningInOnPanelBFillsTheTextRowsFromTheFirstAnswerOnly) {
  const base::Ref<SignInStatusBlock> block = Load("MobileHubBPanel");
  ASSERT_TRUE(block);
  const base::Ref<HubTestPanelB> panel = engine::FindObjectOfType<HubTestPanelB>();
  ASSERT_TRUE(panel);
  SdkEventHubE::Instance();
  Deliver("SdkEventHubE", "OnTexts", "one|two|three|four|five");
  Deliver("SdkEventHubE", "OnProfiles", "0");
  EXPECT_EQ(panel->textRows[0]->text->GetText(), "-") << "not signed in: nothing listens yet";

  SignIn(*block);
  RunFrames(2);
  EXPECT_EQ(block->playerNameText->GetText(), "Avery Lantern");
  Deliver("SdkEventHubE", "OnProfiles", "0");
  EXPECT_EQ(panel->textRows[0]->text->GetText(), "one");
  EXPECT_EQ(panel->textRows[2]->text->GetText(), "three");

  Deliver("SdkEventHubE", "OnTexts", "six|seven|eight");
  Deliver("SdkEventHubE", "OnProfiles", "0");
  EXPECT_EQ(panel->textRows[0]->text->GetText(), "one");
}

}  // namespace
}  // namespace mobile
