/*
 * Checks how pictures and screenshots leave as Base64 PNG texts and how the answers come back as
 * results. Outgoing pictures are decoded by a Python script that reports their sizes, so the
 * encoding is not judged by the code that wrote it. The picture service and the share bridge work
 * together: a share that needs a grant waits until the service receives the prepare answer.
 * Screenshots need frames to run before their calls appear.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Capture.h"
#include "mobile/MobileCheck.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/native/Separators.h"
#include "mobile/receivers/SdkPictureService.h"
#include "mobile/receivers/SdkShareBridge.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

class PicturesAndShares : public HubsTest {
 protected:
  // Returns a value only so that it can initialise a member, which makes it run while the fixture
  // is constructed.
  static bool Configure() {
    SdkSettingsAsset& settings = SdkSettingsAsset::Instance();
    settings.PictureInitText = "init";
    settings.PictureInitA = 1;
    settings.PictureInitB = 2;
    settings.PictureInitC = 3;
    settings.PictureFlag = true;
    return true;
  }
  static base::Ref<engine::Texture2D> Picture(int width, int height) {
    return engine::Texture2D::Create(engine::Bitmap(width, height, {9, 8, 7, 255}));
  }
  // A one-colour PNG as Base64. The tests pick different widths and heights so that the size tells
  // which picture arrived.
  static std::string Png(int width, int height) {
    return base::ToBase64(engine::Bitmap(width, height, {1, 2, 3, 255}).EncodePng());
  }
  /// The text arguments of the recorded calls of one method, as Python reads their Base64 PNGs.
  std::string PythonSizes(std::string_view nativeClass, std::string_view method, size_t argument) {
    std::string lines;
    for (const NativeCall& call : recorder->CallsOf(nativeClass, method)) {
      // One argument may hold several pictures joined by the field separator. They are split to
      // one per line, and the script answers with one size per line, such as "2x2" and "3x1".
      for (const std::string& picture :
           base::Split(call.arguments[argument].As<std::string>(), kFieldSeparator)) {
        lines += picture + "\n";
      }
    }
    return PythonDecode("base64-png", lines);
  }
  // The service starts its native component with the settings, so they are set first.
  bool configured = Configure();
  // Members are initialised in the order of their declaration, so this must stay below configured.
  SdkPictureService& service = *SdkPictureService::Instance();
};

TEST_F(PicturesAndShares, PicturesAndScreenshotsGoAsPngsThatPythonReads) {
  service.SharePicture(Picture(4, 3), "caption");
  // A null picture gives the warning and no share call, which is why three shares are counted
  // below and not four.
  service.SharePicture(nullptr, "nothing");
  EXPECT_EQ(warnings, (std::vector<std::string>{std::string(SdkPictureService::kNoPictureWarning)}));
  // Both captures are requested before a frame runs. The pending text already shows "second", yet
  // each share must go out with its own caption, so the first may not read the shared value when
  // it is finally sent.
  service.ShareScreen("first");
  service.ShareScreen("second");
  EXPECT_EQ(SdkPictureService::PendingText(), "second");
  RunFrames(2);
  const auto shares = recorder->CallsOf("tactics.mobile.Utility", "pictureShare");
  ASSERT_EQ(shares.size(), 3u);
  EXPECT_EQ(shares[1].arguments[1].As<std::string>(), "first");
  EXPECT_EQ(shares[2].arguments[1].As<std::string>(), "second");
  const std::string screen = std::to_string(engine::TakeScreenshot().width) + "x" +
                             std::to_string(engine::TakeScreenshot().height) + "\n";
  EXPECT_EQ(PythonSizes("tactics.mobile.Utility", "pictureShare", 0), "4x3\n" + screen + screen);
  // The start-up call comes first and holds the settings from Configure(): the numbers 1 and 2
  // travel as texts, the 3 as an integer.
  EXPECT_EQ(CallList().front(), R"(utilityCallWith4 t"init" t"1" t"2" i3)");
}

TEST_F(PicturesAndShares, AnswersBecomeResultsAndMalformedOnesRaiseNothing) {
  std::vector<std::string> heard;
  service.PictureReceived += base::ValuesOnly([&](const PictureResult& r) {
    heard.push_back("picture " + std::to_string(r.First()) + " " + r.text + " " +
                    (r.picture ? std::to_string(r.picture->Width()) : "none"));
  });
  service.PictureSetReceived += base::ValuesOnly([&](const PictureSetResult& r) {
    std::string keys;
    for (const auto& [key, texture] : r.pictures) keys += key + std::to_string(texture->Height());
    heard.push_back("set " + std::to_string(r.First()) + " " + keys);
  });
  service.PrepareResultReceived += base::ValuesOnly([&](const PrepareResult& r) {
    heard.push_back("prepare " + std::to_string(r.First()) + " " + r.text);
  });
  service.PictureTextReceived += base::ValuesOnly([&](const PictureTextResult& r) {
    heard.push_back("text " + r.Payload().value_or("none") + (r.Result() ? " failed" : ""));
  });
  const std::string f(kFieldSeparator);
  const std::string r(kRecordSeparator);
  const std::string end(kListEnd);
  Send(service, "OnPictureResult", "-1" + f + "hello" + f + Png(5, 2));
  // The separator at the end makes an empty third field, which means no picture. Without it the
  // text has two fields and is malformed, as the first case of the table below shows.
  Send(service, "OnPictureResult", "0" + f + "no picture" + f);
  // The code ends at the record separator, then keys and pictures alternate up to the list end.
  // The "c" behind the end is ignored, so it does not count as a key without a picture. The
  // heights 6 and 3 give "a6b3".
  Send(service, "OnPictureSet", "0" + r + "a" + f + Png(1, 6) + f + "b" + f + Png(2, 3) + f + end + f + "c");
  Send(service, "OnPictureSet", "0" + r + end);
  // With code 0 the text is dropped and the result stays empty; with -1 it is passed on.
  Send(service, "OnPrepareResult", "0" + f + "kept out");
  Send(service, "OnPrepareResult", "-1" + f + "grant");
  Send(service, "OnTextResult", std::string("t"));
  // The failure message needs no text: its result has no payload but does carry a result object.
  Send(service, "OnTextFailed", base::Value());
  EXPECT_EQ(heard, (std::vector<std::string>{"picture -1 hello 5", "picture 0 no picture none", "set 0 a6b3",
                                             "set 0 ", "prepare 0 ", "prepare -1 grant", "text t",
                                             "text none failed"}));
  heard.clear();
  // The picture cases have a missing field, a code that is no number, text that is not Base64, and
  // Base64 that is no image. The set cases have no pairs, a repeated key, a key without a picture,
  // and a bad second picture, which discards the good first one too. Last comes a -1 without its
  // text.
  for (const auto& [method, text] : std::vector<std::pair<std::string, std::string>>{
           {"OnPictureResult", "-1" + f + "x"},
           {"OnPictureResult", "x" + f + "y" + f},
           {"OnPictureResult", "0" + f + "y" + f + "***"},
           {"OnPictureResult", "0" + f + "y" + f + base::ToBase64("not a picture")},
           {"OnPictureSet", "0"},
           {"OnPictureSet", "0" + r + "a" + f + Png(1, 1) + f + "a" + f + Png(1, 1)},
           {"OnPictureSet", "0" + r + "a" + f + Png(1, 1) + f + "b"},
           {"OnPictureSet", "0" + r + "a" + f + Png(1, 1) + f + "b" + f + base::ToBase64("xx")},
           {"OnPrepareResult", "-1"}}) {
    // Cleared for each case so that the count below belongs to this message alone.
    warnings.clear();
    Send(service, method, text);
    EXPECT_EQ(warnings.size(), 1u) << method << " " << text;
  }
  EXPECT_TRUE(heard.empty());
  EXPECT_NE(SdkPictureService::NewUniqueId(), SdkPictureService::NewUniqueId());
  // Fresh ids are searched for each text that must be stripped from them.
  for (const std::string_view removed : SdkPictureService::kIdRemovedTexts) {
    EXPECT_EQ(SdkPictureService::NewUniqueId().find(removed), std::string::npos);
  }
}

TEST_F(PicturesAndShares, ShareOperationsPackTheirTextsAndPictures) {
  // Drops the start-up call of the service, so the list below holds one call for each of the seven
  // share operations.
  recorder->Clear();
  // The number of pictures picks the native method: one goes to sharePictureSeven, two go to
  // sharePicturesSeven, and a missing list goes to shareFour with the four texts alone.
  SdkShareBridge::SharePicturesFull("a", "b", "c", std::vector{Picture(2, 2)}, "d");
  SdkShareBridge::SharePicturesFull("a", "b", "c", std::vector{Picture(2, 2), Picture(3, 1)}, "d");
  SdkShareBridge::SharePicturesFull("a", "b", "c", std::nullopt, "d");
  // A null picture here becomes an empty text in the same call, while a list holding only a null
  // picture, further down, switches to the plain call without pictures.
  SdkShareBridge::ShareTextAndPicture("a", nullptr);
  SdkShareBridge::SendList("a", {"x", "y"});
  SdkShareBridge::SendWithPictures("a", "b", "c", "d", std::vector<base::Ref<engine::Texture2D>>{nullptr});
  SdkShareBridge::ShareLink("a", "b", "c");
  const std::vector<std::string> calls = CallList();
  ASSERT_EQ(calls.size(), 7u);
  // Only the head and tail are compared, as the long Base64 text lies between them. The third text
  // is empty for a single picture, where the call for two pictures carries "c". The closing true
  // and 3 are PictureFlag and PictureInitC.
  EXPECT_EQ(calls[0].substr(0, 31), R"(sharePictureSeven t"a" t"b" t"")");
  EXPECT_TRUE(calls[0].ends_with(R"(" t"d" btrue i3)")) << calls[0];
  EXPECT_EQ(calls[1].substr(0, 33), R"(sharePicturesSeven t"a" t"b" t"c")");
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 2, calls.end()),
            (std::vector<std::string>{
                R"(shareFour t"a" t"b" t"c" t"d")", R"(shareTwo t"a" t"")", R"(shareSendList t"a" t"x|y|")",
                R"(shareSendFourPlain t"a" t"b" t"c" t"d")", R"(shareLinkFour t"a" t"b" t"" t"c")"}));
  EXPECT_EQ(PythonSizes("tactics.mobile.Share", "sharePicturesSeven", 3), "2x2\n3x1\n");
  EXPECT_EQ(PythonSizes("tactics.mobile.Share", "sharePictureSeven", 3), "2x2\n");
}

TEST_F(PicturesAndShares, OneGrantSharesOnceWithTheLatestValues) {
  std::vector<std::string> finished;
  SdkShareBridge::ShareFinished() += base::ValuesOnly(
      [&](bool success, const std::string& text) { finished.push_back((success ? "yes " : "no ") + text); });
  // The second call replaces the waiting values of the first, so the one share that follows the
  // grant uses t2 and l2, with the text of the grant in front.
  SdkShareBridge::ShareAfterPrepare("t1", "l1");
  SdkShareBridge::ShareAfterPrepare("t2", "l2");
  const std::string f(kFieldSeparator);
  Send(service, "OnPrepareResult", "-1" + f + "granted");
  // The first grant used up the waiting share, so a second grant finds nothing to send.
  Send(service, "OnPrepareResult", "-1" + f + "again");
  SdkShareBridge::ShareAfterPrepare("t3", "l3");
  // A refusal sends no share, and the last recorded call is still the argument-free one expected
  // below.
  Send(service, "OnPrepareResult", "0" + f + "refused");
  EXPECT_EQ(recorder->CallsOf("tactics.mobile.Share", "shareLinkFour").size(), 1u);
  EXPECT_EQ(CallList().back(), "utilityCall0D ");
  EXPECT_NE(std::find(CallList().begin(), CallList().end(), R"(shareLinkFour t"granted" t"t2" t"" t"l2")"),
            CallList().end());

  SdkShareBridge& bridge = SdkShareBridge::EnsureReceiver();
  // Asking again returns the same object, so results have one receiver and are not reported twice.
  EXPECT_EQ(&SdkShareBridge::EnsureReceiver(), &bridge);
  // The text comes first and the code second: -1 is reported as success and 0 as failure. A third
  // field is ignored, while a missing code or one that is no number raises nothing.
  Send(bridge, "OnShareResult", "done" + f + "-1");
  Send(bridge, "OnShareResult", "done" + f + "0" + f + "extra");
  Send(bridge, "OnShareResult", std::string("done"));
  Send(bridge, "OnShareResult", "done" + f + "x");
  EXPECT_EQ(finished, (std::vector<std::string>{"yes done", "no done"}));
}

}  // namespace
}  // namespace mobile
