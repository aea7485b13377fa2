/*
 * Tests a hub panel that stores a screenshot, settles a pair of competing records and offers to
 * open a listed item. Phone answers are played through the hub's static events or by messaging its
 * object, and the recorder shows what the panel sent back. Since the events are static and outlive
 * a panel, tests also check when its handlers are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentSearch.h"
#include "mobile/MobileCheck.h"
#include "mobile/demo/panels/HubTestPanelC.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubG.h"
#include "mobile/services/ScreenCaptures.h"
#include "mobile/services/wrappers/DialogRunners.h"

namespace mobile {
namespace {

class HubPanelC : public HubsTest {
 protected:
  // A fixed screen size makes the size of the captured picture predictable.
  HubPanelC() { engine::Screen::SetResolution(1280, 720); }

  // Sets just the number by which the panel compares two records; the other fields keep their
  // defaults.
  static SdkBlobRecord Candidate(int64_t number) {
    SdkBlobRecord record;
    record.Info.NumberA = number;
    return record;
  }
};

TEST_F(HubPanelC, TheStoredPictureIsTheWholeScreenAndTheMessageNumberLiesInRange) {
  HubTestPanelC& panel = Spawn<HubTestPanelC>();
  RunFrames();
  panel.CaptureAndStore();
  // Storing is deferred: right after the request no call has been made, and it comes within the
  // next two frames.
  EXPECT_TRUE(recorder->CallsOf("tactics.mobile.Main", "mainACallWith5").empty());
  RunFrames(2);
  const std::vector<NativeCall> stores = recorder->CallsOf("tactics.mobile.Main", "mainACallWith5");
  ASSERT_EQ(stores.size(), 1u);
  const engine::JavaArguments& arguments = stores[0].arguments;
  EXPECT_EQ(arguments.at(0).As<std::string>(), ScreenCaptures::kStoreText);
  EXPECT_TRUE(arguments.at(1).As<std::string>().starts_with(ScreenCaptures::kStoreTitlePrefix));
  // Python decodes the sent picture independently of the engine's own encoder and prints its size
  // with a line break.
  EXPECT_EQ(PythonDecode("base64-png", arguments.at(2).As<std::string>()), "1280x720\n");
  // The message travels as Base64 of its bytes, so it is decoded and turned back into text before
  // the number after the prefix can be read.
  const std::string message = SdkEventHubG::BytesToText(base::FromBase64(arguments.at(3).As<std::string>()));
  ASSERT_TRUE(message.starts_with(ScreenCaptures::kStoreMessagePrefix)) << message;
  const int number = std::stoi(message.substr(ScreenCaptures::kStoreMessagePrefix.size()));
  EXPECT_GE(number, 1);
  EXPECT_LE(number, 9999);
  EXPECT_EQ(arguments.at(4).As<int64_t>(), 20000);

  // The store's answer reaches the panel once: the handler goes with its first call.
  SdkStatusResult success(0);
  SdkBlobResult stored(success);
  stored.Blob = SdkBlobRecord();
  stored.Blob->Info.TextA = "shot";
  SdkEventHubG::StoreResultReceived().Invoke(stored);
  // The repeat has to add no line, which shows that the first call removed the handler.
  SdkEventHubG::StoreResultReceived().Invoke(stored);
  EXPECT_EQ(lines, (std::vector<std::string>{"Store answer: Success"}));
}

TEST_F(HubPanelC, StoreMessagesKeepToOneTo9999) {
  // With twice as many messages as permitted numbers, a value just outside either end has a good
  // chance of showing up.
  for (int i = 0; i < 20000; ++i) {
    const std::string message = ScreenCaptures::StoreMessage();
    const int number = std::stoi(message.substr(ScreenCaptures::kStoreMessagePrefix.size()));
    ASSERT_TRUE(number >= 1 && number <= 9999) << message;
  }
}

// The reported integer is the winner's position in the pair. The second wins just when strictly
// larger: 10 against 20 reports 1, while 15 against 15 reports 0.
TEST_F(HubPanelC, TheChoiceGoesToTheLargerNumberAndTiesToTheFirst) {
  const struct {
    int64_t first, second;
    const char* answer;
  } cases[] = {{10, 20, "i1"}, {20, 10, "i0"}, {15, 15, "i0"}};
  HubTestPanelC& panel = Spawn<HubTestPanelC>();
  RunFrames();
  for (const auto& test : cases) {
    recorder->Clear();
    SdkEventHubG::BlobPairReceived().Invoke(SdkBlobPair(Candidate(test.first), Candidate(test.second)));
    EXPECT_EQ(CallList(), (std::vector<std::string>{std::string("PairMatchReport ") + test.answer}))
        << test.first << " against " << test.second;
  }
  // Called directly to take the panel's handler off the static event; a handler left behind would
  // still report a match for the next pair.
  panel.OnDestroy();
  recorder->Clear();
  SdkEventHubG::BlobPairReceived().Invoke(SdkBlobPair(Candidate(1), Candidate(2)));
  EXPECT_TRUE(recorder->Calls().empty());
}

TEST_F(HubPanelC, AnEmptyListOpensNothingAndOnlyTheFirstAnswerOpens) {
  HubTestPanelC& panel = Spawn<HubTestPanelC>();
  const base::Ref<SdkEventHubG> hub = SdkEventHubG::Instance();
  RunFrames();
  panel.RequestItemList();
  // A bare "0" carries no records, so there is nothing to offer and no dialog may appear. In the
  // longer message below, the record's fields follow that leading 0.
  hub->GetGameObject().SendMessage("OnBlobList", std::string("0"));
  EXPECT_FALSE(engine::FindObjectOfType<ConfirmDialogRunner>());

  panel.RequestItemList();
  hub->GetGameObject().SendMessage("OnBlobList", std::string("0|first|3|alpha|kind|40"));
  ASSERT_TRUE(engine::FindObjectOfType<ConfirmDialogRunner>());
  recorder->Clear();
  // The answers go straight to the handler, past the dialog's runner. Declining sends nothing;
  // accepting makes one call that names "first", the record's first field.
  panel.OnOpenConfirmed(DialogChoice::ConfirmSecond);
  EXPECT_TRUE(recorder->Calls().empty());
  panel.OnOpenConfirmed(DialogChoice::ConfirmFirst);
  EXPECT_EQ(CallList().size(), 1u);
  EXPECT_NE(CallList().at(0).find(R"(t"first")"), std::string::npos) << CallList().at(0);
}

}  // namespace
}  // namespace mobile
