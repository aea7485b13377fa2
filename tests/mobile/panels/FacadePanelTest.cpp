/*
 * Runs the real facade scene against a local HTTP server, so requests, answers and picture loading
 * take their full path through the facade to the panel. The fixture writes the answers as files,
 * starts the server, installs the loopback platform and loads the scene. Tests then raise a login
 * result, press the panel's buttons and wait in real time until the panel's texts or the server's
 * log show the outcome. Because answers come from another process, waits poll a condition instead
 * of counting frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/Files.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Time.h"
#include "mobile/MobileTypes.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/demo/panels/FacadeTestPanel.h"
#include "mobile/facade/SdkFacade.h"
#include "mobile/facade/SdkRecords.h"
#include "support/ContentTest.h"
#include "support/LoopbackSdkPlatform.h"
#include "support/PythonHttpServer.h"
#include "support/TempFolder.h"

namespace mobile {
namespace {

/// The shipped facade scene, its facade speaking to Python's HTTP server through the loopback platform. The
/// server's folder holds the answers: the player, a list of three, two relations and the pictures.
class FacadeScene : public ContentTest {
 protected:
  // The order matters. The server has to be up before its address goes to the picture base and the
  // platform, and the platform is in place before the scene loads, so the panel starts with the
  // loopback already behind the facade.
  void SetUp() override {
    RegisterMobileTypes();
    engine::Screen::SetResolution(1334, 750);
    Serve("me", R"({"id":"p1","name":"Avery","first_name":"Avery","last_name":"Lantern"})");
    Serve(
        "lists/a/5/profiles",
        R"({"friends":{"data":[{"id":"a1","name":"First"},{"id":"a2","name":"Second"},{"id":"a3","name":"Third"}]}})");
    Serve(
        "service/p1/relations",
        R"({"data":[{"from":{"id":"p1","name":"Avery"},"state":4},{"from":{"id":"r2","name":"Bram"},"state":1}]})");
    // The second friend, a2, gets no picture file on purpose, so its picture request fails while
    // those of a1 and a3 succeed.
    for (const std::string id : {"p1", "a1", "a3"}) {
      std::filesystem::create_directories(site.Path() / id);
      base::WriteFile(site.Path() / id / "picture", engine::Bitmap(96, 96, colourOf(id)).EncodePng());
    }
    server = std::make_unique<PythonHttpServer>(site.Path());
    ASSERT_TRUE(RunUntilReally([&] { return server->Started(); }, 10));
    SdkPictureAddress::SetBase(server->BaseUrl() + "/");
    auto owned = std::make_unique<LoopbackSdkPlatform>(server->BaseUrl());
    // The same id as in the "me" answer and in the service/p1 paths.
    owned->firstId = "p1";
    owned->secondId = "p2";
    SdkFacade::Instance()->UsePlatform(std::move(owned));
    engine::SceneManager::LoadScene("MobileFacadePanel");
    RunFrames(3);
    panel = engine::FindObjectOfType<FacadeTestPanel>();
    ASSERT_TRUE(panel);
  }

  // The request path doubles as the file path below the server's folder. For "lists/a/5/profiles"
  // the folders lists/a/5 are made first, then the body is written to a file named profiles.
  void Serve(const std::string& path, const std::string& body) {
    std::filesystem::create_directories((site.Path() / path).parent_path());
    base::WriteFile(site.Path() / path, body);
  }
  static engine::Color32 colourOf(const std::string& id) {
    return id == "p1" ? engine::Color32(220, 30, 30, 255) : engine::Color32(30, 30, 220, 255);
  }
  // Plays a finished login by raising its result on the facade directly, then gives the panel one
  // frame to react.
  void Connect() {
    SdkFacade::Instance()->RaiseLogInResult(SdkLoginResult("{}", std::nullopt, true));
    RunFrames(1);
  }

  // Members are destroyed in reverse order, so the server object goes before the folder it serves.
  TempFolder site;
  std::unique_ptr<PythonHttpServer> server;
  base::Ref<FacadeTestPanel> panel;
};

TEST_F(FacadeScene, ConnectedItShowsThePlayerAndTheFirstAndLastOfTheList) {
  EXPECT_EQ(panel->StatusText->GetText(), FacadeTestPanel::kDisconnectedStatus);
  EXPECT_FALSE(panel->ConnectedObjects[0]->ActiveSelf());
  Connect();
  EXPECT_EQ(DemoDebugText::GetFirstText(), FacadeTestPanel::kSignedInText);
  EXPECT_EQ(panel->ConnectLabel->GetText(), FacadeTestPanel::kConnectedLabel);
  EXPECT_TRUE(panel->ConnectedObjects[0]->ActiveSelf());

  panel->RequestPlayer();
  // The status joins first_name and last_name; the answer's plain name is just "Avery", so this
  // text cannot come from that field.
  ASSERT_TRUE(RunUntilReally([&] { return panel->StatusText->GetText() == "Avery Lantern"; }, 20));
  EXPECT_EQ(panel->PlayerText1->GetText(), "p1");
  EXPECT_EQ(panel->PlayerText2->GetText(), "Avery");
  EXPECT_EQ(panel->PlayerImage->GetSprite(), panel->PlayerSprite);

  panel->RequestList();
  // The two pictures are separate requests and may finish in either order, so the wait covers
  // both.
  ASSERT_TRUE(RunUntilReally([&] { return panel->EntrySprite1 && panel->EntrySprite2; }, 20));
  RunFrames(1);
  EXPECT_TRUE(panel->ListPanel->ActiveSelf());
  EXPECT_EQ(panel->EntryName1->GetText(), "First");
  // The second record's name is written to slot 2 and overwritten by the third's in the same frame.
  EXPECT_EQ(panel->EntryName2->GetText(), "Third");
  // The server has no file to return for a2, but the request still counts as a hit.
  EXPECT_EQ(server->Hits("a2/picture"), 1) << "every record's picture is asked for";

  // The picture is saved next to the built content for viewing; nothing compares it.
  const std::filesystem::path shots = BuiltContentFolder().parent_path() / "screenshots";
  std::filesystem::create_directories(shots);
  engine::SaveScreenshot(shots / "mobile-panels-facade-connected.png");

  // The panel is connected here, so the toggle signs out: it resets the static connected and
  // player flags, hides the list and puts back the disconnected text.
  panel->ToggleConnect();
  RunFrames(1);
  EXPECT_FALSE(FacadeTestPanel::Connected());
  EXPECT_FALSE(FacadeTestPanel::PlayerReady());
  EXPECT_FALSE(panel->ListPanel->ActiveSelf());
  EXPECT_EQ(DemoDebugText::GetFirstText(), FacadeTestPanel::kDisconnectedText);
}

TEST_F(FacadeScene, APlayerWithoutAPictureLeavesTheStateTexts) {
  std::filesystem::remove(site.Path() / "p1" / "picture");
  Connect();
  panel->RequestPlayer();
  ASSERT_TRUE(RunUntilReally([&] { return server->Hits("p1/picture") == 1; }, 20));
  // The hit shows just that the request reached the server. These frames let the failed answer
  // travel back to the panel before its texts are checked.
  RunFrames(30);
  // The player's data counts as ready without the picture, while the name and id texts stay
  // unfilled.
  EXPECT_TRUE(FacadeTestPanel::PlayerReady());
  EXPECT_EQ(panel->StatusText->GetText(), FacadeTestPanel::kConnectedStatus);
  EXPECT_EQ(panel->PlayerText1->GetText(), "");
}

TEST_F(FacadeScene, RelationAnswersReportTheirCountAndStateAndTheCountedRequestStartsAt556) {
  Connect();
  panel->RequestA();
  ASSERT_TRUE(
      RunUntilReally([&] { return DemoDebugText::GetFirstText() != FacadeTestPanel::kSignedInText; }, 20));
  // The count is the two entries under "data"; the state is the 4 of the first entry, p1, not the
  // 1 of r2.
  EXPECT_EQ(DemoDebugText::GetFirstText(), "Relations 2 filed, state 4");

  panel->RequestCounted();
  // The counter is part of the requested address, so the server's log shows which number was
  // really sent.
  ASSERT_TRUE(
      RunUntilReally([&] { return server->Log().find("/service/p1/state/556") != std::string::npos; }, 20));
  EXPECT_EQ(panel->RequestCounter, 556);
  // Python's server takes no POST: the failure's message is what the report handler shows.
  ASSERT_TRUE(
      RunUntilReally([&] { return DemoDebugText::GetFirstText() != "Relations 2 filed, state 4"; }, 20));
  // The wait above ends at whatever new text appears, so this check rules out that it was the
  // success text.
  EXPECT_EQ(DemoDebugText::GetFirstText().find(FacadeTestPanel::kStateSetPrefix), std::string::npos);
}

TEST_F(FacadeScene, ThePlatformFlagStopsAndRestartsTheGameClock) {
  SdkFacade::Instance()->RaiseFlag(false);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  // Raising the flag again also leaves the global time scale at 1, not stopped.
  SdkFacade::Instance()->RaiseFlag(true);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
}  // namespace mobile
