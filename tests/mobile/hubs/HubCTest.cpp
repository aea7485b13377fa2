/*
 * Tests the start and stop states of hub C, its option text, the watcher that can stop it, and two
 * small message receivers. State 0 is the initial one, 1 is off, 2 waits for the answer to a start
 * and 3 is ready. A request method checks the state, makes its native call and moves the state;
 * OnStartResult then settles a pending start. The fixture logs the four hub events in one list, so
 * their order is checked too.
 */
#include <gtest/gtest.h>

#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkReceivers.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

class HubC : public HubsTest {
 protected:
  HubC() {
    SdkEventHubC::BecameReady() += base::ValuesOnly([this] { events.push_back("ready"); });
    SdkEventHubC::BecameOff() += base::ValuesOnly([this] { events.push_back("off"); });
    SdkEventHubC::StateChanged() += base::ValuesOnly(
        [this](SdkEnumC state) { events.push_back("state " + std::to_string(static_cast<int>(state))); });
    SdkEventHubC::StartResult() += base::ValuesOnly(
        [this](const SdkStateResult& result) { events.push_back("result " + std::to_string(result.Code)); });
  }

  // Clears both logs after the instance exists, so a test sees just the calls and events it causes
  // itself.
  SdkEventHubC& Hub() {
    SdkEventHubC& hub = *SdkEventHubC::Instance();
    recorder->Clear();
    events.clear();
    return hub;
  }

  std::vector<std::string> events;
};

// The first request moves the state to 2 before any answer, and that blocks the two after it. On
// answer 0 the events come in a fixed order: ready, the new state, then the result.
TEST_F(HubC, StartsAtZeroAndStartsOnceUntilAnswered) {
  SdkEventHubC& hub = Hub();
  EXPECT_EQ(SdkEventHubC::GetState(), 0);
  hub.RequestIfIdle();
  hub.RequestIfIdle();
  hub.RequestIfIdleWithText("again");
  EXPECT_EQ(SdkEventHubC::GetState(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"state 2"}));
  EXPECT_EQ(CallList(), (std::vector<std::string>{"mainACall0D "}));

  Send(hub, "OnStartResult", std::string("0"));
  EXPECT_EQ(events, (std::vector<std::string>{"state 2", "ready", "state 3", "result 0"}));
  EXPECT_TRUE(hub.IsReady());
  hub.RequestIfIdleWithText("ignored while ready");
  EXPECT_EQ(recorder->Calls().size(), 1u);
}

// A code other than 0 turns the hub off, and from state 1 a new start is allowed again. SetOff
// raises its two events even though the state is already 1, which brings the count from 4 to 6. A
// null text makes the same native call as a start without text.
TEST_F(HubC, AFailedStartIsOffAndTheStopsFollowTheTable) {
  SdkEventHubC& hub = Hub();
  hub.RequestIfIdleWithText("with text");
  hub.RequestIfNotState1();  // a pending start cannot be stopped this way
  Send(hub, "OnStartResult", std::string(" 5"));
  EXPECT_EQ(events, (std::vector<std::string>{"state 2", "off", "state 1", "result 5"}));
  hub.RequestIfNotState1B();
  SdkEventHubC::SetOff();
  EXPECT_EQ(events.size(), 6u);
  EXPECT_EQ(events[4], "off");
  EXPECT_EQ(events[5], "state 1");
  hub.RequestIfIdleWithText(std::nullopt);
  Send(hub, "OnStartResult", std::string("0"));
  // Now the state is 3, so this makes the one mainACall0E in the list; the same request in state 1
  // above made none.
  hub.RequestIfNotState1B();
  EXPECT_EQ(SdkEventHubC::GetState(), 1);
  EXPECT_EQ(CallList(),
            (std::vector<std::string>{R"(mainACall0D t"with text")", "mainACall0D ", "mainACall0E "}));
}

// A stop does not wait for an answer: the state is 1 as soon as the request returns.
TEST_F(HubC, StopFromTheInitialStateAndTheStateLog) {
  SdkEventHubC& hub = Hub();
  hub.RequestIfNotState1();
  EXPECT_EQ(SdkEventHubC::GetState(), 1);
  EXPECT_EQ(CallList(), (std::vector<std::string>{"mainACall0C "}));
  EXPECT_EQ(lines.back(), std::string(SdkEventHubC::kStateLogPrefix) + "Off");
}

TEST_F(HubC, MalformedStartResultsAreOneWarningAndNoChange) {
  SdkEventHubC& hub = Hub();
  // An empty text is no number, and 99999999999 is beyond the 32-bit maximum of 2147483647. A
  // refused answer must not move the state.
  for (const base::Value& text : {base::Value(std::string("ready")), base::Value(std::string("")),
                                  base::Value(std::string("99999999999")), base::Value()}) {
    warnings.clear();
    Send(hub, "OnStartResult", text);
    EXPECT_EQ(warnings.size(), 1u);
    if (!warnings.empty()) {
      EXPECT_NE(warnings[0].find("SdkEventHubC.OnStartResult"), std::string::npos);
    }
  }
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(SdkEventHubC::GetState(), 0);
}

TEST_F(HubC, AwakeSendsTheStartFlagThenTheOptionText) {
  SdkEventHubC& hub = Hub();
  EXPECT_EQ(SdkEventHubC::OptionText(), std::string("none") + std::string(SdkEventHubC::kOptionPieceA) +
                                            std::string(SdkEventHubC::kOptionPieceB) +
                                            std::string(SdkEventHubC::kOptionPieceD));
  // Turning OptionA off and OptionC on swaps piece A for piece C, while B and D stay. The pieces
  // keep their fixed order whatever is switched.
  SdkSettingsAsset::Instance().OptionA = false;
  SdkSettingsAsset::Instance().OptionC = true;
  SdkSettingsAsset::Instance().StartFlag = false;
  hub.SendOptions();
  // Sends its own argument as a real boolean and disregards StartFlag, which SendOptions has just
  // sent as the text False.
  hub.SendFlag(true);
  const std::string options = std::string("none") + std::string(SdkEventHubC::kOptionPieceB) +
                              std::string(SdkEventHubC::kOptionPieceC) +
                              std::string(SdkEventHubC::kOptionPieceD);
  EXPECT_EQ(CallList(), (std::vector<std::string>{"mainACallWithBoolText t\"False\"",
                                                  "mainACallWithStringD t\"" + options + "\"",
                                                  "mainACallWithBoolValue btrue"}));
  EXPECT_TRUE(SdkStateResult(-1).HasNoCode());
  EXPECT_TRUE(SdkStateResult("7").HasCode());
}

// In states 0 to 2 both signals leave the state and the recorder untouched. In state 3 a false
// OnSignalA notifies first and then stops the hub.
TEST_F(HubC, TheWatcherStopsOnlyAReadyService) {
  SdkEventHubC& hub = Hub();
  SdkHubCWatcher& watcher = *SdkHubCWatcher::Instance();
  for (int state : {0, 1, 2}) {
    SdkEventHubC::SetState(state);
    recorder->Clear();
    watcher.OnSignalA(false);
    watcher.OnSignalB(true);
    EXPECT_TRUE(recorder->Calls().empty()) << state;
    EXPECT_EQ(SdkEventHubC::GetState(), state);
  }
  SdkEventHubC::SetState(3);
  recorder->Clear();
  Send(watcher, "OnSignalA", false);
  EXPECT_EQ(CallList(), (std::vector<std::string>{"HubCNotify ", "mainACall0C "}));
  EXPECT_EQ(SdkEventHubC::GetState(), 1);
  EXPECT_TRUE(hub.HasInstance());
}

TEST_F(HubC, TheLoggerWritesItsTextsAndTheReceiverReachesEverySubscriber) {
  SdkLogger& logger = Spawn<SdkLogger>("SdkLogger");
  // Spawning may write lines of its own, so the log is emptied before the texts under test.
  lines.clear();
  Send(logger, "LogPrefixed1", std::string(""));
  Send(logger, "Ignore", std::string("dropped"));
  Send(logger, "LogPrefixed8", std::string("x|y"));
  Send(logger, "LogFixed2", std::string("unused"));
  // A null is written as an empty line, while Ignore above writes no line at all.
  Send(logger, "LogPlain", base::Value());
  EXPECT_EQ(lines, (std::vector<std::string>{std::string(SdkLogger::kPrefix1),
                                             std::string(SdkLogger::kPrefix8) + "x|y",
                                             std::string(SdkLogger::kFixed2), ""}));

  SdkTextMessageReceiver& receiver = Spawn<SdkTextMessageReceiver>("Receiver");
  std::vector<std::string> heard;
  SdkTextMessageReceiver::MessageReceived() += base::ValuesOnly(
      [&](const std::optional<std::string>& text) { heard.push_back("first " + text.value_or("-")); });
  SdkTextMessageReceiver::MessageReceived() += base::ValuesOnly(
      [&](const std::optional<std::string>& text) { heard.push_back("second " + text.value_or("-")); });
  Send(receiver, "OnMessage", std::string("hello"));
  EXPECT_EQ(heard, (std::vector<std::string>{"first hello", "second hello"}));
  recorder->Clear();
  SdkTextMessageReceiver::CallNative();
  EXPECT_EQ(CallList(), (std::vector<std::string>{"ReceiverCall "}));
}

}  // namespace
}  // namespace mobile
