/*
 * Checks which events the SDK receiver raises for the texts that the native side delivers, and
 * with what values. A test subscribes first; Send then delivers one text by method name and
 * returns the lines that the subscribers wrote during that call. Those lines go through one shared
 * list, so their order shows the order of the events, and an empty list means that no subscriber
 * was called.
 */
#include <gtest/gtest.h>

#include "services/ServiceTypes.h"
#include "services/sdk/NativeSdkReceiver.h"
#include "support/WorldTest.h"

namespace game {
namespace {

/// Writes down every event of the receivers, in order, as "E10 item textA" or "E11 7 message".
class NativeSdkReceiverTest : public WorldTest {
 protected:
  NativeSdkReceiverTest() : receiver(Spawn<NativeSdkReceiver>("SdkReceiver")) { RegisterServiceTypes(); }

  void ListenToAll() {
    // Builds the callback for the events that carry a status. The name is captured by copy,
    // because the callback lives on after this helper has returned.
    const auto status = [this](std::string name) {
      return Callback<SdkStatus>(
          owner, [this, name](SdkStatus s) { Note(fmt::format("{} {} {}", name, s.Code, s.Message)); });
    };
    // The init result is told twice, as a plain yes or no here and as a full status in E1, so one
    // text leaves two lines.
    NativeSdkReceiver::E0() += {owner, [this](bool ok) { Note(ok ? "E0 true" : "E0 false"); }};
    NativeSdkReceiver::E1() += status("E1");
    NativeSdkReceiver::E2() += {owner, [this](NativeSdkItem item, std::string text, int a, int b) {
                                  Note(fmt::format("E2 {} {} {} {} {}", item.textA, item.number, text, a, b));
                                }};
    NativeSdkReceiver::E3() += status("E3");
    NativeSdkReceiver::E4() += {owner, [this](NativeSdkItem item, std::string text, int a, int b) {
                                  Note(fmt::format("E4 {} {} {} {}", item.textA, text, a, b));
                                }};
    NativeSdkReceiver::E5() += status("E5");
    NativeSdkReceiver::E6() += {owner, [this](NativeSdkEntry entry, int a, int b) {
                                  Note(fmt::format("E6 {} {} {} {}", entry.textA, entry.textF, a, b));
                                }};
    NativeSdkReceiver::E7() += status("E7");
    NativeSdkReceiver::E8() += {owner, [this](NativeSdkItem item) { Note("E8 " + item.textB); }};
    NativeSdkReceiver::E9() += status("E9");
    NativeSdkReceiver::E10() += {owner, [this](NativeSdkItem item) {
                                   Note(fmt::format("E10 {} {} {}", item.textA, item.valueC, item.textF));
                                 }};
    NativeSdkReceiver::E11() += status("E11");
    NativeSdkReceiver::E12() += {owner, [this](NativeSdkItem item, std::string text) {
                                   Note(fmt::format("E12 {} {}", item.textA, text));
                                 }};
    NativeSdkReceiver::E13() += status("E13");
    NativeSdkReceiver::E14() += {owner, [this](std::string text) { Note("E14 " + text); }};
    NativeSdkReceiver::E15() += status("E15");
    NativeSdkReceiver::E16() += status("E16");
  }

  /// Delivers the text as the native side does.
  std::vector<std::string> Send(std::string_view method, std::string_view text) {
    // Emptied before each delivery, so the result holds the events of this text alone. The list is
    // read right after SendMessage returns, which relies on the events being raised during the
    // call.
    heard.clear();
    receiver.GetGameObject().SendMessage(method, Value(std::string(text)));
    return heard;
  }

  void Note(std::string line) { heard.push_back(std::move(line)); }

  NativeSdkReceiver& receiver;
  // Named as the owner in every subscription, since the events belong to the class and not to one
  // receiver.
  Tracked owner;
  std::vector<std::string> heard;
};

// Any receiver that reads a status must take this as a failure, because its code is not zero.
constexpr std::string_view kFailed = R"({"status":{"code":7,"message":"denied"}})";
constexpr std::string_view kNotJson = "<html>";

TEST_F(NativeSdkReceiverTest, EachReceiverRaisesItsSuccessOrFailureEvent) {
  ListenToAll();
  // The number is 2^53 + 1, which a double cannot hold: read through one, it would come back as
  // 9007199254740992, and the E2 line would differ.
  const std::string item =
      R"("item":{"textA":"sword","textB":"b","number":9007199254740993,"valueC":3,"textF":"f"})";
  // A missing status counts as code 0 with an empty message, which is why "{}" gives "E1 0 " with
  // a space at the end. For the lists, a second number of 0 or -1 still raises the success event,
  // but with an empty item, an empty text and zeros, even though the text held an item. The entry
  // result passes on b1 and b2 and ignores b3. OnTextResult does not parse at all.
  const struct {
    std::string_view method;
    std::string text;
    std::vector<std::string> wanted;
  } cases[] = {
      {"OnItemResultA", "{\"status\":{\"code\":0}," + item + "}", {"E10 sword 3 f"}},
      {"OnItemResultA", std::string(kFailed), {"E11 7 denied"}},
      {"OnItemResultB", "{" + item + "}", {"E8 b"}},
      {"OnItemResultB", std::string(kFailed), {"E9 7 denied"}},
      {"OnStatusResultA", "{\"status\":{\"code\":0,\"message\":\"fine\"}}", {"E15 0 fine"}},
      {"OnStatusResultA", std::string(kFailed), {"E15 7 denied"}},
      {"OnEntryResult", R"({"entry":{"textA":"a","textF":"z"},"b1":2,"b3":9,"b2":5})", {"E6 a z 2 5"}},
      {"OnEntryResult", std::string(kFailed), {"E7 7 denied"}},
      {"OnInitResult", "{}", {"E0 true", "E1 0 "}},
      {"OnInitResult", std::string(kFailed), {"E0 false", "E1 7 denied"}},
      {"OnItemListResultA",
       "{" + item + R"(,"text":"page","a1":1,"a2":3})",
       {"E2 sword 9007199254740993 page 1 3"}},
      {"OnItemListResultA", "{" + item + R"(,"text":"page","a1":1,"a2":0})", {"E2  0  0 0"}},
      {"OnItemListResultA", std::string(kFailed), {"E3 7 denied"}},
      {"OnItemListResultB", "{" + item + R"(,"text":"page","a1":4,"a2":-1})", {"E4   0 0"}},
      {"OnItemListResultB", std::string(kFailed), {"E5 7 denied"}},
      {"OnItemTextResult", "{" + item + R"(,"extra":"x","text":"note"})", {"E12 sword note"}},
      {"OnItemTextResult", std::string(kFailed), {"E13 7 denied"}},
      {"OnTextResult", "not even JSON", {"E14 not even JSON"}},
      {"OnStatusResultB", "{}", {"E16 0 "}},
      {"OnStatusResultB", std::string(kFailed), {"E16 7 denied"}},
  };
  for (const auto& [method, text, wanted] : cases)
    EXPECT_EQ(Send(method, text), wanted) << method << " " << text;
}

TEST_F(NativeSdkReceiverTest, ATextThatDoesNotReadRaisesTheFailureEventWithItsCode) {
  ListenToAll();
  const struct {
    std::string_view method;
    std::string_view event;
  } cases[] = {
      {"OnItemResultA", "E11"},    {"OnItemResultB", "E9"},     {"OnStatusResultA", "E15"},
      {"OnEntryResult", "E7"},     {"OnItemListResultA", "E3"}, {"OnItemListResultB", "E5"},
      {"OnItemTextResult", "E13"}, {"OnStatusResultB", "E16"},
  };
  for (const auto& [method, event] : cases) {
    // Three ways to be unreadable: no JSON, nothing at all, and valid JSON that is a list where an
    // object is needed.
    for (const std::string_view text : {kNotJson, std::string_view(""), std::string_view("[1]")}) {
      const std::vector<std::string> events = Send(method, text);
      // Exactly one event must come, so the success event is not raised as well; this also guards
      // the access to events[0].
      ASSERT_EQ(events.size(), 1u) << method << " " << text;
      EXPECT_TRUE(events[0].starts_with(std::string(event) + " 1001 ")) << events[0];
      // The 6 is the length of " 1001 ". For "E11" the fixed part is 9 characters, so a longer
      // line means that a message follows the code.
      EXPECT_GT(events[0].size(), event.size() + 6) << "the reason is in the message";
    }
  }
  // The init receiver catches nothing: message delivery logs the failure, and no event goes out.
  const ExpectedError logged("SdkReceiver");
  EXPECT_TRUE(Send("OnInitResult", kNotJson).empty());
}

TEST_F(NativeSdkReceiverTest, WithoutSubscribersNothingHappens) {
  for (const std::string_view method :
       {"OnItemResultA", "OnStatusResultA", "OnEntryResult", "OnInitResult", "OnItemListResultA",
        "OnItemTextResult", "OnTextResult", "OnStatusResultB"}) {
    // ListenToAll is not called here, so both the success and the failure path run with nobody to
    // call and must not throw.
    EXPECT_NO_THROW(Send(method, "{}")) << method;
    EXPECT_NO_THROW(Send(method, kFailed)) << method;
  }
  // Only the failure event listens: a success without subscribers is no failure.
  NativeSdkReceiver::E3() += {owner, [this](SdkStatus s) { Note(fmt::format("E3 {}", s.Code)); }};
  // The text reads well and takes the success path to E2, which has no subscriber. If that were
  // treated as an error, E3 would be heard here.
  EXPECT_TRUE(Send("OnItemListResultA", R"({"a2":0})").empty());
  // An unreadable text still reaches the failure event, so the silence above was not a dead
  // subscription.
  EXPECT_EQ(Send("OnItemListResultA", kNotJson), std::vector<std::string>{"E3 1001"});
}

}  // namespace
}  // namespace game
