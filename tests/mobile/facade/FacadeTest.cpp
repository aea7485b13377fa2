/*
 * Checks the facade on a platform that answers nothing, and the records and helpers that read
 * native answers. Guarded operations are refused by the facade itself: the warning comes at once,
 * the refusal as an ordinary result on its next update. Native answers are played in by sending a
 * method name and a text to the facade or a helper, after which the static events carry the parsed
 * result to the subscribers. Reply types mark bad text as failed, while entity records throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "mobile/facade/FacadeFixture.h"
#include "mobile/facade/SdkFacadeHelpers.h"
#include "mobile/facade/SdkRecords.h"
#include "mobile/facade/SdkReplies.h"
#include "mobile/native/Separators.h"

namespace mobile {
namespace {

TEST_F(FacadeTest, TheInertPlatformRefusesGuardedOperationsOnceEachAndCallsNothing) {
  std::vector<std::string> events;
  SdkFacade::UploadCompleted() += base::ValuesOnly([&](const SdkUploadResult& result) {
    events.push_back("upload " + result.ErrorOrEmpty() + (result.Succeeded ? " ok" : " failed"));
  });
  // This event announces the request itself, so it comes at once, even though the request is
  // refused later.
  SdkFacade::ProfilesARequested() += base::ValuesOnly([&] { events.push_back("profiles requested"); });
  SdkFacade::ProfilesAReceived() += {heard.Get(), &HeardFacadeReplies::Hear};
  SdkFacade::ProfileReceived() += {heard.Get(), &HeardFacadeReplies::Hear};

  facade.UploadText("a", "b", "c", {"d"});
  facade.RequestProfilesA(3);
  facade.RequestWithCallback();
  facade.RequestFeed();
  facade.PostTextForm("never answered");
  // The warnings come at once; the refusals on the facade's next update, as a platform's answer would.
  EXPECT_EQ(warnings.size(), 3u);
  EXPECT_EQ(events, (std::vector<std::string>{"profiles requested"}));
  EXPECT_TRUE(heard->replies.empty());
  // One update delivers the refusals; the second shows that none is raised again.
  RunFrames(2);

  EXPECT_EQ(events, (std::vector<std::string>{"profiles requested", "upload not logged in failed"}));
  ASSERT_EQ(heard->replies.size(), 2u);
  for (const SdkReply& reply : heard->replies) {
    EXPECT_FALSE(reply.Succeeded);
    EXPECT_EQ(reply.ErrorOrEmpty(), SdkFacade::kRefusalError);
  }
  EXPECT_EQ(warnings, (std::vector<std::string>{std::string(SdkFacade::kUploadWarning),
                                                std::string(SdkFacade::kRequestWarning),
                                                std::string(SdkFacade::kRequestWarning)}));
  EXPECT_EQ(facade.GetFirstId(), "");
  EXPECT_EQ(facade.GetSecondId(), "");
  EXPECT_EQ(facade.GetExtraText(), "");
  EXPECT_EQ(&facade.GetPlatform(), &facade.GetPlatform());
  EXPECT_TRUE(facade.FeedEntries().empty());
}

// A listener that asks again on every refusal gets one refusal an update, not an endless update.
TEST_F(FacadeTest, ARequestMadeWhileARefusalIsRaisedIsRefusedOnTheNextUpdate) {
  int refusals = 0;
  SdkFacade::ProfileReceived() += base::ValuesOnly([&](const SdkReply&) {
    ++refusals;
    // Asks from inside the raising of a refusal. If this request joined the batch being raised,
    // the first update would never end; instead each update adds one, so 1 + 3 frames give 4.
    facade.RequestWithCallback();
  });
  facade.RequestWithCallback();
  EXPECT_EQ(refusals, 0);
  RunFrames(1);
  EXPECT_EQ(refusals, 1);
  RunFrames(3);
  EXPECT_EQ(refusals, 4);
}

TEST_F(FacadeTest, UploadMessagesGiveTheirIdsAndFailWithoutAnUploadId) {
  struct Case {
    std::string message;
    bool succeeded;
    std::string id;
    std::vector<std::string> ids;
  };
  const std::string bar(kFieldSeparator);
  // The text before the separator is the upload id, and the text after it is split at commas with
  // empty parts kept: "a,b,,c" gives four ids. A separator with nothing behind it gives one empty
  // id, no separator gives no ids, and a missing upload id fails the result and drops the list.
  const std::vector<Case> cases = {
      {"up1" + bar + "a,b,,c", true, "up1", {"a", "b", "", "c"}},
      {"up2" + bar, true, "up2", {""}},
      {bar + "a,b", false, "", {}},
      {"up3", true, "up3", {}},
  };
  std::vector<SdkUploadResult> results;
  SdkFacade::UploadCompleted() += base::ValuesOnly([&](const SdkUploadResult& r) { results.push_back(r); });
  for (const Case& c : cases) {
    results.clear();
    // Delivers the text by method name, the way a native answer would arrive.
    Send(facade, "OnUploadMessage", c.message);
    ASSERT_EQ(results.size(), 1u) << c.message;
    EXPECT_EQ(results[0].Succeeded, c.succeeded) << c.message;
    EXPECT_EQ(results[0].UploadId(), c.id) << c.message;
    EXPECT_EQ(results[0].UploadIds(), c.ids) << c.message;
    EXPECT_EQ(results[0].TextOrEmpty(), c.message);
  }
}

TEST_F(FacadeTest, RepliesSucceedOnlyWithTextAndNoErrorAndResultsReadTheirMembers) {
  // A reply succeeds when its text is not empty and its error is absent or empty; either condition
  // alone is not enough.
  EXPECT_TRUE(SdkReply("x", std::nullopt).Succeeded);
  EXPECT_TRUE(SdkReply("x", "").Succeeded);
  EXPECT_FALSE(SdkReply("x", "boom").Succeeded);
  EXPECT_FALSE(SdkReply("", std::nullopt).Succeeded);
  EXPECT_FALSE(SdkReply(std::nullopt, std::nullopt).Succeeded);

  struct Case {
    std::string text;
    bool succeeded;
    std::string id;
  };
  // An id may be a string or a number, and 12 is read as "12". An array at the root, a missing id,
  // an object as id and broken JSON all fail without throwing and leave the id empty.
  for (const Case& c : std::vector<Case>{{R"({"id":"p1"})", true, "p1"},
                                         {R"({"id":12})", true, "12"},
                                         {R"([{"id":"p1"}])", false, ""},
                                         {R"({"name":"p1"})", false, ""},
                                         {"not json", false, ""},
                                         {R"({"id":{"a":1}})", false, ""}}) {
    const SdkFormResult result(c.text, std::nullopt);
    EXPECT_EQ(result.Succeeded, c.succeeded) << c.text;
    EXPECT_EQ(result.Id, c.id) << c.text;
  }

  // List items become text: the number 2 turns into "2" and null into an empty id.
  const SdkUploadResult many(R"({"upload_id":"u","ids":["a",2,null]})", std::nullopt);
  EXPECT_TRUE(many.Succeeded);
  EXPECT_EQ(many.UploadIds(), (std::vector<std::string>{"a", "2", ""}));
  // A bare value counts as a list of one. The ids stay readable although the missing upload id
  // makes the result fail.
  const SdkUploadResult one(R"({"ids":42})", std::nullopt);
  EXPECT_FALSE(one.Succeeded);
  EXPECT_EQ(one.UploadIds(), (std::vector<std::string>{"42"}));
  // With an error present, the upload id in the text is not taken over.
  const SdkUploadResult refused(R"({"upload_id":"u"})", "denied");
  EXPECT_FALSE(refused.Succeeded);
  EXPECT_EQ(refused.UploadId(), "");
  EXPECT_FALSE(SdkUploadResult("[1]", std::nullopt).Succeeded);

  // The tri-state maps -1 to 2 and keeps 1, while a flag takes a negative number such as -3 as
  // true.
  EXPECT_EQ(SdkValueConvert::ToTriState(-1), 2);
  EXPECT_EQ(SdkValueConvert::ToTriState(1), 1);
  EXPECT_TRUE(SdkValueConvert::ToFlag(-3));
  SdkCountsReply counts("x", std::nullopt);
  // Counts() does not give access to the reply's own collection, so what is added to its result is
  // lost.
  counts.Counts().Add("lost", SdkNamedCount("lost", 2));
  EXPECT_EQ(counts.Counts().size(), 0u);
}

TEST_F(FacadeTest, PictureAddressesEscapeTheIdAndANestedAddressServesEverySize) {
  const std::string base(SdkPictureAddress::kDefaultBase);
  SdkRelationRecord relation;
  relation.FirstId = "../x?y";
  // Dots are escaped along with the slash and the question mark, so "../x?y" stays one path
  // segment and cannot change the address around it.
  EXPECT_EQ(relation.GetImageUrl(SdkImageSize::Large), base + "%2E%2E%2Fx%3Fy/picture?size=large");
  const SdkEntityRecord plain(R"({"id":"u 1"})");
  EXPECT_EQ(plain.GetImageUrl(SdkImageSize::Square), base + "u%201/picture?size=square");
  const SdkEntityRecord nested(R"({"id":"u1","picture":{"data":{"url":"https://a.test/p.png"}}})");
  // A nested address replaces the built one whatever size is asked for, so all four sizes give the
  // same text.
  for (int size = 0; size < 4; ++size)
    EXPECT_EQ(nested.GetImageUrl(static_cast<SdkImageSize>(size)), "https://a.test/p.png");
  // An entity record refuses a bad date, a null age limit and an array at the root by throwing, so
  // whoever builds one from native text must expect a FormatError.
  EXPECT_THROW(SdkEntityRecord(R"({"id":"u1","updated":"not a date"})"), base::FormatError);
  EXPECT_THROW(SdkEntityRecord(R"({"id":"u1","age_range":{"min":null}})"), base::FormatError);
  EXPECT_THROW(SdkEntityRecord("[1]"), base::FormatError);
  EXPECT_EQ(SdkEntityRecord(R"({"kind":"group"})").Kind(), 2);
}

TEST_F(FacadeTest, HelpersReadTheNativeAnswers) {
  std::vector<std::string> values;
  SdkValueRequestHelper::ValueResultReceived() += base::ValuesOnly([&](const SdkTextFlagResult& r) {
    values.push_back(r.Value + (r.Flag ? " set" : " clear") +
                     (r.Result ? " code " + std::to_string(r.Result->Code()) : ""));
  });
  const std::string bar(kFieldSeparator);
  // An answer is a value, the separator and a flag read without regard to case. "v" alone and the
  // flag "maybe" raise no event, so five answers give three results. Only the one with an empty
  // value carries a result code, here 0.
  for (const std::string& answer : std::vector<std::string>{"v" + bar + "TRUE", bar + "false", "v",
                                                            "v" + bar + "maybe", "w" + bar + "False"})
    Send(*SdkValueRequestHelper::Instance(), "OnValue", answer);
  EXPECT_EQ(values, (std::vector<std::string>{"v set", " clear code 0", "w clear"}));

  std::vector<SdkImageShareOutcome> outcomes;
  SdkImageShareHelper::ShareFinished() +=
      base::ValuesOnly([&](SdkImageShareOutcome o) { outcomes.push_back(o); });
  // Four answers and the default raise below make five attempts but four outcomes: one of them is
  // dropped without an event.
  for (const char* answer : {"0", "2", "3", "two"})
    Send(*SdkImageShareHelper::Instance(), "OnShareResult", std::string(answer));
  SdkImageShareHelper::RaiseDefaultOutcome();
  EXPECT_EQ(outcomes, (std::vector<SdkImageShareOutcome>{
                          SdkImageShareOutcome::Finished, SdkImageShareOutcome::Cancelled,
                          SdkImageShareOutcome::Finished, SdkImageShareOutcome::None}));
}

TEST_F(FacadeTest, AnUploadHelperThatNeverSeesALogInReportsAFailedPostAndGoes) {
  std::vector<SdkFormResult> posts;
  SdkFacade::PostCompleted() += base::ValuesOnly([&](const SdkFormResult& r) { posts.push_back(r); });
  facade.CreateUploadObject({"1", "2", "3"});
  // Being ready does not start the upload; the helper goes on waiting for a login result.
  Send(facade, "OnPlatformReady", base::Value());
  EXPECT_TRUE(facade.GetIsReady());
  EXPECT_TRUE(posts.empty());
  // This result does not leave the facade logged in, so the helper gives up and reports the
  // failure through the ordinary post event.
  facade.RaiseLogInResult(SdkLoginResult("x", std::nullopt, true));
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_FALSE(posts[0].Succeeded);
  EXPECT_EQ(posts[0].ErrorOrEmpty(), SdkUploadHelper::kNotLoggedInError);
  // The helper's object is removed by the end of this frame, so it can be looked up only
  // afterwards.
  RunFrames(1);
  EXPECT_FALSE(engine::GameObject::Find(std::string(SdkFacade::kUploadObjectName)));
  // A further login result must find no helper still subscribed, or a second failed post would be
  // counted.
  facade.RaiseLogInResult(SdkLoginResult("x", std::nullopt, true));
  EXPECT_EQ(posts.size(), 1u);
}

}  // namespace
}  // namespace mobile
