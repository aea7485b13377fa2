/*
 * Tests hub A, which turns settings into native calls and incoming text messages into events, and
 * the screenshot sender, which passes pictures out and waits for a reply. Send delivers a message
 * to a receiving method by name. What went out is read from the fixture's recorder, what was
 * refused from its warnings, and what was raised from subscribers that each test adds itself.
 */
#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "mobile/MobileCheck.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/ScreenshotSender.h"
#include "mobile/hubs/SdkEventHubA.h"
#include "mobile/native/Separators.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

class HubA : public HubsTest {
 protected:
  // The instance is fetched before the recorder is cleared, so native calls made while the hub
  // comes up stay out of the lists the tests compare.
  SdkEventHubA& Hub() {
    SdkEventHubA& hub = *SdkEventHubA::Instance();
    recorder->Clear();
    return hub;
  }
};

// Modes 1 and 3 neither call native code nor subscribe, mode 2 subscribes the relay, and mode 0
// shows the panel at once. The call list at the end runs from Hub(), so it also proves that mode 2
// made no native call.
TEST_F(HubA, ThePanelModeChoosesBetweenShowingRelayingAndNothing) {
  SdkEventHubA& hub = Hub();
  int relayed = 0;
  SdkEventHubA::DataEvent3() += base::ValuesOnly([&](const std::string&, const SdkDataMap&) { ++relayed; });
  for (int mode : {1, 3}) {
    SdkSettingsAsset::Instance().HubAPanelMode = mode;
    hub.RequestPanel();
  }
  SdkEventHubJ::Raised().Invoke("k", std::nullopt);
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_EQ(relayed, 0);

  SdkSettingsAsset::Instance().HubAPanelMode = 2;
  hub.RequestPanel();
  hub.SubscribeRelay();
  SdkEventHubJ::Raised().Invoke("k", std::nullopt);
  EXPECT_EQ(relayed, 2);  // each relay is one more subscription

  SdkSettingsAsset::Instance().HubAPanelMode = 0;
  SdkSettingsAsset::Instance().HubAPanelAsset2 = engine::GameObject::Create("Panel Skin");
  SdkSettingsAsset::Instance().HubAPanelFlag1 = true;
  SdkSettingsAsset::Instance().HubAPanelFlag2 = false;
  SdkSettingsAsset::Instance().HubAPanelFlag3 = false;
  hub.RequestPanel();
  // The fourth component goes out first, each times 255 with one decimal: 0.25 gives 63.8, then
  // 0.5 gives 127.5, 0 gives 0.0 and 1 gives 255.0. The call made by RequestPanel above still
  // carries the colour held before this line.
  SdkSettingsAsset::Instance().HubAPanelColor = engine::Color{0.5f, 0, 1, 0.25f};
  hub.ShowPanel();
  hub.SendPanelText();
  hub.CallA();
  hub.CallC();
  EXPECT_EQ(CallList(),
            (std::vector<std::string>{
                R"(hubACallWith7 t"" t"panel skin" t"" t"False" t"False" t"True" t"255.0,255.0,255.0,255.0")",
                R"(hubACallWith7 t"" t"panel skin" t"" t"False" t"False" t"True" t"63.8,127.5,0.0,255.0")",
                R"(hubACallWithString t"panel")", "hubACall0 ", "hubACall0C "}));
}

// The method decides the code: OnResultMessageA reports 1 and drops its text, OnResultMessageB
// reports 0 and keeps it. JSON that is not an object, such as [1,2], still raises the data event,
// but without a map.
TEST_F(HubA, MessagesBecomeEventsAndMalformedOnesAreRefused) {
  SdkEventHubA& hub = Hub();
  std::vector<std::string> heard;
  SdkEventHubA::TextEvent() +=
      base::ValuesOnly([&](const std::string& text) { heard.push_back("text " + text); });
  SdkEventHubA::ResultEvent() += base::ValuesOnly([&](const SdkHubAResult& result) {
    heard.push_back("result " + std::to_string(result.Code) + " " + result.CodeName + " " + result.Message);
  });
  SdkEventHubA::DataEvent1() += base::ValuesOnly([&](const std::string& key, const SdkDataMap& data) {
    heard.push_back("data1 " + key + (data ? " " + std::to_string(data->size()) : " none"));
  });
  SdkEventHubA::DataEvent2() += base::ValuesOnly([&](const std::string& key, const SdkDataMap& data) {
    heard.push_back("data2 " + key + (data ? " " + data->Get("a").As<std::string>() : " none"));
  });
  const std::string sep(kFieldSeparator);
  Send(hub, "OnTextMessage", std::string("hello"));
  Send(hub, "OnResultMessageA", std::string("unused"));
  Send(hub, "OnResultMessageB", std::string("done"));
  Send(hub, "OnDataMessage1", "key" + sep + R"({"a":1,"b":[2]})");
  Send(hub, "OnDataMessage1", "key" + sep + "[1,2]");
  Send(hub, "OnDataMessage2", "other" + sep + R"({"a":"x"})");
  EXPECT_EQ(heard, (std::vector<std::string>{"text hello", "result 1 Failed ", "result 0 Success done",
                                             "data1 key 2", "data1 key none", "data2 other x"}));
  EXPECT_EQ(hub.LastText(), "hello");
  EXPECT_EQ(hub.LastResultText(), "done");
  EXPECT_TRUE(warnings.empty());

  heard.clear();
  const struct {
    const char* method;
    base::Value text;
  } kMalformed[] = {{"OnTextMessage", base::Value()},
                    {"OnResultMessageB", base::Value()},
                    {"OnDataMessage1", std::string("no separator")},
                    {"OnDataMessage2", "key" + sep + R"({"a":"\u12"})"},
                    {"OnDataMessage2", base::Value()}};
  for (const auto& message : kMalformed) {
    warnings.clear();
    Send(hub, message.method, message.text);
    ASSERT_EQ(warnings.size(), 1u) << message.method;
    EXPECT_NE(warnings[0].find(std::string("SdkEventHubA.") + message.method), std::string::npos);
  }
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(hub.LastText(), "hello");
}

class Screenshots : public HubsTest {};

// Send empties Images once the pictures are handed over, so the second Send goes out with an empty
// picture list.
TEST_F(Screenshots, PicturesGoAsPngBase64InOrderAndEachReplyHasItsOwnObject) {
  auto sender = base::MakeShared<ScreenshotSender>("caption");
  sender->AddImage(engine::Texture2D::Create(engine::Bitmap(3, 2, {255, 0, 0, 255})));
  sender->AddImage(engine::Texture2D::Create(engine::Bitmap(5, 7, {0, 0, 255, 128})));
  sender->Send();
  // Kept here because the second Send puts another object into ReplyObject, and each reply below
  // must reach its own object.
  const base::Ref<engine::GameObject> firstObject = sender->ReplyObject;
  EXPECT_TRUE(sender->Images.empty());
  sender->Send();
  const base::Ref<engine::GameObject> secondObject = sender->ReplyObject;

  const std::vector<NativeCall> calls = recorder->CallsOf("tactics.mobile.Utility", "SendScreenshots");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].arguments[0].As<std::string>(), "caption");
  const auto pictures = calls[0].arguments[1].As<std::vector<std::string>>();
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(PythonDecode("base64-png", pictures[0] + "\n" + pictures[1] + "\n"), "3x2\n5x7\n");
  EXPECT_TRUE(calls[1].arguments[1].As<std::vector<std::string>>().empty());

  std::vector<std::string> results;
  sender->Completed += base::ValuesOnly([&](const CodeMessageResultList& result) {
    results.push_back(result.IsSuccess() ? "ok" : "error " + std::to_string(result.Error()->Code()));
  });
  // Case and surrounding spaces do not matter in a reply. The "False" sent later is well formed
  // too, and arrives as an error with code 0.
  Send(*firstObject->GetComponent<ScreenshotReplyReceiver>(), "OnReply", std::string(" TRUE "));
  RunFrames();
  EXPECT_FALSE(firstObject);
  ASSERT_TRUE(secondObject);
  Send(*secondObject->GetComponent<ScreenshotReplyReceiver>(), "OnReply", std::string("False"));
  RunFrames();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(results, (std::vector<std::string>{"ok", "error 0"}));
}

// Neither "yes" nor null reads as a boolean. Each ends as a failure with a warning, and the reply
// object is removed just as after a valid reply, so a bad answer leaves none behind.
TEST_F(Screenshots, ANonBooleanReplyIsAFailureAndItsObjectGoesToo) {
  auto sender = base::MakeShared<ScreenshotSender>(std::nullopt);
  std::vector<bool> successes;
  sender->Completed +=
      base::ValuesOnly([&](const CodeMessageResultList& result) { successes.push_back(result.IsSuccess()); });
  for (const base::Value& reply : {base::Value(std::string("yes")), base::Value()}) {
    sender->Send();
    const base::Ref<engine::GameObject> object = sender->ReplyObject;
    Send(*object->GetComponent<ScreenshotReplyReceiver>(), "OnReply", reply);
    RunFrames();
    EXPECT_FALSE(object);
  }
  EXPECT_EQ(successes, (std::vector<bool>{false, false}));
  EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
}  // namespace mobile
