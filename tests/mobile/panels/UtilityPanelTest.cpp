/*
 * Checks the utility demo panel by raising the hubs' result events by hand and reading the native
 * calls that the fixture's recorder kept, so each message the panel would show on a phone is
 * compared as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mobile/demo/panels/NativeUtilityDemoPanel.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/receivers/SdkLineServices.h"
#include "mobile/receivers/SdkNativeMessageHub.h"

namespace mobile {
namespace {

class UtilityPanel : public HubsTest {
 protected:
  // The shown text is the second argument of each recorded call; the order is that of the calls.
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const NativeCall& call : recorder->CallsOf("tactics.mobile.Utility", "CallNative4")) {
      texts.push_back(call.arguments.at(1).As<std::string>());
    }
    return texts;
  }
};

TEST_F(UtilityPanel, SuccessIsTheEmptyErrorAndTheImageCodeMinusOne) {
  NativeUtilityDemoPanel& panel = Spawn<NativeUtilityDemoPanel>();
  panel.RequestStatus();
  // Two requests wait for the first result, and it answers both. The "later" result then finds no
  // request waiting and adds no message, which is why "ready" is listed twice.
  panel.RequestStatus();
  SdkNativeMessageHub::TextResultReceived().Invoke(HubTextResult("ready"));
  SdkNativeMessageHub::TextResultReceived().Invoke(HubTextResult("later"));
  panel.RequestStatus();
  // The presence of an error object makes the result a failure, even though its code is 0.
  SdkNativeMessageHub::TextResultReceived().Invoke(
      HubTextResult(base::MakeShared<CodeMessageResult>(0, std::string("odd")), "ready"));
  panel.RequestImageA();
  SdkLineImageResult failed;
  // Image results go by the code alone: 0 is a failure here, and -1 below is the success.
  failed.code = 0;
  SdkParsedLineRecord::ImageReceived().Invoke(failed);
  panel.RequestImageB();
  SdkLineImageResult success;
  success.code = -1;
  success.text = "shared";
  SdkParsedLineRecord::ImageReceived().Invoke(success);
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"Status: ready (done)", "Status: ready (done)",
                                      "Status: ready (failed)", "No image came", "Image received: shared"}));
  EXPECT_FALSE(panel.resultImage);
}

TEST_F(UtilityPanel, AnImageIsSentOnlyWithItsTexture) {
  NativeUtilityDemoPanel& panel = Spawn<NativeUtilityDemoPanel>();
  panel.SendImage();
  // The text call goes through on the same panel, so the missing image call is due to the texture
  // that was not set.
  panel.SendText();
  EXPECT_TRUE(recorder->CallsOf("tactics.mobile.Line", "lineSendImage").empty());
  const std::vector<NativeCall> texts = recorder->CallsOf("tactics.mobile.Line", "lineSendText");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(texts[0].arguments.at(0).As<std::string>().starts_with(NativeUtilityDemoPanel::kSendPrefix));
}

}  // namespace
}  // namespace mobile
