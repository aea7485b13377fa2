/*
 * Runs the services panel inside its real scene, with native calls recorded instead of carried
 * out. The tests call the panel's button handlers directly or send text to the hubs, then look at
 * the recorded calls, the log, the texts on screen and the dialogs. The log grows through a whole
 * test, so its counts are totals and not per step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application/Application.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "mobile/MobileTypes.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/demo/panels/ServicesDemoPanel.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "support/ContentTest.h"
#include "support/NativeRecorder.h"

namespace mobile {
namespace {

/// The shipped services scene with the phone's native half recorded, signed in.
class ServicesScene : public ContentTest {
 protected:
  // Types, recorder and log listener are set up before the scene loads, so the panel's own start
  // is already recorded and logged. The state is set last, when the panel exists and can react to
  // it.
  void SetUp() override {
    RegisterMobileTypes();
    recorder = NativeRecorder::Install();
    engine::Application::LogMessageReceived() += base::ValuesOnly(
        [this](const std::string& line, const std::string&, engine::LogType) { log.push_back(line); });
    engine::Screen::SetResolution(1334, 750);
    engine::SceneManager::LoadScene("MobileServicesShowcasePanel");
    RunFrames(3);
    panel = engine::FindObjectOfType<ServicesDemoPanel>();
    ASSERT_TRUE(panel);
    SdkEventHubC::SetState(3);
  }

  // Returns copies in the order of the calls, so the result stays valid when the recorder is
  // cleared.
  std::vector<NativeCall> CallsOf(std::string_view method) const {
    std::vector<NativeCall> found;
    for (const NativeCall& call : recorder->Calls())
      if (call.method == method) found.push_back(call);
    return found;
  }
  // Counts lines that contain the part; a line that holds it twice still adds one.
  int Logged(std::string_view part) const {
    int count = 0;
    for (const std::string& line : log) count += line.find(part) != std::string::npos;
    return count;
  }

  base::Shared<NativeRecorder> recorder;
  std::vector<std::string> log;
  base::Ref<ServicesDemoPanel> panel;
};

TEST_F(ServicesScene, TheFirstPostOnTheSecondBoardSends101) {
  panel->OnPostSecondBoard();
  const std::vector<NativeCall> posts = CallsOf("mainACallWith3");
  // The test must stop here if there is no call, since its arguments are read next.
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].arguments[0].As<std::string>(), ServicesDemoPanel::kSecondBoardId);
  EXPECT_EQ(posts[0].arguments[1].As<std::string>(), "101");
  EXPECT_EQ(DemoDebugText::GetFirstText(), "Posted 101 to the night watch");
  // The stored count matches the number sent, so a later post starts from 101.
  EXPECT_EQ(panel->postCount, 101);
}

TEST_F(ServicesScene, AnEmptyIdListGivesADialogOfThePrefixAloneAndItsFirstButtonAsksNothing) {
  // The dialog's first button looks for a first id, so the hub must not hold one from before.
  ASSERT_TRUE(SdkEventHubE::Instance()->Texts().empty());
  panel->OnIdListEvent({});
  const base::Ref<ConfirmDialogRunner> dialog = engine::FindObjectOfType<ConfirmDialogRunner>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->message, ServicesDemoPanel::kIdDialogPrefix);
  recorder->Clear();
  // The reply "0" stands for the first button.
  dialog->GetGameObject().SendMessage("OnReply", base::Value(std::string("0")));
  RunFrames(1);
  EXPECT_EQ(Logged(ServicesDemoPanel::kNoFirstIdLine), 1);
  EXPECT_EQ(SdkEventHubC::GetState(), 3) << "no start was asked for";
}

TEST_F(ServicesScene, EachCopyOfAOneShotHandlerRunsOnceAndThenIsGone) {
  panel->OnLoadAchievements();
  // A second click subscribes a second copy of the handler, so one answer logs the achievement
  // twice.
  panel->OnLoadAchievements();
  const std::string infos = "0|first-beacon|First beacon|Light it|2|5|0|1";
  SdkEventHubE::Instance()->GetGameObject().SendMessage("OnBoardInfos", base::Value(infos));
  EXPECT_EQ(Logged("first-beacon, First beacon"), 2);
  SdkEventHubE::Instance()->GetGameObject().SendMessage("OnBoardInfos", base::Value(infos));
  // Still 2 in total: both copies left after the first answer, and the repeated one logs nothing
  // more.
  EXPECT_EQ(Logged("first-beacon, First beacon"), 2);
  // The handler that lives as long as the panel still shows the achievement.
  EXPECT_EQ(panel->achievementTexts[0]->GetText(), "Id: first-beacon");
}

TEST_F(ServicesScene, AfterTeardownNoHubEventReachesThePanelAlsoWithTheServiceHubGone) {
  // The hub goes first, so the panel's teardown has to remove its handlers without a live hub
  // instance.
  SdkEventHubC::DestroyInstance();
  engine::Destroy(&panel->GetGameObject());
  RunFrames(1);
  // The text is emptied after the teardown, so anything a leftover handler writes would show up at
  // the end.
  SetDebugTexts("");
  // Two different states in a row, so at least one of them is a real change whatever the state was
  // before.
  SdkEventHubC::SetState(1);
  SdkEventHubC::SetState(3);
  SdkEventHubE::NumberReady().Invoke(SdkHubENumber{7});
  EXPECT_EQ(DemoDebugText::GetFirstText(), "");
}

}  // namespace
}  // namespace mobile
