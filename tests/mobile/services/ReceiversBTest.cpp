#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/Text.h"
#include "engine/application/Application.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/native/Separators.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/PayloadReceivers.h"
#include "mobile/services/wrappers/ReplyServices.h"
#include "mobile/services/wrappers/ValueReceivers.h"

namespace mobile {
namespace {

using ReceiversB = HubsTest;

const std::string kEnd(kListEnd);

TEST_F(ReceiversB, ImageListsGiveOneTexturePerPictureAndNoneForARefusedList) {
  std::vector<size_t> counts;
  ServiceWrapperB11::ImagesEvent() += base::ValuesOnly([&](const ReceivedImages& images) {
    counts.push_back(images.textures.size());
    for (const auto& texture : images.textures) EXPECT_TRUE(texture);
  });
  const auto& service = ServiceWrapperB11::Instance();
  Send(*service, "OnImages", "");
  Send(*service, "OnImages", kEnd);
  Send(*service, "OnImages", base::ToBase64("no picture") + std::string(kRecordSeparator) + kEnd);
  Send(*service, "OnImages", base::ToBase64("x") + std::string(kRecordSeparator) + "!!");
  EXPECT_EQ(counts, (std::vector<size_t>{0, 0, 1}));
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ReceiversB, DataAndOutcomesOfThePayloadService) {
  std::vector<std::string> data;
  ServiceWrapperB10::DataEvent() += base::ValuesOnly([&](const ServiceDataRecord& record) {
    data.push_back(record.data ? std::string(base::BytesView(*record.data)) : "none:" + record.text);
  });
  std::vector<bool> outcomes;
  ServiceWrapperB10::ResultEvent() += base::ValuesOnly([&](const CodeMessageResultList& result) {
    outcomes.push_back(result.IsSuccess());
    if (result.Error()) {
      EXPECT_EQ(result.Error()->Code(), 0);
    }
  });
  const auto& service = ServiceWrapperB10::Instance();
  Send(*service, "OnData", "");
  Send(*service, "OnData", base::ToBase64("bytes"));
  Send(*service, "OnData", "%%");
  Send(*service, "OnResult", std::string(ServiceWrapperB10::kSuccessMarker));
  Send(*service, "OnResult", base::ToUpper(ServiceWrapperB10::kSuccessMarker));
  EXPECT_EQ(data,
            (std::vector<std::string>{"none:" + std::string(ServiceDataRecord::kInitialText), "bytes"}));
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

TEST_F(ReceiversB, NamedDataReachesOnlyTheLastCallbackSet) {
  const auto& receiver = DataTextReceiver::Instance();
  std::vector<std::string> first;
  std::vector<std::string> second;
  Send(*receiver, "OnData", "early|" + base::ToBase64("dropped"));
  receiver->SetDataCallback(base::ValuesOnly([&](const DataResult&) { first.push_back("first"); }));
  receiver->SetDataCallback(base::ValuesOnly([&](const DataResult& result) {
    second.push_back(result.payload
                         ? result.payload->name + "=" + std::string(base::BytesView(result.payload->data))
                         : "error " + result.Error()->Message());
  }));
  Send(*receiver, "OnData", "name|" + base::ToBase64("value"));
  Send(*receiver, "OnData", "no separator");
  Send(*receiver, "OnDataFailed", "4|broken");
  Send(*receiver, "OnDataFailed", "broken");
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (std::vector<std::string>{"name=value", "error broken"}));
  EXPECT_EQ(warnings.size(), 2u);

  std::vector<std::optional<std::string>> texts;
  DataTextReceiver::TextEvent() +=
      base::ValuesOnly([&](const TextRecord& record) { texts.push_back(record.text); });
  Send(*receiver, "OnText", base::Value());
  Send(*receiver, "OnText", "hello");
  EXPECT_EQ(texts, (std::vector<std::optional<std::string>>{std::nullopt, "hello"}));
}

TEST_F(ReceiversB, ValueReceiversReadNumbersAndNoTextAsZero) {
  std::vector<std::string> heard;
  ValueResultReceiver::ValueEventA() += base::ValuesOnly(
      [&](const ValueResultA& result) { heard.push_back("A" + std::to_string(result.value)); });
  ValueResultReceiver::ValueEventB() += base::ValuesOnly([&](const ValueResultB& result) {
    heard.push_back(result.Error() ? "B error " + std::to_string(result.Error()->Code())
                                   : "B" + std::to_string(result.value));
  });
  ValueResultReceiver::TextResultEvent() += base::ValuesOnly([&](const TextResult& result) {
    heard.push_back(result.Error() ? "T error" : "T[" + result.text + "]");
  });
  const auto& receiver = ValueResultReceiver::Instance();
  Send(*receiver, "OnValueA", base::Value());
  Send(*receiver, "OnValueA", "-12");
  Send(*receiver, "OnValueA", "12x");
  Send(*receiver, "OnValueB", "2147483648");
  Send(*receiver, "OnValueB", "7");
  Send(*receiver, "OnValueBFailed", "3|no");
  Send(*receiver, "OnText", "");
  Send(*receiver, "OnTextFailed", "1|no");
  EXPECT_EQ(heard, (std::vector<std::string>{"A0", "A-12", "B7", "B error 3", "T[]", "T error"}));
  EXPECT_EQ(warnings.size(), 2u);

  const auto& state = StateValueReceiver::Instance();
  std::vector<int32_t> states;
  state->stateChanged +=
      base::ValuesOnly([&](ReceiverState value) { states.push_back(static_cast<int32_t>(value)); });
  Send(*state, "OnState", "987");
  EXPECT_EQ(states, (std::vector<int32_t>{987}));
}

TEST_F(ReceiversB, ImageRepliesEndTheRequestAndLogTheirSizeInsideTheEditor) {
  engine::Application::SetEditor(true);
  const auto& service = ServiceWrapperB3::Instance();
  EXPECT_TRUE(service->Started());
  std::vector<std::string> heard;
  ServiceWrapperB3::ImageReceived() += base::ValuesOnly([&](const ImageReplyResult& result) {
    heard.push_back(result.image ? "image" : "none " + result.Error()->Message());
  });
  service->RequestFromGallery();
  Send(*service, "OnImage", "not base64");
  EXPECT_TRUE(service->RequestPending());
  Send(*service, "OnImage", "");
  EXPECT_FALSE(service->RequestPending());
  service->RequestFromCamera();
  const engine::Bitmap picture(3, 5);
  Send(*service, "OnImage", base::ToBase64(picture.EncodePng()));
  EXPECT_EQ(heard,
            (std::vector<std::string>{"none " + std::string(ImageReplyResult::kNoImageMessage), "image"}));
  EXPECT_NE(
      std::find_if(lines.begin(), lines.end(),
                   [](const std::string& line) { return line.find("3 wide, 5 high") != std::string::npos; }),
      lines.end());
}

TEST_F(ReceiversB, ScreenCaptureMakesATextureAtTheEndOfTheFrameAndDestroysIt) {
  const auto& service = ServiceWrapperB3::Instance();
  const size_t before = engine::World::Current().LiveObjectCount();
  const engine::Coroutine capture = service->StartCapture();
  EXPECT_TRUE(capture.IsRunning());
  RunFrames(2);
  EXPECT_FALSE(capture.IsRunning());
  EXPECT_EQ(engine::World::Current().LiveObjectCount(), before);
}

TEST_F(ReceiversB, ReplyCallbacksHearOneReplyEach) {
  const auto& service = ServiceWrapperB4::Instance();
  std::vector<std::string> heard;
  service->RequestReply("ask", "id1", base::ValuesOnly([&](ReplyKind kind) {
                          heard.push_back("one " + std::to_string(int(kind)));
                        }));
  service->AwaitReply("ask", "id2", base::ValuesOnly([&](ReplyKind kind) {
                        heard.push_back("two " + std::to_string(int(kind)));
                      }));
  Send(*service, "OnReply", "seven");
  Send(*service, "OnReply", "7");
  Send(*service, "OnReply", "8");
  EXPECT_EQ(heard, (std::vector<std::string>{"one 7", "two 7"}));

  std::vector<std::string> results;
  ServiceWrapperB4::ResultC() += base::ValuesOnly([&](const CodeMessageResultList& result) {
    results.push_back(
        result.Error() ? std::to_string(result.Error()->Code()) + " " + result.Error()->Message() : "ok");
  });
  Send(*service, "OnResultCFailed", "44");
  Send(*service, "OnResultCSucceeded", "");
  EXPECT_EQ(results,
            (std::vector<std::string>{"44 " + std::string(ServiceWrapperB4::kResultCFailedMessage), "ok"}));
  int completed = 0;
  ServiceWrapperB4::CompletedC() += base::ValuesOnly([&] { ++completed; });
  service->RequestC();
  service->RequestD();
  EXPECT_EQ(completed, 2);
  engine::Texture2D& texture = engine::Texture2D::Create(engine::Bitmap(1, 1));
  const base::Ref<engine::Object> ref(&texture);
  EXPECT_FALSE(service->IsMissing("", "", "", ref));
  engine::DestroyImmediate(&texture);
  EXPECT_TRUE(service->IsMissing("", "", "", ref));
}

TEST_F(ReceiversB, DateAndFourTextRepliesComeThroughTheirServices) {
  const auto& dates = DateReplyService::Instance();
  std::vector<base::DateTime> first;
  dates->firstDateReceived += base::ValuesOnly([&](base::DateTime date) { first.push_back(date); });
  Send(*dates, "OnFirstDate", "someday");
  Send(*dates, "OnFirstDate", "2026-12-29 06:30:00");
  EXPECT_EQ(first, (std::vector<base::DateTime>{base::DateTime(2026, 12, 29, 6, 30, 0)}));

  const auto& texts = FourTextService::Instance();
  std::vector<std::string> records;
  FourTextService::RecordReceived() += base::ValuesOnly([&](const FourTextRecord& record) {
    records.push_back(record.textA + record.textB + record.textC + record.textD);
  });
  std::vector<bool> flags;
  FourTextService::FlagReceived() += base::ValuesOnly([&](bool flag) { flags.push_back(flag); });
  Send(*texts, "OnRecord", "a|b|c");
  Send(*texts, "OnRecord", "a|b|c|d|e");
  Send(*texts, "OnFlag", "  TRUE ");
  Send(*texts, "OnFlag", "yes");
  Send(*texts, "OnFlag", base::Value());
  EXPECT_EQ(records, (std::vector<std::string>{"abcd"}));
  EXPECT_EQ(flags, (std::vector<bool>{true, false}));
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(ReceiversB, DialogRunnersAnswerOnceWithTheirChoiceNumbers) {
  struct Case {
    const char* reply;
    std::vector<int> confirm;
    std::vector<int> choice;
  };
  const std::vector<Case> cases = {{"0", {0}, {2}}, {"1", {1}, {3}}, {"2", {}, {4}}, {"7", {}, {}}};
  for (const Case& row : cases) {
    ConfirmDialogRunner& confirm = ConfirmDialogRunner::Create("t", "m");
    ChoiceDialogRunner& choice = ChoiceDialogRunner::CreateDefault();
    std::vector<int> confirmed;
    std::vector<int> chosen;
    confirm.answered += base::ValuesOnly([&](DialogChoice value) { confirmed.push_back(int(value)); });
    choice.answered += base::ValuesOnly([&](DialogChoice value) { chosen.push_back(int(value)); });
    const base::Ref<engine::GameObject> confirmObject(&confirm.GetGameObject());
    const base::Ref<engine::GameObject> choiceObject(&choice.GetGameObject());
    Send(confirm, "OnReply", row.reply);
    Send(choice, "OnReply", row.reply);
    EXPECT_EQ(confirmed, row.confirm) << row.reply;
    EXPECT_EQ(chosen, row.choice) << row.reply;
    RunFrames(1);
    EXPECT_FALSE(confirmObject) << row.reply;
    EXPECT_FALSE(choiceObject) << row.reply;
  }
  EXPECT_EQ(ChoiceDialogRunner::CreateDefault().GetGameObject().Name(), DialogRunner::kChoiceObjectName);
  ConfirmDialogRunner& confirm = ConfirmDialogRunner::Create("t", "m");
  EXPECT_EQ(confirm.firstButtonText, DialogRunner::kDefaultConfirmFirst);
  EXPECT_EQ(confirm.GetGameObject().Name(), DialogRunner::kObjectName);
  const base::Ref<engine::GameObject> confirmObject(&confirm.GetGameObject());
  Send(confirm, "OnReply", "70000");
  Send(confirm, "OnReply", "x");
  RunFrames(1);
  ASSERT_TRUE(confirmObject);
  EXPECT_EQ(warnings.size(), 2u);
  std::vector<int> answered;
  confirm.answered += base::ValuesOnly([&](DialogChoice value) { answered.push_back(int(value)); });
  Send(confirm, "OnReply", base::Value());
  EXPECT_EQ(answered, (std::vector<int>{0}));

  MessageDialogRunner& message = MessageDialogRunner::Create("t", "m");
  int dismissed = 0;
  message.dismissed += base::ValuesOnly([&] { ++dismissed; });
  const base::Ref<engine::GameObject> messageObject(&message.GetGameObject());
  Send(message, "OnReply", "anything");
  EXPECT_EQ(dismissed, 1);
  RunFrames(1);
  EXPECT_FALSE(messageObject);
}

}  // namespace
}  // namespace mobile
