/*
 * Runs the screen-capture coroutines frame by frame and checks which upload events and native
 * calls they cause. Each test subscribes its counters before starting the coroutine on a spawned
 * behaviour, then advances frames to let the capture finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "mobile/MobileCheck.h"
#include "mobile/facade/SdkFacade.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/services/ScreenCaptures.h"
#include "mobile/services/social/SdkImageService.h"

namespace mobile {
namespace {

class CaptureUploads : public HubsTest {
 protected:
  // A fixed screen size lets the test compare the decoded PNG against exactly 320x200.
  CaptureUploads() { engine::Screen::SetResolution(320, 200); }
};

TEST_F(CaptureUploads, TheImageServiceUploadsTheScreenOnlyWhileEnabled) {
  engine::Behaviour& owner = Spawn<engine::Behaviour>();
  const base::Ref<SdkImageService> service = SdkImageService::Instance();
  int started = 0;
  std::vector<std::string> failures;
  service->UploadStarted = base::ValuesOnly([&started] { ++started; });
  service->UploadFailed = base::ValuesOnly(
      [&failures](const WebResultRecord& result) { failures.push_back(result.ok ? "ok" : "failed"); });
  owner.StartCoroutine(ScreenCaptures::CaptureToUpload1(owner));
  RunFrames(2);
  // The started event fires even for the refused attempt, which is why the count is 2 after the
  // second run. The refusal shows up as one failed result, one warning and no native call.
  EXPECT_EQ(started, 1);
  EXPECT_EQ(failures, (std::vector<std::string>{"failed"}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(warnings[0].starts_with(SdkImageService::kNotEnabledWarning)) << warnings[0];
  EXPECT_TRUE(recorder->CallsOf("tactics.mobile.Utility", "UploadImage").empty());

  service->enabled = true;
  owner.StartCoroutine(ScreenCaptures::CaptureToUpload1(owner));
  RunFrames(2);
  const std::vector<NativeCall> uploads = recorder->CallsOf("tactics.mobile.Utility", "UploadImage");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].arguments.at(0).As<std::string>(), ScreenCaptures::kUploadName);
  EXPECT_EQ(PythonDecode("base64-png", uploads[0].arguments.at(1).As<std::string>()), "320x200\n");
  EXPECT_EQ(started, 2);
}

TEST_F(CaptureUploads, TheFacadeUploadStartsItsPost) {
  engine::Behaviour& owner = Spawn<engine::Behaviour>();
  int posts = 0;
  SdkFacade::PostStarted() += base::ValuesOnly([&posts] { ++posts; });
  owner.StartCoroutine(ScreenCaptures::CaptureToUpload2(owner));
  // Starting the coroutine must not post at once; the post comes only as frames run.
  EXPECT_EQ(posts, 0);
  RunFrames(3);
  EXPECT_EQ(posts, 1);
}

}  // namespace
}  // namespace mobile
