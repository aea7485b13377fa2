/*
 * Checks the bridge to native Android code, with a recorder standing where the Java side would be.
 * Outgoing calls are read back from the recorder by class and method. Incoming answers are sent as
 * text to a named game object, or through a recorded permission proxy, and end up in handlers that
 * note what they heard. The recorder is installed before each test body, so no call needs a phone.
 */
#include "support/NativeRecorder.h"
#include "util/UtilTest.h"
#include "util/platform/AndroidPermissions.h"
#include "util/platform/NativeBridgeReceivers.h"

namespace util {
namespace {

class PlatformTest : public UtilTest {
 protected:
  base::Shared<NativeRecorder> recorder = NativeRecorder::Install();
  std::vector<std::string> heard;

  // The handler writes into this fixture, so the order of the notes is the order in which the
  // answers arrived, across both receivers and both events.
  Callback<int, std::string> Hear() {
    return ValuesOnly(
        [this](int code, std::string text) { heard.push_back(fmt::format("{} {}", code, text)); });
  }
};

// The answers come as the phone sends them: a text to the receiver's object, by method name.
TEST_F(PlatformTest, ReceiversNameTheirResultInAnyCaseAndFailWithTheirOwnCode) {
  Spawn<NativeBridgeReceiverA>("First");
  Spawn<NativeBridgeReceiverB>("Second");
  NativeBridgeReceiverA& a = *NativeBridgeReceiverA::Instance();
  NativeBridgeReceiverB& b = *NativeBridgeReceiverB::Instance();
  // The receiver gives its object the name that answers are addressed to, whatever name it was
  // spawned with.
  EXPECT_EQ(a.GetGameObject().Name(), NativeBridgeReceiverA::kObjectName);
  EXPECT_EQ(
      recorder->CallsOf(NativeBridgeReceiverB::kNativeClass, NativeBridgeReceiverB::kInitialiseMethod).size(),
      1u);
  a.ResultWithMessage.Add(Hear());
  a.ResultWithName.Add(Hear());
  b.ResultWithMessage.Add(Hear());
  b.ResultWithName.Add(Hear());
  // Removing a handler that was never added must leave the registered one in place, which the
  // count confirms.
  a.ResultWithName.Remove(ValuesOnly([](int, std::string) {}));
  ASSERT_EQ(a.ResultWithName.Count(), 1);

  // Finds the receiver by object name and calls its method by name, with a single text as the
  // argument.
  const auto send = [](std::string_view object, std::string_view method, std::string text) {
    GameObject::Find(object)->SendMessage(method, Value(std::move(text)));
  };
  send(NativeBridgeReceiverA::kObjectName, "OnAnswerMessage", "timeout");
  send(NativeBridgeReceiverA::kObjectName, "OnAnswerName", "NOTSIGNEDIN");
  send(NativeBridgeReceiverA::kObjectName, "OnAnswerName", "Lost");
  send(NativeBridgeReceiverA::kObjectName, "OnAnswerMessage", "");
  // Clears what the first receiver may have logged, so that the count at the end covers the second
  // receiver alone.
  warnings.clear();
  send(NativeBridgeReceiverB::kObjectName, "OnAnswerName", "networkerror");
  send(NativeBridgeReceiverB::kObjectName, "OnAnswerName", "Lost");
  send(NativeBridgeReceiverB::kObjectName, "OnAnswerMessage", "Lost");
  // Known names match in any case. The name event passes on their proper spelling, and the message
  // event passes the text as it came. For an unknown name the first receiver reports -1 with the
  // text "-1", and the second reports -9999 with an empty text. Unknown messages keep their text
  // beside the failure code.
  EXPECT_THAT(heard, ElementsAre("3 timeout", "4 NotSignedIn", "-1 -1", "-1 ", "3 NetworkError", "-9999 ",
                                 "-9999 Lost"));
  // The two warnings belong to the two unknown texts; the known name gives none.
  EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(PlatformTest, OutgoingCallsCarryTheirArgumentsInOrderAndTheTextIsLoggedEvenWithoutANativeSide) {
  NativeBridgeReceiverA::SendText("hello");
  NativeBridgeReceiverA::SendFlag(true);
  NativeBridgeReceiverB::SendRecord("a", "b", "c", "d", "e", "f", Value(7));
  const auto sent =
      recorder->CallsOf(NativeBridgeReceiverA::kNativeClass, NativeBridgeReceiverA::kSendMethod);
  // The flag does not go through this class and method, so the text is the one call found here.
  ASSERT_EQ(sent.size(), 1u);
  // The description puts a letter for the type before each value: t for text and i for an integer.
  EXPECT_EQ(DescribeNativeArguments(sent[0].arguments), "t\"hello\"");
  EXPECT_EQ(DescribeNativeArguments(
                recorder->CallsOf(NativeBridgeReceiverB::kNativeClass, NativeBridgeReceiverA::kSendMethod)[0]
                    .arguments),
            "t\"a\" t\"b\" t\"c\" t\"d\" t\"e\" t\"f\" i7");

  // Without a Java runtime the call has nowhere to go, but the text must still reach the log,
  // which the sink collects while it lives.
  JavaRuntime::Current() = nullptr;
  std::vector<std::string> lines;
  const base::LogSink sink([&](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
  NativeBridgeReceiverA::SendText("unheard");
  EXPECT_THAT(lines, ElementsAre("Native bridge sends: unheard"));
}

TEST_F(PlatformTest, PermissionAnswersReachTheirHandlersAndDoNotAskFallsBackToDenied) {
  std::vector<std::string> answers;
  const auto note = [&](std::string kind) {
    return ValuesOnly(
        [&answers, kind](std::string permission) { answers.push_back(kind + " " + permission); });
  };
  // The middle handler is the one for a denial, and the other two are left empty. A denial for
  // good has no handler of its own here and falls back to this one; a grant is dropped.
  AndroidPermissions::RequestPermission("camera",
                                        MakeShared<PermissionResultProxy>(nullptr, note("denied"), nullptr));
  const auto requests =
      recorder->CallsOf(AndroidPermissions::kPluginClass, AndroidPermissions::kRequestPermissions);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_THAT(requests[0].arguments[1].As<std::vector<std::string>>(), ElementsAre("camera"));
  recorder->CallBackProxy(PermissionResultProxy::kDeniedForGood, {Value("camera")});
  recorder->CallBackProxy(PermissionResultProxy::kGranted, {Value("camera")});

  AndroidPermissions::RequestPermission("mic", MakeShared<PermissionResultProxy>(nullptr, nullptr, nullptr));
  // With no handlers at all, each kind of answer has to pass without effect, so the list below
  // still holds the single earlier note.
  for (const auto* method : {PermissionResultProxy::kGranted, PermissionResultProxy::kDenied,
                             PermissionResultProxy::kDeniedForGood}) {
    recorder->CallBackProxy(method, {Value("mic")});
  }
  EXPECT_THAT(answers, ElementsAre("denied camera"));

  recorder->Returns(AndroidPermissions::kPluginClass, AndroidPermissions::kHasPermission, Value(true));
  EXPECT_TRUE(AndroidPermissions::HasPermission("camera"));
}

TEST_F(PlatformTest, TheDesktopHoldsTheFixedPermissionAndSaysSo) {
  // The plugin is set to refuse, so a true answer cannot come from it. The empty call list then
  // shows that it was not even asked.
  recorder->Returns(AndroidPermissions::kPluginClass, AndroidPermissions::kHasPermission, Value(false));
  EXPECT_TRUE(PermissionRequester::HasFixedPermission());
  EXPECT_TRUE(
      recorder->CallsOf(AndroidPermissions::kPluginClass, AndroidPermissions::kHasPermission).empty());
  std::vector<std::string> lines;
  const base::LogSink sink([&](base::LogLevel level, std::string_view line) {
    // Other levels are left out, so that unrelated log lines cannot upset the exact comparison.
    if (level == base::LogLevel::Info) lines.emplace_back(line);
  });
  Spawn<PermissionRequester>().CheckAndLog();
  EXPECT_THAT(lines, ElementsAre("The game may keep its saves in shared storage"));
}

}  // namespace
}  // namespace util
