/*
 * Runs the facade demo scene against a local web server and compares the screen with what that
 * server served. A Python script fills the site folder and prints the expected profile as JSON, so
 * the wanted values are not repeated here. The fixture starts the server, loads the scene, and
 * then points the facade and the picture addresses at the server. The test signs in with a mouse
 * click, waits for the profile, checks texts, request log and pixels, and signs out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Json.h"
#include "engine/assets/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextMesh.h"
#include "mobile/MobileTypes.h"
#include "mobile/demo/FacadeDemoPanel.h"
#include "mobile/facade/SdkFacade.h"
#include "mobile/facade/SdkRecords.h"
#include "support/ContentTest.h"
#include "support/LoopbackSdkPlatform.h"
#include "support/Python.h"
#include "support/PythonHttpServer.h"
#include "support/TempFolder.h"

namespace mobile {
namespace {

/// The shipped facade demo scene on a platform that fetches from Python's web server.
class FacadeDemoScene : public ContentTest {
 protected:
  FacadeDemoScene() {
    RegisterMobileTypes();
    std::string printed;
    EXPECT_EQ(
        RunPython({std::string(MOBILE_CHECKS) + "/facade_demo.py", "site", site.Path().string()}, &printed),
        0)
        << printed;
    // The script's output is the reference for name, status, detail and picture colour, so it has
    // to be JSON and nothing else.
    expected = base::Json::Parse(printed);
    // The server is waited for before its addresses are handed to the platform and to the picture
    // address.
    EXPECT_TRUE(RunUntilReally([&] { return server.Started(); }, 10));
    engine::SceneManager::LoadScene("MobileFacadeDemo");
    RunFrames(2);
    auto platform = std::make_unique<LoopbackSdkPlatform>(server.BaseUrl());
    // Set while the platform is still held here; the facade owns it after the move below.
    platform->answersLogIn = true;
    SdkFacade::Instance()->UsePlatform(std::move(platform));
    SdkPictureAddress::SetBase(server.Url("pictures/"));
  }

  void Click(const std::string& name) {
    const base::Ref<engine::GameObject> button = engine::GameObject::Find(name);
    // Stops before the button is used if the scene has no object of that name.
    ASSERT_TRUE(button) << name;
    const engine::Vector3 point =
        engine::Camera::Main()->WorldToScreenPoint(button->GetTransform().Position());
    engine::InputQueue::MoveMouse({point.x, point.y});
    engine::InputQueue::Press(engine::KeyCode::Mouse0);
    // The press gets frames of its own before the release, so the two are not handled together.
    RunFrames();
    engine::InputQueue::Release(engine::KeyCode::Mouse0);
    RunFrames();
  }

  static std::string Shown(const std::string& name) {
    return engine::GameObject::Find(name)->GetComponent<engine::TextMesh>()->GetText();
  }

  TempFolder site;
  // The server is built from the folder's path, so the folder must be declared first. Members are
  // destroyed in reverse order, which also ends the server before its folder goes.
  PythonHttpServer server{site.Path()};
  base::Json expected;
};

TEST_F(FacadeDemoScene, SigningInShowsTheProfileAndPictureThatTheServerServed) {
  EXPECT_EQ(Shown("Caption"), FacadeDemoPanel::kSignedOutCaption);
  Click("SignIn");
  // The profile comes over a real connection after an unknown number of frames, so the test waits
  // for the name to appear. If it does not, the scene's own debug text is printed.
  ASSERT_TRUE(RunUntilReally([&] { return Shown("Name") == expected.At("name").AsText(); }, 20))
      << Shown("Debug/A");
  RunFrames(2);
  EXPECT_EQ(Shown("Caption"), FacadeDemoPanel::kSignedInCaption);
  EXPECT_EQ(Shown("Status"), expected.At("status").AsText());
  EXPECT_EQ(Shown("Detail"), expected.At("detail").AsText());
  EXPECT_EQ(Shown("Debug/A"), FacadeDemoPanel::kProfileDoneText);
  // The space after "square" is the end of the address in the logged request line, so an address
  // with more parameters would not match.
  EXPECT_NE(server.Log().find("GET /pictures/u-7/picture?size=square "), std::string::npos) << server.Log();

  // The picture object shows the served colour in its middle.
  const engine::Bitmap screen = engine::TakeScreenshot();
  const engine::Vector3 middle = engine::Camera::Main()->WorldToScreenPoint(
      engine::GameObject::Find("Picture")->GetTransform().Position());
  const engine::Color32 shown = screen.At(static_cast<int>(middle.x), static_cast<int>(middle.y));
  const base::Json& colour = expected.At("colour");
  // The expected colour has three parts; the alpha of 255 is added here, since the comparison
  // covers all four.
  EXPECT_EQ(shown, engine::Color32(colour.At(0).AsInt(), colour.At(1).AsInt(), colour.At(2).AsInt(), 255));
  engine::SaveScreenshot(BuiltContentFolder().parent_path() / "screenshots" / "mobile-facade-loopback.png");

  // Signing out again shows the signed-out captions.
  Click("SignIn");
  RunFrames(2);
  EXPECT_EQ(Shown("Caption"), FacadeDemoPanel::kSignedOutCaption);
  EXPECT_FALSE(FacadeDemoPanel::SignedIn());
}

}  // namespace
}  // namespace mobile
