/*
 * Starts the social hub demo on recorded native calls and checks the requests it sends, then
 * raises record results on the hub to see which of them open a dialog. The hub must exist before
 * the demo, so that its own calls can be cleared from the recording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "mobile/demo/SocialHubDemo.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubH.h"
#include "mobile/receivers/SdkDialogs.h"

namespace mobile {
namespace {

class SocialHub : public HubsTest {
 protected:
  SocialHub() {
    SdkEventHubH::Instance();
    // Drops the calls made while the hub was set up; what remains are the demo's own.
    recorder->Clear();
    demo = engine::GameObject::Create("Demo").AddComponent<SocialHubDemo>();
    RunFrames();
  }

  static bool EndsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the unsigned subtraction would wrap around for a text
    // shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  }

  base::Ref<SocialHubDemo> demo;
};

TEST_F(SocialHub, StartingClosedStillSendsTheThreeRequests) {
  const std::vector<std::string> calls = CallList();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_TRUE(EndsWith(calls[0], " i1")) << calls[0];
  EXPECT_TRUE(EndsWith(calls[1], " i4")) << calls[1];
  EXPECT_TRUE(EndsWith(calls[2], " ")) << calls[2];
}

TEST_F(SocialHub, OnlyAFailedRecordShowsAMessage) {
  demo->RequestTriple();
  // Status 0 without a record gives a warning but no dialog; status 3 below opens one.
  SdkEventHubH::RecordBReceived().Invoke(SdkHubHRecordResultB(SdkStatusResult(0)));
  RunFrames();
  EXPECT_FALSE(engine::FindObjectOfType<SdkMessageDialog>());
  EXPECT_EQ(warnings.size(), 1u) << "a success without its record is told once";

  SdkEventHubH::RecordBReceived().Invoke(SdkHubHRecordResultB(SdkStatusResult(3)));
  RunFrames();
  EXPECT_EQ(engine::FindObjectsOfType<SdkMessageDialog>().size(), 1u);
}

}  // namespace
}  // namespace mobile
