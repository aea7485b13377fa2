/*
 * Sends platform reply texts to the keyed message receiver and checks which service raises which
 * event. A reply starts with a service key, here -1 for default service A and -2 for default
 * service B, followed by an attachment, a message, ids or an error. Parsed attachments and
 * messages draw ids from one shared prefs counter and are registered under them, and later id
 * replies find them there. The counter therefore also serves to prove that a refused reply
 * registered nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "engine/prefs/PlayerPrefs.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/native/Separators.h"
#include "mobile/services/ServiceUtil.h"
#include "mobile/services/wrappers/KeyedMessages.h"

namespace mobile {
namespace {

class KeyedMessages : public HubsTest {
 protected:
  KeyedMessages() : receiver(KeyedMessageReceiver::Instance()) {
    // The address is stored only so that replies can be counted. Nothing here keeps the result
    // alive after the event, so do not read through these pointers.
    receiver->DefaultServiceA()->messageEventA +=
        base::ValuesOnly([this](const KeyedMessageResult& result) { messagesA.push_back(&result); });
    // A result carries either a message or an error, and both are flattened to text here so that
    // one list shows their order. Code 5 is expected because the one failure sent to this service
    // starts with "5|".
    receiver->DefaultServiceB()->messageEventB += base::ValuesOnly([this](const KeyedMessageResult& result) {
      textsB.push_back(result.message ? result.message->Text() : "error " + result.Error()->Message());
      if (result.Error()) {
        EXPECT_EQ(result.Error()->Code(), 5);
      }
      servicesB.push_back(result.service->Key());
    });
    receiver->DefaultServiceA()->messageListEvent +=
        base::ValuesOnly([this](const KeyedMessageListResult& result) {
          std::vector<std::string> texts;
          for (const auto& message : result.messages) texts.push_back(message->Text());
          lists.push_back(texts);
        });
  }

  // Puts a separator before each piece, so key 7 with "a" and "t" gives 7, separator, a,
  // separator, t.
  static std::string Keyed(int32_t key, std::initializer_list<std::string> pieces) {
    std::string text = std::to_string(key);
    for (const std::string& piece : pieces) text += std::string(kRecordSeparator) + piece;
    return text;
  }

  base::Ref<KeyedMessageReceiver> receiver;
  std::vector<const KeyedMessageResult*> messagesA;
  std::vector<std::string> textsB;
  std::vector<int32_t> servicesB;
  std::vector<std::vector<std::string>> lists;
};

TEST_F(KeyedMessages, ParseReadsTextAndPairsUpToTheEndMarker) {
  const auto message = ServiceRecordB8::Parse("data", "hello|a|1|b|2");
  EXPECT_EQ(message->Text(), "hello");
  EXPECT_EQ(message->GetValue("a"), "1");
  EXPECT_EQ(message->GetValue("b"), "2");
  EXPECT_EQ(message->GetValue("missing"), "");

  // The marker stands where a key would, so the pair b and 2 after it is not stored.
  const auto ended = ServiceRecordB8::Parse("data", "hello|a|1|" + std::string(kListEnd) + "|b|2");
  EXPECT_EQ(ended->Values().size(), 1u);
  EXPECT_EQ(ServiceRecordB8::Parse("", "")->Text(), "");
  // When a key occurs twice, the later value wins.
  EXPECT_EQ(ServiceRecordB8::Parse("", "x|k|1|k|2")->GetValue("k"), "2");
}

TEST_F(KeyedMessages, AttachmentAndMessageDrawIdsFromTheSharedCounterInTurn) {
  // Drawing a number is the only way the test reads the counter, so each reading also moves it on
  // by one.
  const int32_t before = IncrementPrefsCounter();
  const auto first = ServiceRecordB8::Parse("a", "one");
  const auto second = ServiceRecordB8::Parse("b", "two");
  // The attachment draws before its message: the first pair takes before + 1 and before + 2, the
  // second before + 3 and before + 4.
  EXPECT_EQ(first->Attachment()->Id(), before + 1);
  EXPECT_EQ(first->Id(), before + 2);
  EXPECT_EQ(second->Attachment()->Id(), before + 3);
  EXPECT_EQ(second->Id(), before + 4);
  EXPECT_EQ(ServiceRecordB8::Lookup(second->Id()), second);
  EXPECT_EQ(ServiceRecordB7::Lookup(first->Attachment()->Id()), first->Attachment());
}

TEST_F(KeyedMessages, AKeyWithoutItsValueRegistersNothing) {
  const int32_t before = IncrementPrefsCounter();
  EXPECT_THROW(ServiceRecordB8::Parse("a", "hello|a|1|b"), base::RangeError);
  // The next draw is before + 1, so the failed parse used no id. The pairs must be checked before
  // anything is created.
  EXPECT_EQ(IncrementPrefsCounter(), before + 1);
}

TEST_F(KeyedMessages, PrepareSendJoinsKeysAndValuesInTheirOrder) {
  const auto message = ServiceRecordB8::Create(ServiceRecordB7::Create("d"), "t");
  // "z" is set before "a" to show that insertion order is kept and the keys are not sorted. Keys
  // and values are joined separately, so their positions must match.
  message->SetValue("z", "1");
  message->SetValue("a", "2");
  EXPECT_EQ(message->PrepareSend(), (std::pair<std::string, std::string>("z,a", "1,2")));
  const auto bare = ServiceRecordB8::Create(nullptr, "t");
  // A message without an attachment is refused with the same error as a null message.
  EXPECT_THROW(receiver->DefaultServiceA()->Send(bare), base::NullError);
  EXPECT_THROW(receiver->DefaultServiceA()->Send(nullptr), base::NullError);
}

TEST_F(KeyedMessages, RepliesAreRaisedThroughTheServiceOfTheirKey) {
  const auto other = ServiceWrapperB1::Create(7);
  int otherHeard = 0;
  other->messageEventB += base::ValuesOnly([&](const KeyedMessageResult& result) {
    EXPECT_EQ(result.service, other);
    ++otherHeard;
  });
  // The key picks the service: the reply for 7 reaches only the new wrapper, so the default
  // service hears the first and third replies. The failure "5|bad|worse" yields the message "bad",
  // its extra piece dropped.
  Send(*receiver, "OnMessageReply", Keyed(-2, {"att", "hi|k|v"}));
  Send(*receiver, "OnMessageReply", Keyed(7, {"att", "to seven"}));
  Send(*receiver, "OnMessageFailed", Keyed(-2, {"5|bad|worse"}));
  EXPECT_EQ(textsB, (std::vector<std::string>{"hi", "error bad"}));
  EXPECT_EQ(servicesB, (std::vector<int32_t>{-2, -2}));
  EXPECT_EQ(otherHeard, 1);
  // Keys are unique; a second wrapper for 7 would leave replies with two possible targets.
  EXPECT_THROW(ServiceWrapperB1::Create(7), base::ArgumentError);
}

TEST_F(KeyedMessages, IdRepliesFindTheRegisteredMessageAndAttachment) {
  const auto message = ServiceRecordB8::Parse("att", "known");
  std::vector<base::Shared<ServiceRecordB7>> attachments;
  receiver->DefaultServiceB()->attachmentEvent += base::ValuesOnly(
      [&](const KeyedAttachmentResult& result) { attachments.push_back(result.attachment); });
  // Id replies put the list separator between key and id, not the record separator used by the
  // replies with full content.
  Send(*receiver, "OnMessageIdReply", "-1" + std::string(kListSeparator) + std::to_string(message->Id()));
  Send(*receiver, "OnAttachmentIdReply",
       "-2" + std::string(kListSeparator) + std::to_string(message->Attachment()->Id()));
  ASSERT_EQ(messagesA.size(), 1u);
  EXPECT_EQ(attachments, (std::vector<base::Shared<ServiceRecordB7>>{message->Attachment()}));
}

TEST_F(KeyedMessages, ListRepliesReadPairsUpToTheEndMarker) {
  // A bare key and a leading end marker both raise the event with an empty list; neither is an
  // error. In the third reply, attachment and message alternate, and a message may carry its own
  // pairs.
  Send(*receiver, "OnMessageListReply", "-1");
  Send(*receiver, "OnMessageListReply", Keyed(-1, {std::string(kListEnd), "x"}));
  Send(*receiver, "OnMessageListReply", Keyed(-1, {"a", "one", "b", "two|k|v", std::string(kListEnd)}));
  EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{{}, {}, {"one", "two"}}));
}

// Each refused reply is one warning and raises and registers nothing; the good reply after it works.
TEST_F(KeyedMessages, ARefusedReplyChangesNothingAndTheNextGoodOneWorks) {
  // Covers an unknown key, missing pieces, unreadable numbers, an unregistered id, keys without
  // values and an error text without a code. In the two list cases the first pair is good, so the
  // whole reply must be checked before any part of it is registered.
  const std::vector<std::pair<const char*, std::string>> bad = {
      {"OnMessageReply", Keyed(99, {"a", "unknown key"})},
      {"OnMessageReply", Keyed(-2, {"a"})},
      {"OnMessageReply", "x" + std::string(kRecordSeparator) + "a" + std::string(kRecordSeparator) + "t"},
      {"OnMessageReply", Keyed(-2, {"a", "t|dangling"})},
      {"OnMessageIdReply", "-1" + std::string(kListSeparator) + "123456"},
      {"OnMessageIdReply", "-1"},
      {"OnAttachmentIdReply", "-1" + std::string(kListSeparator) + "nine"},
      {"OnMessageListReply", Keyed(-1, {"a", "one", "b", "two|dangling"})},
      {"OnMessageListReply", Keyed(-1, {"a", "one", "b"})},
      {"OnMessageIdFailed", Keyed(-1, {"no code"})},
  };
  const int32_t before = IncrementPrefsCounter();
  for (const auto& [method, text] : bad) {
    // Clearing first makes the count below belong to this reply alone.
    warnings.clear();
    Send(*receiver, method, text);
    EXPECT_EQ(warnings.size(), 1u) << method << " " << text;
  }
  // A value holding no text is sent as well; only its lack of events and ids is checked, not its
  // warnings.
  Send(*receiver, "OnMessageIdFailed", base::Value());
  EXPECT_TRUE(messagesA.empty());
  EXPECT_TRUE(textsB.empty());
  EXPECT_TRUE(lists.empty());
  // Only this draw has moved the counter since the first reading, so none of the refused replies
  // took an id.
  EXPECT_EQ(IncrementPrefsCounter(), before + 1);

  Send(*receiver, "OnMessageReply", Keyed(-2, {"a", "good"}));
  EXPECT_EQ(textsB, (std::vector<std::string>{"good"}));
}

}  // namespace
}  // namespace mobile
