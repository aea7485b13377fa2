/*
 * Checks the traffic between the game and the phone's SDK in both directions, with a recorder
 * answering for the native side. Outgoing calls are read back from the recorder with their
 * arguments. Incoming results are raised on the receiver's events or sent to an object by name,
 * and are followed through the hub or the manager to game events, log lines and kept state. The
 * SDK has to report a successful start before records can be posted, and the hub has to be
 * subscribed before it hears anything.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "core/EventName.h"
#include "core/root/GameRoot.h"
#include "engine/prefs/PlayerPrefs.h"
#include "net/OutsideTool.h"
#include "services/android/AndroidPrompt.h"
#include "services/sdk/NativeSdkBridge.h"
#include "services/sdk/NativeSdkEventHub.h"
#include "services/sdk/NativeSdkReceiver.h"
#include "services/sdk/SdkCallbackHandler.h"
#include "services/sdk/SdkManager.h"
#include "support/GameTest.h"
#include "support/NativeRecorder.h"
#include "util/platform/AndroidPermissions.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The game with a recorder in place of the phone, and the SDK's receiver and hub in the scene.
class BridgesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    recorder = NativeRecorder::Install();
    // The bridge asks the Java class for its instance, so the recorder must have an object to hand
    // back before any bridge call is made.
    recorder->Returns(NativeSdkBridge::kJavaClass, NativeSdkBridge::kInstanceMethod,
                      Value(recorder->New(NativeSdkBridge::kJavaClass, {})));
    receiver = GameObject::Create("SdkReceiver").AddComponent<NativeSdkReceiver>();
    hub = GameObject::Create("SdkHub").AddComponent<NativeSdkEventHub>();
    hub->Subscribe();
    // Title and line are joined into one string, so a test can look for both at once, as in
    // "NativeSdkHub | Page 3 of 3".
    NativeSdkEventHub::LogWritten().Add(
        {owner, [this](std::string title, std::string line) { logged.push_back(title + " | " + line); }});
  }
  void TearDown() override {
    // Checked first because the reference can be empty, for example when set-up stops before the
    // hub is made.
    if (hub) hub->Unsubscribe();
  }

  std::vector<NativeCall> SdkCalls(std::string_view method) const {
    return recorder->CallsOf(NativeSdkBridge::kJavaClass, method);
  }

  Tracked owner;
  Shared<NativeRecorder> recorder;
  Ref<NativeSdkReceiver> receiver;
  Ref<NativeSdkEventHub> hub;
  std::vector<std::string> logged;
};

// The record goes as its JSON text, which Python must read back field by field.
TEST_F(BridgesTest, ARecordIsPostedOnlyOnceTheSdkHasStartedAndTravelsAsJson) {
  // Picked to be hard to carry: quotes inside a text, a letter outside ASCII, a number too large
  // for 32 bits and a negative one.
  NativeSdkItem item{.textA = "lamp \"oil\"", .textB = "ü", .number = 9000000000, .valueC = -3};
  // Too early a post throws, and the next check shows that nothing reached the native side either.
  // Starting the SDK is not enough; the result that comes back below is what opens the way.
  EXPECT_THROW(NativeSdkBridge::PostItemA(item, Value()), StateError);
  EXPECT_TRUE(SdkCalls(NativeSdkBridge::Method::kPostItemA).empty());
  NativeSdkBridge::StartInit("hello");
  NativeSdkBridge::CallPlainA();
  EXPECT_EQ(SdkCalls(NativeSdkBridge::Method::kStartInit).size(), 1u);

  // Code 0 is the success that marks the bridge as initialised.
  receiver->OnInitResult(R"({"status": {"code": 0, "message": "ready"}})");
  ASSERT_TRUE(NativeSdkBridge::IsInitialised());
  NativeSdkBridge::PostItemA(item, Value("extra"));
  const auto posted = SdkCalls(NativeSdkBridge::Method::kPostItemA);
  ASSERT_EQ(posted.size(), 1u);
  ASSERT_EQ(posted[0].arguments.size(), 2u);
  EXPECT_EQ(posted[0].arguments[1].As<std::string>(), "extra");
  const auto file = dataFolder.Path() / "item.json";
  // The JSON goes to Python through a file, so that the shell never sees its quotes.
  base::WriteFile(file, base::BytesView(posted[0].arguments[0].As<std::string>()));
  // Python escapes the letter, so ü is printed as \xfc and the result does not depend on the
  // console's encoding.
  EXPECT_EQ(
      RunOutsideTool("python3 -c \"import json,sys; d = json.load(open(sys.argv[1], encoding='utf-8')); "
                     "print(d['textA'], d['textB'].encode('unicode_escape').decode(), d['number'], "
                     "d['valueC'])\" " +
                     file.string()),
      "lamp \"oil\" \\xfc 9000000000 -3\n");

  NativeSdkBridge::Shutdown();
  // Shutting down takes the started state away again, so a late call throws as an early one does.
  EXPECT_THROW(NativeSdkBridge::PostText(Value("late")), StateError);
}

TEST_F(BridgesTest, PagesMakeOneSortedListAndANewFirstPageStartsAfresh) {
  std::vector<std::vector<std::string>> lists;
  NativeSdkEventHub::EntryListReceived().Add({owner, [&](NativeSdkEventHub::Entries entries) {
                                                std::vector<std::string> names;
                                                for (const NativeSdkEntry& entry : entries)
                                                  names.push_back(entry.textA);
                                                lists.push_back(names);
                                              }});
  // Raises the receiver's event directly, with no JSON in between. The order text is what the
  // finished list is sorted by; position and total say which page this is.
  const auto page = [](std::string name, std::string order, int position, int total) {
    NativeSdkReceiver::E6()(NativeSdkEntry{.textA = std::move(name), .textC = std::move(order)}, position,
                            total);
  };
  page("old", "1", 1, 2);
  // Page 1 of a new list arrives while "old" still waits for its second page, so "old" is dropped
  // and appears in no list.
  page("thirty", "30", 1, 3);
  page("ten", "10", 2, 3);
  // Two of three pages are in, and nothing goes out until the last one.
  EXPECT_TRUE(lists.empty());
  page("twenty", "20", 3, 3);
  page("only", "5", 1, 1);
  page("late", "soon", 1, 2);
  page("early", "-4", 2, 2);
  // Pages arrive as 30, 10, 20 and leave as 10, 20, 30. A list of one page goes out by itself. An
  // order that is no number, "soon", does not break the list; its entry ends up after the one with
  // -4.
  EXPECT_THAT(lists, ElementsAre(ElementsAre("ten", "twenty", "thirty"), ElementsAre("only"),
                                 ElementsAre("early", "late")));
  EXPECT_THAT(logged, testing::Contains("NativeSdkHub | Page 3 of 3"));
}

TEST_F(BridgesTest, CodesTenAndElevenCallTheSdkAgainAndOthersBecomeTheGameEvent) {
  std::vector<std::string> errors;
  GameRoot::Instance().AddListener(
      EventName::SdkError,
      {owner, [&](const EventArgs& args) {
         errors.push_back(fmt::format("{} {}", args.Get<int>(0), args.Get<std::string>(1)));
       }});
  // Four statuses, four outcomes: 10 makes the hub call CallPlainB, 11 makes it call CallPlainC, 0
  // is a success and raises no error, and 7 becomes the game's error event with its code and
  // message.
  NativeSdkReceiver::E3()(SdkStatus{10, "again"});
  NativeSdkReceiver::E5()(SdkStatus{11, "anew"});
  NativeSdkReceiver::E15()(SdkStatus{0, "fine"});
  NativeSdkReceiver::E16()(SdkStatus{7, "broken"});
  EXPECT_EQ(SdkCalls(NativeSdkBridge::Method::kCallPlainB).size(), 1u);
  EXPECT_EQ(SdkCalls(NativeSdkBridge::Method::kCallPlainC).size(), 1u);
  EXPECT_THAT(errors, ElementsAre("7 broken"));
  EXPECT_THAT(logged, testing::Contains("NativeSdkHub / statusB | Failed: broken"));
}

TEST_F(BridgesTest, ThePromptIsOnUntilSwitchedOffAndItsChoicesGoThroughThePermissionPlugin) {
  EXPECT_TRUE(AndroidPrompt::IsEnabled());
  AndroidPrompt::Start();  // nothing is asked off Android
  EXPECT_TRUE(
      recorder->CallsOf(util::AndroidPermissions::kPluginClass, util::AndroidPermissions::kRequestPermissions)
          .empty());
  AndroidPrompt::ShowChoices();
  // Showing the choices makes a single request to the permission plugin, with the permission names
  // as its second argument.
  const auto asked = recorder->CallsOf(util::AndroidPermissions::kPluginClass,
                                       util::AndroidPermissions::kRequestPermissions);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_THAT(asked[0].arguments[1].As<std::vector<std::string>>(), ElementsAre(AndroidPrompt::kChoices));
  recorder->CallBackProxy(util::PermissionResultProxy::kDenied, {Value("never")});
  AndroidPrompt::SetEnabled(0);
  EXPECT_FALSE(AndroidPrompt::IsEnabled());
  // The switch must outlast a restart, so it has to be stored and not just held in memory.
  Relaunch();
  EXPECT_FALSE(AndroidPrompt::IsEnabled());
}

TEST_F(BridgesTest, TheGameReceiverKeepsTheAccountAndTheReadyState) {
  Ref<SdkManager> manager = SdkManager::Instance();
  const Ref<GameObject> receiverObject = GameObject::Find(SdkManager::kReceiverName);
  ASSERT_TRUE(receiverObject);
  // The receiver is already there, so this call must not add a second one: the manager still has
  // one child.
  manager->EnsureReceiverAndInit();
  EXPECT_EQ(manager->GetTransform().ChildCount(), 1);
  int readyEvents = 0;
  GameRoot::Instance().AddListener(EventName::SdkReady, {owner, [&](const EventArgs&) { ++readyEvents; }});
  // Sent by object and method name, as the native side does it.
  receiverObject->SendMessage("OnSdkReady", Value(""));
  receiverObject->SendMessage("OnSdkLogin", Value(R"({"uid": "u1", "userName": "Wren", "token": "t"})"));
  EXPECT_TRUE(manager->ready);
  EXPECT_EQ(readyEvents, 1);
  ASSERT_TRUE(manager->account);
  EXPECT_EQ(manager->account->userName, "Wren");
  // A login text that does not read leaves the signed-in account as it was. The id checked next
  // came from "uid" in the good login before it.
  receiverObject->SendMessage("OnSdkLogin", Value("not json"));
  EXPECT_EQ(manager->account->accountId, "u1");
  receiverObject->SendMessage("OnSdkLogout", Value(R"({"msg": "bye"})"));
  EXPECT_FALSE(manager->account);
  EXPECT_EQ(SdkFacadeStub::Instance().AccountText(), "");
  manager->Exit();  // no exit dialog here: nothing happens
}

TEST_F(BridgesTest, TheBenchHidesItsPanelAndAPauseHoldsUntilResumed) {
  // No panel with the expected name exists yet, so this handler finds none, and showing or hiding
  // must pass without one.
  SdkCallbackHandler& bare = GameObject::Create("Bare").AddComponent<SdkCallbackHandler>();
  RunFrames(1);
  EXPECT_FALSE(bare.Panel());
  bare.ShowPanelOrCall();
  bare.HidePanel();

  // Created before the handler, which looks its panel up by name; after one frame it has found the
  // panel and hidden it.
  GameObject& panel = GameObject::Create(SdkCallbackHandler::kPanelName);
  SdkCallbackHandler& bench = GameObject::Create("Bench").AddComponent<SdkCallbackHandler>();
  RunFrames(1);
  ASSERT_TRUE(bench.Panel());
  EXPECT_FALSE(panel.ActiveSelf());
  bench.ShowPanelOrCall();  // nobody is signed in on the desktop
  EXPECT_TRUE(panel.ActiveSelf());

  bench.PauseAndCall();
  RunFrames(2);
  // Frames keep running while the time scale is 0, and they do not lift the pause; it holds until
  // the scale is resumed by hand.
  EXPECT_EQ(Time::TimeScale(), 0);
  SdkCallbackHandler::ResumeTimeScale();
  RunFrames(1);
  EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace game
