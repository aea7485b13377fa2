#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "mobile/facade/FacadeFixture.h"
#include "mobile/facade/SdkFacadeHelpers.h"
#include "mobile/facade/SdkRecords.h"
#include "support/ExpectedError.h"
#include "support/LoopbackSdkPlatform.h"
#include "support/LoopbackServer.h"
#include "support/Python.h"
#include "support/PythonHttpServer.h"
#include "support/TempFolder.h"

namespace mobile {
namespace {

base::Json PythonFacade(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {std::string(MOBILE_CHECKS) + "/facade.py"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::string printed;
  const int code = RunPython(command, &printed);
  EXPECT_EQ(code, 0) << printed;
  return code == 0 ? base::Json::Parse(printed) : base::Json();
}

/// The facade on a platform that talks HTTP to a server on this machine.
class LoopbackFacade : public FacadeTest {
 protected:
  LoopbackSdkPlatform& UseServer(const std::string& baseUrl) {
    auto owned = std::make_unique<LoopbackSdkPlatform>(baseUrl);
    LoopbackSdkPlatform& platform = *owned;
    facade.UsePlatform(std::move(owned));
    return platform;
  }

  /// Waits until the event has brought one more reply.
  SdkReply Await(base::Event<const SdkReply&>& event) {
    const size_t before = heard->replies.size();
    event += {heard.Get(), &HeardFacadeReplies::Hear};
    EXPECT_TRUE(RunUntilReally([&] { return heard->replies.size() > before; }, 20));
    event -= {heard.Get(), &HeardFacadeReplies::Hear};
    RunFrames(2);
    EXPECT_EQ(heard->replies.size(), before + 1);
    return heard->replies.size() > before ? heard->replies.back() : SdkReply("", "no reply");
  }
};

/// Answers written by Python's json module and served by Python's own web server.
class PythonServedFacade : public LoopbackFacade {
 protected:
  PythonServedFacade() {
    expected = PythonFacade({"site", site.Path().string()});
    EXPECT_TRUE(RunUntilReally([&] { return server.Started(); }, 10));
    platform = &UseServer(server.BaseUrl());
    platform->firstId = expected.At("first_id").AsText();
    platform->secondId = expected.At("second_id").AsText();
    SdkPictureAddress::SetBase(server.Url("pictures/"));
  }

  static std::vector<std::string> Pairs(const std::vector<base::Shared<SdkEntityRecord>>& records) {
    std::vector<std::string> list;
    for (const auto& record : records) list.push_back(record->Id() + " " + record->Name());
    return list;
  }
  static std::vector<std::string> Pairs(const base::Json& rows) {
    std::vector<std::string> list;
    for (const base::Json& row : rows.Items()) list.push_back(row.At(0).AsText() + " " + row.At(1).AsText());
    return list;
  }

  TempFolder site;
  PythonHttpServer server{site.Path()};
  base::Json expected;
  LoopbackSdkPlatform* platform = nullptr;
};

TEST_F(PythonServedFacade, StoresHoldExactlyWhatTheServerListed) {
  facade.RequestWithCallback();
  ASSERT_TRUE(Await(SdkFacade::ProfileReceived()).Succeeded);
  const base::Json& profile = expected.At("profile");
  ASSERT_TRUE(facade.CurrentProfile());
  EXPECT_EQ(facade.CurrentProfile()->Id(), profile.At(0).AsText());
  EXPECT_EQ(facade.CurrentProfile()->Name(), profile.At(1).AsText());
  EXPECT_EQ(facade.CurrentProfile()->InnerName(), profile.At(2).AsText());
  EXPECT_EQ(facade.CurrentProfile()->Pair(), profile.At(3).AsText());
  EXPECT_EQ(facade.CurrentProfile()->Kind(), 1);

  facade.RequestProfilesA(3);
  ASSERT_TRUE(Await(SdkFacade::ProfilesAReceived()).Succeeded);
  EXPECT_EQ(Pairs(facade.GetProfilesA()), Pairs(expected.At("list_a")));
  for (const base::Json& row : expected.At("list_a").Items())
    EXPECT_EQ(facade.FindProfileA(row.At(0).AsText())->Name(), row.At(1).AsText());
  facade.RequestProfilesB(2);
  ASSERT_TRUE(Await(SdkFacade::ProfilesBReceived()).Succeeded);
  EXPECT_EQ(Pairs(facade.GetProfilesB()), Pairs(expected.At("list_b")));

  facade.RequestRelations();
  ASSERT_TRUE(Await(SdkFacade::RelationsReceived()).Succeeded);
  std::vector<std::string> relations, wanted;
  for (const auto& record : facade.GetRelations())
    relations.push_back(record->FirstId + " " + record->FirstName + " " + std::to_string(record->Number));
  for (const base::Json& row : expected.At("relations").Items())
    wanted.push_back(row.At(0).AsText() + " " + row.At(1).AsText() + " " + std::to_string(row.At(2).AsInt()));
  EXPECT_EQ(relations, wanted);
  // Every item is filed under the same second id, so the last one stays there.
  EXPECT_EQ(facade.GetRelationStateBySecondId(platform->secondId),
            expected.At("relations").At(2).At(2).AsInt());

  facade.RequestDatedEntries();
  ASSERT_TRUE(Await(SdkFacade::DatedEntriesReceived()).Succeeded);
  std::vector<std::string> entries;
  wanted.clear();
  for (const SdkDatedEntry& entry : facade.GetDatedEntries(platform->firstId))
    entries.push_back(*entry.Id + " " + *entry.Label + " " + *entry.DateText);
  for (const base::Json& row : expected.At("entries").Items())
    wanted.push_back(row.At(0).AsText() + " " + row.At(1).AsText() + " " + row.At(2).AsText());
  EXPECT_EQ(entries, wanted);
  for (const base::Json& row : expected.At("entries").Items())
    EXPECT_TRUE(facade.HasDatedEntry(platform->firstId, row.At(0).AsText()));
  EXPECT_FALSE(engine::GameObject::Find(std::string(SdkRequestHelper::kObjectName)));

  facade.RequestFeed();
  ASSERT_TRUE(Await(SdkFacade::FeedReceived()).Succeeded);
  std::vector<std::string> feed;
  wanted.clear();
  for (const auto& entry : facade.FeedEntries())
    feed.push_back(*entry->Id + " " + *entry->OriginId + " " + *entry->OriginLabel + " " + entry->Text + " " +
                   std::to_string(static_cast<int>(entry->Kind)));
  for (size_t i = 0; i < expected.At("feed").Size(); ++i) {
    const base::Json& row = expected.At("feed").At(i);
    wanted.push_back(row.At(0).AsText() + " " + row.At(1).AsText() + " " + row.At(2).AsText() + " " +
                     row.At(3).AsText() + " " + std::to_string(expected.At("feed_kinds").At(i).AsInt()));
  }
  EXPECT_EQ(feed, wanted);
}

TEST_F(PythonServedFacade, AMalformedListKeepsTheOldStoreAndReportsAFailure) {
  facade.RequestProfilesA(3);
  ASSERT_TRUE(Await(SdkFacade::ProfilesAReceived()).Succeeded);
  // A number among the profiles, a repeated id, a list at the root, and no JSON at all.
  for (const int list : {4, 5, 6, 7}) {
    ExpectedError refused("SdkFacade.ParseProfileList");
    facade.RequestProfilesA(list);
    const SdkReply reply = Await(SdkFacade::ProfilesAReceived());
    EXPECT_FALSE(reply.Succeeded) << list;
    EXPECT_EQ(refused.Count(), 1) << list;
    EXPECT_EQ(Pairs(facade.GetProfilesA()), Pairs(expected.At("list_a"))) << list;
  }
}

TEST_F(PythonServedFacade, PicturesOfTheFourSizesComeFromTheirAddressesAndADestroyedOneIsReplaced) {
  facade.RequestWithCallback();
  ASSERT_TRUE(Await(SdkFacade::ProfileReceived()).Succeeded);
  SdkEntityRecord& profile = *facade.CurrentProfile();
  int loaded = 0;
  profile.ImageLoaded() += base::ValuesOnly([&] { ++loaded; });
  for (int size = 0; size < 4; ++size) profile.LoadImage(static_cast<SdkImageSize>(size));
  ASSERT_TRUE(RunUntilReally([&] { return loaded == 4; }, 20));
  const std::string log = server.Log();
  for (const char* name : {"small", "normal", "large", "square"})
    EXPECT_NE(log.find("GET /pictures/u-100/picture?size=" + std::string(name) + " "), std::string::npos)
        << log;
  EXPECT_EQ(server.Hits("pictures/u-100/picture"), 4);
  const base::Ref<engine::Texture2D> first = profile.GetImage(SdkImageSize::Small);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Pixels().At(0, 0), engine::Color32(10, 20, 30, 255));

  // A live picture stays, however often it is loaded again.
  profile.LoadImage(SdkImageSize::Small);
  ASSERT_TRUE(RunUntilReally([&] { return loaded == 6; }, 20));
  EXPECT_EQ(profile.GetImage(SdkImageSize::Small), first);

  engine::Destroy(first);
  RunFrames(1);
  EXPECT_FALSE(profile.GetImage(SdkImageSize::Small));
  profile.LoadImage(SdkImageSize::Small);
  ASSERT_TRUE(RunUntilReally([&] { return loaded == 7; }, 20));
  const base::Ref<engine::Texture2D> fresh = profile.GetImage(SdkImageSize::Small);
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, first);
  EXPECT_EQ(fresh->Pixels().At(1, 1), engine::Color32(10, 20, 30, 255));
}

TEST_F(LoopbackFacade, IdsAndFiltersTravelAsOneEscapedSegmentAndAnEmptyFeedIdSendsNothing) {
  LoopbackServer server;
  LoopbackSdkPlatform& platform = UseServer(server.Url());
  platform.firstId = "a/../b?c#d";
  facade.RequestRelations();
  EXPECT_FALSE(Await(SdkFacade::RelationsReceived()).Succeeded);
  facade.RequestDatedEntriesFiltered("..", "x/y?z=1#w");
  EXPECT_FALSE(Await(SdkFacade::DatedEntriesReceived()).Succeeded);
  const std::vector<LoopbackServer::Request> requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/service/a%2F%2E%2E%2Fb%3Fc%23d/relations");
  EXPECT_EQ(requests[1].path, "/service/%2E%2E/entries/x%2Fy%3Fz%3D1%23w");
  for (const auto& request : requests) EXPECT_EQ(request.query, "");

  std::vector<SdkReply> submitted;
  auto entry = base::MakeShared<SdkFeedEntry>();
  entry->OnSubmitted = base::ValuesOnly([&](const SdkReply& reply) { submitted.push_back(reply); });
  entry->Id = "";
  entry->Submit();
  ASSERT_EQ(submitted.size(), 1u);
  EXPECT_FALSE(submitted[0].Succeeded);
  EXPECT_EQ(entry->SubmitState, SdkFeedEntryState::Open);
  RunFrames(3);
  EXPECT_EQ(server.Requests().size(), 2u);

  server.Serve("/item%2F1", {.body = "done"});
  entry->Id = "item/1";
  entry->Submit();
  EXPECT_EQ(entry->SubmitState, SdkFeedEntryState::Submitted);
  ASSERT_TRUE(RunUntilReally([&] { return submitted.size() == 2; }, 20));
  EXPECT_TRUE(submitted[1].Succeeded);
  EXPECT_EQ(server.Requests().back().method, "DELETE");
}

TEST_F(LoopbackFacade, HttpErrorsRefusedConnectionsAndStallsAreFailuresCalledOnce) {
  LoopbackServer server;
  server.Serve("/me", {.status = 500, .body = R"({"id":"u1","name":"Error page"})"});
  server.Serve("/lists/a/1/profiles", {.body = R"({"friends":{"data":[{"id":"p"}]}})", .stalls = true});
  UseServer(server.Url());
  facade.RequestWithCallback();
  const SdkReply failed = Await(SdkFacade::ProfileReceived());
  EXPECT_FALSE(failed.Succeeded);
  EXPECT_FALSE(facade.CurrentProfile());
  facade.RequestProfilesA(1);
  EXPECT_FALSE(Await(SdkFacade::ProfilesAReceived()).Succeeded);
  EXPECT_TRUE(facade.GetProfilesA().empty());

  // Nothing listens on a port that a closed server had.
  std::string closed;
  {
    LoopbackServer gone;
    closed = gone.Url();
  }
  UseServer(closed);
  facade.RequestProfilesB(1);
  EXPECT_FALSE(Await(SdkFacade::ProfilesBReceived()).Succeeded);
  RunFrames(5);
  EXPECT_EQ(heard->replies.size(), 3u);
}

TEST_F(LoopbackFacade, AnImagePostIsAMultipartFormThatPythonReads) {
  LoopbackServer server;
  server.Serve("/me/photos", {.body = R"({"id": "p1"})"});
  UseServer(server.Url());
  engine::Bitmap bitmap(2, 2, engine::Color32(0, 0, 0, 255));
  bitmap.At(0, 0) = engine::Color32(255, 0, 0, 255);
  bitmap.At(1, 0) = engine::Color32(0, 255, 0, 255);
  bitmap.At(0, 1) = engine::Color32(0, 0, 255, 128);
  bitmap.At(1, 1) = engine::Color32(1, 2, 3, 4);
  engine::Texture2D& picture = engine::Texture2D::Create(bitmap);
  std::vector<SdkFormResult> posts;
  SdkFacade::PostCompleted() +=
      base::ValuesOnly([&](const SdkFormResult& result) { posts.push_back(result); });

  facade.PostImageForm("A view", picture);
  ASSERT_TRUE(RunUntilReally([&] { return !posts.empty(); }, 20));
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_TRUE(posts[0].Succeeded);
  EXPECT_EQ(posts[0].Id, "p1");

  const LoopbackServer::Request request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  TempFolder folder;
  const auto body = folder.Write("body", request.body);
  const auto png = folder.Write("picture.png", picture.Pixels().EncodePng());
  const base::Json read =
      PythonFacade({"multipart", body.string(), request.headers.at("content-type"), png.string()});
  EXPECT_EQ(read.At("fields").At("message").AsText(), "A view");
  EXPECT_EQ(read.At("fields").At("name").AsText(), "A view");
  EXPECT_EQ(read.At("fields").At("picture").At("file").AsText(), "picture.png");
  EXPECT_TRUE(read.At("same_png").AsBool());
  EXPECT_EQ(read.At("width").AsInt(), 2);
  // The top row first: rows of a bitmap count from the bottom.
  EXPECT_EQ(read.At("pixels").AsText(), "0000ff8001020304ff0000ff00ff00ff");
}

}  // namespace
}  // namespace mobile

namespace mobile {
namespace {

TEST_F(LoopbackFacade, BadAnswersAreRefusedWithOneErrorLineAndTheStoresKept) {
  LoopbackServer server;
  LoopbackSdkPlatform& platform = UseServer(server.Url());
  platform.firstId = "me";
  platform.secondId = "me";
  std::string relations = R"({"data":[{"from":{"id":"r1","name":"One"},"state":2}]})";
  std::string entries = R"({"data":[{"id":"e1","name":"First","date":"soon"}]})";
  std::string feed = R"({"data":[{"id":"f1","to":{"id":"me"},"origin":{"id":"o","name":"O"}}]})";
  server.Handle("/service/me/relations",
                [&](const LoopbackServer::Request&) { return LoopbackServer::Reply{.body = relations}; });
  server.Handle("/service/me/entries",
                [&](const LoopbackServer::Request&) { return LoopbackServer::Reply{.body = entries}; });
  server.Handle("/service/me/feed",
                [&](const LoopbackServer::Request&) { return LoopbackServer::Reply{.body = feed}; });
  facade.RequestRelations();
  ASSERT_TRUE(Await(SdkFacade::RelationsReceived()).Succeeded);
  facade.RequestDatedEntries();
  ASSERT_TRUE(Await(SdkFacade::DatedEntriesReceived()).Succeeded);
  facade.RequestFeed();
  ASSERT_TRUE(Await(SdkFacade::FeedReceived()).Succeeded);

  const std::vector<std::string> bad = {
      "not json",
      R"([1,2])",
      R"({"data":{"a":1}})",
      R"({"list":[]})",
      R"({"data":[{"from":{"id":"r2","name":"Two"},"state":"high","to":{"id":"me"},"origin":{"id":"o","name":"O"},)"
      R"("id":"x","name":"N","date":"not a date"}]})",
      R"({"data":[{"from":[1],"state":1,"to":{"id":"me"},"origin":"nobody","id":{"a":1},"name":"N"}]})",
  };
  for (const std::string& answer : bad) {
    relations = entries = feed = answer;
    {
      ExpectedError refused("SdkFacade.OnRelationsReply");
      facade.RequestRelations();
      EXPECT_FALSE(Await(SdkFacade::RelationsReceived()).Succeeded) << answer;
      EXPECT_EQ(refused.Count(), 1) << answer;
    }
    {
      ExpectedError refused("SdkFacade.OnSecondRelationsReply");
      facade.RequestSecondRelations();
      EXPECT_FALSE(Await(SdkFacade::SecondRelationsReceived()).Succeeded) << answer;
    }
    {
      ExpectedError refused("SdkFacade.OnFeedReply");
      facade.RequestFeed();
      EXPECT_FALSE(Await(SdkFacade::FeedReceived()).Succeeded) << answer;
    }
    if (answer.find("not a date") == std::string::npos) {
      // Dated entries keep their date as written, so only the other faults refuse them.
      ExpectedError refused("SdkFacade.OnDatedEntriesReply");
      facade.RequestDatedEntries();
      EXPECT_FALSE(Await(SdkFacade::DatedEntriesReceived()).Succeeded) << answer;
    }
    ASSERT_EQ(facade.GetRelations().size(), 1u) << answer;
    EXPECT_EQ(facade.GetRelations()[0]->Number, 2) << answer;
    EXPECT_TRUE(facade.HasDatedEntry("me", "e1")) << answer;
    ASSERT_EQ(facade.FeedEntries().size(), 1u) << answer;
    EXPECT_EQ(*facade.FeedEntries()[0]->Id, "f1") << answer;
  }
}

TEST_F(LoopbackFacade, AStateAnswerOfTrueSetsThePendingStateAndAnythingElseChangesNothing) {
  LoopbackServer server;
  LoopbackSdkPlatform& platform = UseServer(server.Url());
  platform.firstId = "one";
  platform.secondId = "two";
  std::string answer = "true";
  server.Handle("/service/one/state/7",
                [&](const LoopbackServer::Request&) { return LoopbackServer::Reply{.body = answer}; });
  server.Handle("/service/one/relations",
                [&](const LoopbackServer::Request&) { return LoopbackServer::Reply{.body = answer}; });
  facade.SetRelationState(7);
  EXPECT_TRUE(Await(SdkFacade::RelationStateSet()).Succeeded);
  EXPECT_EQ(facade.GetRequestState("one"), 7);
  EXPECT_EQ(facade.GetRelationStateBySecondId("two"), 7);
  EXPECT_EQ(server.Requests().back().method, "POST");

  answer = "True";
  facade.ResetRelation();
  EXPECT_TRUE(Await(SdkFacade::RelationReset()).Succeeded);
  EXPECT_EQ(facade.GetRequestState("one"), 7);
  EXPECT_EQ(server.Requests().back().method, "DELETE");
  answer = "true";
  facade.ResetRelation();
  EXPECT_TRUE(Await(SdkFacade::RelationReset()).Succeeded);
  EXPECT_EQ(facade.GetRequestState("one"), 0);
  EXPECT_EQ(facade.GetRelations().size(), 1u);
  EXPECT_EQ(facade.GetRelationBySecondId("three")->Number, 0);
  EXPECT_EQ(facade.GetRelations().size(), 1u);
}

}  // namespace
}  // namespace mobile
