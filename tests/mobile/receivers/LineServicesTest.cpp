/*
 * Sends texts to three message receivers through the engine's SendMessage and checks what comes
 * out: an event for a text that can be read, a warning for one that cannot. The second test goes
 * the other way and compares the native calls that requests leave behind. Listeners are attached
 * before the first message because delivery happens inside SendMessage, with no frame run in
 * between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mobile/hubs/HubsFixture.h"
#include "mobile/receivers/SdkLineServices.h"

namespace mobile {
namespace {

class LineServices : public HubsTest {};

TEST_F(LineServices, AnswersBecomeEventsAndAnswersThatDoNotReadBecomeOneWarning) {
  const base::Ref<SdkParsedLineRecord> line = SdkParsedLineRecord::Instance();
  const base::Ref<SdkLineRecordList> list = SdkLineRecordList::Instance();
  const base::Ref<SdkMessageListener> listener = SdkMessageListener::Instance();
  std::vector<std::string> heard;
  SdkParsedLineRecord::ImageReceived() += base::ValuesOnly([&heard](const SdkLineImageResult& result) {
    heard.push_back("image " + std::to_string(result.code) + " " + result.text +
                    (result.texture ? " picture" : ""));
  });
  SdkParsedLineRecord::SendFinished() += base::ValuesOnly([&heard](const SdkLineSendResult& result) {
    heard.push_back("send " + result.text +
                    (result.error ? " error " + std::to_string(result.error->Code()) : ""));
  });
  SdkLineRecordList::RecordReceived() += base::ValuesOnly([&heard](const SdkLineListRecord& record) {
    heard.push_back("list " + record.textA + record.textE + " " + std::to_string(record.number));
  });
  // Assigned with = where the events above take +=, so this sets the one listener instead of
  // adding to a list.
  SdkMessageListener::Heard() = base::ValuesOnly([&heard](const SdkListenerRecord& record) {
    heard.push_back("heard " + record.text + " " + StateKindName(record.kind) + " " +
                    StateValueName(record.value));
  });

  // Each row is one message: the receiver, the method to call on it and the raw text. The rows run
  // in order, so the expected events follow the order of the readable rows. The list number
  // 9000000000 does not fit 32 bits and must still arrive whole.
  const struct {
    base::Ref<engine::Component> receiver;
    const char* method;
    const char* message;
  } answers[] = {
      {line, "OnImage", "-1||shared"},
      {line, "OnImage", "-1|not base64!|x"},
      {line, "OnImage", "x|"},
      {line, "OnSendResult", "0|done"},
      {line, "OnSendResult", "7|refused"},
      {line, "OnSendResult", "7"},
      {list, "OnRecord", "a|b|c|d|e|9000000000"},
      {list, "OnRecord", "a|b|c|d|e|many"},
      {listener, "OnRecord", "ping|1|2"},
      {listener, "OnRecord", "ping|one|2"},
  };
  for (const auto& answer : answers)
    answer.receiver->GetGameObject().SendMessage(answer.method, std::string(answer.message));
  EXPECT_EQ(heard, (std::vector<std::string>{"image -1 shared", "send done", "send refused error 7",
                                             "list ae 9000000000", "heard ping Network On"}));
  // Five of the ten rows cannot be read: the bad Base64, the code "x", the send result without a
  // second field, the number "many" and the kind "one". Each costs exactly one warning and raises
  // no event.
  EXPECT_EQ(warnings.size(), 5u);
}

TEST_F(LineServices, TheRequestsGoOutWithTheirTexts) {
  const base::Ref<SdkParsedLineRecord> line = SdkParsedLineRecord::Instance();
  line->RequestA();
  line->SendImage(nullptr, "no picture");
  line->SendText("hello");
  SdkMessageListener::Instance()->Start("start");
  SdkLineRecordList::Instance()->Request();
  // Five requests leave four calls, and the text "no picture" is in none of them. The calls must
  // stand in the order of the requests.
  EXPECT_EQ(CallList(), (std::vector<std::string>{R"(lineRequestImage t"false")", R"(lineSendText t"hello")",
                                                  R"(listenerStart t"start")", "lineRequestList "}));
  EXPECT_EQ(SdkParsedLineRecord::LastSentText(), "hello");
}

}  // namespace
}  // namespace mobile
