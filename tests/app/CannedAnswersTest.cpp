/*
 * Answers requests, timed events and web calls from JSON files and checks what the game makes of
 * them. The fixture installs one shared set of answers in the request channel before a test
 * starts; a test then adds answers to it, sends requests through the channel and lets them reach
 * the listeners it registered. Those listeners copy what they hear into a log, which the
 * expectations read afterwards. Timed events and web answers need no request.
 */
#include <gmock/gmock.h>

#include "app/CannedAnswers.h"
#include "core/root/GameRoot.h"
#include "model/PlayerDataCache.h"
#include "model/RequestChannel.h"
#include "protocol/ResponseEnvelope.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"
#include "util/web/HttpRequest.h"

namespace app {
namespace {

using rules::GameMessage;
using rules::RequestKind;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct AnswerLog : Tracked {
  void Hear(const rules::ResponseEnvelope& answer) { answers.push_back(answer.message); }
  void HearWeb(util::HttpRequest& request) {
    failed.push_back(util::WebRequestUtil::HasFailed(request));
    bodies.push_back(request.Request()->downloadHandler->Text());
  }

  std::vector<GameMessage> answers;
  std::vector<bool> failed;
  std::vector<std::string> bodies;
};

class CannedAnswersTest : public SignedInTest {
 protected:
  // The channel and the test share this one object, so answers that a test adds after the
  // installation still take effect.
  void SetUp() override {
    SignedInTest::SetUp();
    game::RequestChannel::Instance()->InstallStandIn(canned);
  }

  // The message goes through a real file called a.json, the name that the errors for unreadable
  // text are expected to carry.
  GameMessage Read(const std::string& json) {
    return CannedAnswers::ReadMessage(files.Write("a.json", json));
  }

  std::shared_ptr<CannedAnswers> canned = std::make_shared<CannedAnswers>();
  TempFolder files;
  AnswerLog log;
};

TEST_F(CannedAnswersTest, AnswerARefusedKindInPlaceOfTheRulesWithTheRequestsSequence) {
  canned->Add(RequestKind::GetVoteCounts,
              Read(R"({"values": [{"key": 7, "value": 40}], "serverTime": "638000000000000000"})"));
  game::GameRoot::Instance().AddResponseListener(RequestKind::GetVoteCounts, {&log, &AnswerLog::Hear});
  GameMessage request(RequestKind::GetVoteCounts);
  // The file gives no sequence, so the 12 in the answer can only come from the request. The second
  // send shows that an answer is not used up by the first.
  request.sequence = 12;

  game::RequestChannel::Instance()->Send(request);
  game::RequestChannel::Instance()->Send(request);

  ASSERT_EQ(log.answers.size(), 2);
  EXPECT_EQ(log.answers[0].sequence, 12);
  EXPECT_EQ(log.answers[0].resultCode, rules::ResultCode::Ok);
  EXPECT_EQ(log.answers[1].FindValue(7), 40);
  EXPECT_EQ(game::PlayerDataCache::Instance()->serverNow, DateTime(638000000000000000));
  EXPECT_TRUE(game::RequestChannel::Instance()->IsIdle());
}

TEST_F(CannedAnswersTest, AnswerARenameThoughTheRulesRefuseItWithAReasonOfItsOwn) {
  game::PlayerDataCache::AddAnyResponseListener({&log, &AnswerLog::Hear});
  // Sent before an answer is added, so the rules refuse it. The same request succeeds once an
  // empty message is there, since one without a result code counts as Ok.
  game::RequestChannel::Instance()->Send(GameMessage(RequestKind::Rename));
  canned->Add(RequestKind::Rename, Read("{}"));
  game::RequestChannel::Instance()->Send(GameMessage(RequestKind::Rename));

  ASSERT_EQ(log.answers.size(), 2);
  EXPECT_EQ(log.answers[0].resultCode, rules::ResultCode::NameIsFixed);
  EXPECT_EQ(log.answers[1].resultCode, rules::ResultCode::Ok);
}

TEST_F(CannedAnswersTest, LeaveTheRefusalOfAKindTheyHaveNoAnswerFor) {
  canned->Add(RequestKind::GetVoteCounts, Read("{}"));
  game::PlayerDataCache::AddAnyResponseListener({&log, &AnswerLog::Hear});
  // The answer added above is for another kind, so it must not turn this refusal into an Ok.
  game::RequestChannel::Instance()->Send(GameMessage(RequestKind::CastDailyVote, 3));
  ASSERT_EQ(log.answers.size(), 1);
  EXPECT_EQ(log.answers[0].resultCode, rules::ResultCode::InvalidRequest);
}

TEST_F(CannedAnswersTest, RefuseKindsThatAreNoRequestOrThatTheRulesAnswer) {
  EXPECT_THAT([&] { canned->Add(static_cast<RequestKind>(250), {}); },
              ThrowsMessage<ArgumentError>(HasSubstr("there is no request 250")));
  EXPECT_THAT([&] { canned->Add(RequestKind::ClaimQuestReward, {}); },
              ThrowsMessage<ArgumentError>(HasSubstr("ClaimQuestReward is answered by the rules")));
}

TEST_F(CannedAnswersTest, NameTheFileOfAMessageThatDoesNotRead) {
  // Cut short, an unknown field, a list where an object belongs, and no JSON at all.
  for (const std::string json : {"{\"values\": [", "{\"noSuchField\": 1}", "[1, 2]", "not json"}) {
    EXPECT_THAT([&] { Read(json); },
                ThrowsMessage<FormatError>(HasSubstr("a.json: The text is not a valid GameMessage")))
        << json;
  }
}

TEST_F(CannedAnswersTest, PushTimedEventsIntoTheMirror) {
  CannedAnswers::Push(Read(R"({"timedEventChanges": [{"key": 5, "value": {"id": 5, "level": 3}}]})"));
  const rules::TimedEventRecord* event = game::PlayerDataCache::Instance()->timedEvents.Find(5);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->level, 3);
}

TEST_F(CannedAnswersTest, HandAWebCallbackACompletedRequestWithTheFilesText) {
  game::GameRoot::Instance().AddNamedCallback("ChoiceList", {&log, &AnswerLog::HearWeb});
  const Shared<WebRequest> answer =
      CannedAnswers::StartWebAnswer(files.Write("reply.json", R"({"code": 0})"));
  // The callback is to get a completed request, so the game runs until the answer is done.
  ASSERT_TRUE(RunUntil([&] { return answer->IsDone(); }));
  CannedAnswers::DeliverWebAnswer("ChoiceList", answer);
  EXPECT_EQ(log.failed, std::vector{false});
  EXPECT_EQ(log.bodies, std::vector<std::string>{R"({"code": 0})"});
  // Text that is not JSON is refused at the start, before a callback could hear of it.
  EXPECT_THROW(CannedAnswers::StartWebAnswer(files.Write("bad.json", "{code")), FormatError);
}

}  // namespace
}  // namespace app
