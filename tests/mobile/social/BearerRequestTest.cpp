#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/prefs/CredentialStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "mobile/services/social/SdkPrefsStringHolder.h"
#include "mobile/services/social/SocialApiRequest.h"
#include "mobile/services/social/SocialRecords.h"
#include "mobile/social/SocialFixture.h"
#include "support/LoopbackServer.h"
#include "support/PythonHttpServer.h"

namespace mobile {
namespace {

constexpr char kTokenPath[] = "/oauth2/token";
constexpr char kUsersPath[] = "/v1/users/lookup";

struct Counter : base::SharedObject {
  void Count() { ++count; }
  int count = 0;
};

/// The token fetch, on the desktop's credential files.
class TokenFetch : public SocialTest {
 protected:
  TokenFetch() {
    settings.scripted = false;
    Restart();
    Prepare();
    SocialWeb::SetBaseAddress(server.Url());
    SdkPrefsStringHolder::Instance()->ValueReceived += {fetched.Get(), &Counter::Count};
  }

  std::filesystem::path TokenFile() const {
    return dataFolder.Path() / engine::CredentialStore::kFolderName / SdkPrefsStringHolder::kTokenKey;
  }

  LoopbackServer server;
  base::Shared<Counter> fetched = base::MakeShared<Counter>();
  base::Shared<HeardReplies> heard = base::MakeShared<HeardReplies>();
};

TEST_F(TokenFetch, ARequestWithoutATokenFetchesOneKeepsItInAPrivateFileAndUsesIt) {
  server.Serve(kTokenPath, {.body = R"({"token_type":"bearer","access_token":"AAAA%2Fb"})"});
  server.Serve(kUsersPath, {.body = "[]"});
  SocialUsersRequest& request = SocialUsersRequest::Create();
  request.Completed += {heard.Get(), &HeardReplies::Hear};
  request.Send();
  ASSERT_TRUE(RunUntilReally([&] { return !heard->replies.empty(); }, 20));
  ASSERT_TRUE(heard->replies[0].ok) << heard->replies[0].text;
  EXPECT_EQ(fetched->count, 1);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  base::Json input;
  input.Set("authorization", requests[0].headers.at("authorization"));
  input.Set("body", requests[0].body);
  const base::Json checked = PythonCheck("token", input);
  EXPECT_EQ(checked.At("credentials").AsText(), std::string(kClientKey) + ":" + kClientSecret);
  EXPECT_EQ(checked.At("form").ToString(), R"({"grant_type":["client_credentials"]})");

  EXPECT_EQ(requests[1].headers.at("authorization"), "Bearer AAAA%2Fb");
  EXPECT_EQ(base::ReadFile(TokenFile()), "AAAA%2Fb");
  struct stat status{};
  ASSERT_EQ(stat(TokenFile().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  engine::PlayerPrefs::Save();
  const auto preferences = dataFolder.Path() / engine::PlayerPrefs::kFileName;
  if (base::FileExists(preferences)) {
    EXPECT_EQ(base::ReadFile(preferences).find("AAAA"), std::string::npos);
  }
}

TEST_F(TokenFetch, AFailedFetchStoresNothingAndDeletesAStaleToken) {
  server.Serve(kTokenPath, {.status = 500, .body = R"({"access_token":"from-an-error-page"})"});
  engine::CredentialStore::Set(SdkPrefsStringHolder::kTokenKey, "stale");
  SdkPrefsStringHolder::Instance()->StartFetch();
  ASSERT_TRUE(RunUntilReally([&] { return fetched->count > 0; }, 20));
  RunFrames(2);
  EXPECT_EQ(fetched->count, 1);
  EXPECT_FALSE(SdkPrefsStringHolder::Instance()->GetValue());
  EXPECT_FALSE(base::FileExists(TokenFile()));
}

TEST_F(TokenFetch, AReplyWithoutAUsableTokenLeavesNoneAndTheRequestFailsWithAMessage) {
  const char* replies[] = {
      "[]",
      "{}",
      R"({"access_token":5})",
      R"({"access_token":""})",
      R"({"access_token":"a\r\nX-Forged: 1"})",
      "not json",
  };
  for (const char* reply : replies) {
    server.Serve(kTokenPath, {.body = reply});
    heard->replies.clear();
    SocialUsersRequest& request = SocialUsersRequest::Create();
    request.Completed += {heard.Get(), &HeardReplies::Hear};
    request.Send();
    ASSERT_TRUE(RunUntilReally([&] { return !heard->replies.empty(); }, 20)) << reply;
    RunFrames(2);
    EXPECT_FALSE(heard->replies[0].ok) << reply;
    EXPECT_EQ(heard->replies[0].text, SocialApiRequest::kMissingTokenMessage) << reply;
    EXPECT_FALSE(base::FileExists(TokenFile())) << reply;
    EXPECT_FALSE(engine::GameObject::Find(std::string(SocialUsersRequest::kObjectName))) << reply;
  }
  for (const auto& request : server.Requests()) EXPECT_NE(request.path, kUsersPath);
}

TEST_F(TokenFetch, WithoutAClientKeyNothingIsPostedAndTheEndIsStillHeard) {
  SocialApiSettings::Instance().ClientKey.clear();
  SdkPrefsStringHolder::Instance()->StartFetch();
  EXPECT_EQ(fetched->count, 0);
  RunFrames(2);
  EXPECT_EQ(fetched->count, 1);
  EXPECT_FALSE(SdkPrefsStringHolder::Instance()->GetValue());
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(TokenFetch, AStoredTokenIsUsedWithoutAFetchAndAnEmptyOneCountsAsNone) {
  server.Serve(kUsersPath, {.body = "[]"});
  engine::CredentialStore::Set(SdkPrefsStringHolder::kTokenKey, "");
  EXPECT_FALSE(SdkPrefsStringHolder::Instance()->GetValue());
  engine::CredentialStore::Set(SdkPrefsStringHolder::kTokenKey, "kept");
  SocialUsersRequest& request = SocialUsersRequest::Create();
  request.Completed += {heard.Get(), &HeardReplies::Hear};
  request.Send();
  ASSERT_TRUE(RunUntilReally([&] { return !heard->replies.empty(); }, 20));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].headers.at("authorization"), "Bearer kept");
  EXPECT_EQ(fetched->count, 0);
}

TEST_F(TokenFetch, AStoredTokenThatWouldBreakAHeaderLineSendsNothing) {
  engine::CredentialStore::Set(SdkPrefsStringHolder::kTokenKey, "kept\r\nX-Forged: 1");
  SocialUsersRequest& request = SocialUsersRequest::Create();
  request.Completed += {heard.Get(), &HeardReplies::Hear};
  request.Send();
  RunFrames(3);
  ASSERT_EQ(heard->replies.size(), 1u);
  EXPECT_FALSE(heard->replies[0].ok);
  EXPECT_NE(heard->replies[0].text.find("not sent"), std::string::npos) << heard->replies[0].text;
  EXPECT_TRUE(server.Requests().empty());
}

/// Replies served as files by Python's own server.
class BearerReplies : public SocialTest {
 protected:
  BearerReplies() {
    engine::CredentialStore::Set(SdkPrefsStringHolder::kTokenKey, "token");
    base::WriteFile(site.Path() / "picture.png",
                    engine::Bitmap(3, 2, engine::Color32(0, 0, 255, 255)).EncodePng());
    EXPECT_TRUE(RunUntilReally([&] { return server.Started(); }, 10));
    SocialWeb::SetBaseAddress(server.BaseUrl());
  }

  std::string User(std::string id, std::string colour) const {
    return fmt::format(
        R"({{"id":{},"name":"Ann","handle":"ann","about":"Plays tactics","image_url":"{}","colour":"{}",)"
        R"("link_colour":"FF8000 and more","followers":5,"following":"7"}})",
        id, server.Url("picture.png"), colour);
  }

  std::string Entry(std::string key, std::string author) const {
    return fmt::format(
        R"({{"key":"{}","author":{},"created":"today","text":"hello","source":"web","reply_to":null,)"
        R"("reply_to_user":null,"language":"en","place":"home","link":"","about":7,"shares":"12","likes":3}})",
        key, author);
  }

  /// Sends the request and waits for its one reply.
  template <class Request>
  SocialReply Fetch() {
    auto heard = base::MakeShared<HeardReplies>();
    Request& request = Request::Create();
    request.Completed += {heard.Get(), &HeardReplies::Hear};
    request.Send();
    EXPECT_TRUE(RunUntilReally([&] { return !heard->replies.empty(); }, 20));
    RunFrames(2);
    EXPECT_EQ(heard->replies.size(), 1u);
    EXPECT_FALSE(engine::GameObject::Find(std::string(Request::kObjectName)));
    return heard->replies.empty() ? SocialReply(false, "no reply") : heard->replies[0];
  }

  TempFolder site;
  PythonHttpServer server{site.Path()};
};

TEST_F(BearerReplies, NumericIdsComeBackAsDecimalText) {
  site.Write("v1/followers/ids", R"({"ids":[12345678901234567,"77",null,0]})");
  const SocialReply reply = Fetch<SocialIdsRequestB>();
  ASSERT_TRUE(reply.ok) << reply.text;
  EXPECT_EQ(reply.ids, (std::vector<std::string>{"12345678901234567", "77", "", "0"}));
}

TEST_F(BearerReplies, UsersDecodeTheirColoursAndCountsAndAreCachedOnce) {
  site.Write("v1/users/lookup", "[" + User("42", "ff8000") + "," + User("43", "00FF00") + "]");
  const SocialReply reply = Fetch<SocialUsersRequest>();
  ASSERT_TRUE(reply.ok) << reply.text;
  ASSERT_EQ(reply.users.size(), 2u);
  const SocialUserRecord& ann = *reply.users[0];
  EXPECT_EQ(ann.id, "42");
  EXPECT_EQ(ann.text4, "ann");
  EXPECT_EQ(ann.text5, "");
  EXPECT_EQ(ann.countA, 5);
  EXPECT_EQ(ann.countB, 7);
  EXPECT_EQ(ann.colourA.r, 1.0f);
  EXPECT_EQ(ann.colourA.g, 128 / 255.0f);
  EXPECT_EQ(ann.colourA.b, 0.0f);
  EXPECT_EQ(ann.colourA.a, 1.0f);
  EXPECT_EQ(ann.colourB.g, ann.colourA.g);
  EXPECT_EQ(SocialRecordCache::GetUser("42"), reply.users[0]);

  const SocialReply again = Fetch<SocialUsersRequest>();
  ASSERT_TRUE(again.ok);
  EXPECT_NE(again.users[0], reply.users[0]);
  EXPECT_EQ(SocialRecordCache::GetUser("42"), reply.users[0]);
}

TEST_F(BearerReplies, AUsersPictureLoadsOnceAndThenFromTheRecord) {
  site.Write("v1/users/lookup", "[" + User("42", "ff8000") + "]");
  const base::Shared<SocialUserRecord> ann = Fetch<SocialUsersRequest>().users.at(0);
  struct Pictures : base::SharedObject {
    void Take(base::Ref<engine::Texture2D> texture) { seen.push_back(texture); }
    std::vector<base::Ref<engine::Texture2D>> seen;
  };
  const auto pictures = base::MakeShared<Pictures>();
  ann->ImageAReady += {pictures.Get(), &Pictures::Take};
  ann->LoadImageA();
  ASSERT_TRUE(RunUntilReally([&] { return !pictures->seen.empty(); }, 20));
  ASSERT_TRUE(pictures->seen[0]);
  EXPECT_EQ(pictures->seen[0]->Pixels().width, 3);
  ann->LoadImageA();
  RunFrames(3);
  ASSERT_EQ(pictures->seen.size(), 2u);
  EXPECT_EQ(pictures->seen[1], pictures->seen[0]);
  EXPECT_EQ(server.Hits("picture.png"), 1);

  ann->imageBUrl = "file://" + (site.Path() / "picture.png").string();
  ann->ImageBReady += {pictures.Get(), &Pictures::Take};
  ann->LoadImageB();
  RunFrames(2);
  ASSERT_EQ(pictures->seen.size(), 3u);
  EXPECT_FALSE(pictures->seen[2]);
}

TEST_F(BearerReplies, EntriesKeepOnlyTextValuesAndFileTheirAuthors) {
  site.Write("v1/entries/timeline", "[" + Entry("e1", User("50", "000000")) + "]");
  const SocialReply reply = Fetch<SocialEntriesRequest>();
  ASSERT_TRUE(reply.ok) << reply.text;
  ASSERT_EQ(reply.entries.size(), 1u);
  const SocialFeedEntry& entry = *reply.entries[0];
  EXPECT_EQ(entry.key, "e1");
  EXPECT_EQ(entry.authorId, "50");
  EXPECT_EQ(entry.text2, "hello");
  EXPECT_EQ(entry.text4, std::nullopt);
  EXPECT_EQ(entry.text9, std::nullopt);
  EXPECT_EQ(entry.countA, 12);
  EXPECT_EQ(entry.countB, 0);
  EXPECT_EQ(SocialRecordCache::GetEntry("e1"), reply.entries[0]);
  EXPECT_TRUE(SocialRecordCache::GetUser("50"));
}

TEST_F(BearerReplies, RepliesOfTheWrongShapeFailWithAMessageAndCacheNothing) {
  const std::string good = Entry("good", User("60", "123456"));
  const struct {
    const char* file;
    std::string body;
  } cases[] = {
      {"v1/entries/search", R"([])"},
      {"v1/entries/search", R"({"entries":{}})"},
      {"v1/entries/search", R"({"entries":[)" + good + R"(,{"key":"bad"}]})"},
      {"v1/entries/search", R"({"entries":[)" + good + R"(,{"key":"bad","author":3}]})"},
      {"v1/entries/search", R"({"entries":[)" + good + R"(,)" + Entry("short", User("61", "12")) + "]}"},
      {"v1/entries/search", R"({"entries":[)" + good + R"(,)" + Entry("hex", User("62", "12345g")) + "]}"},
  };
  for (const auto& [file, body] : cases) {
    site.Write(file, body);
    const SocialReply reply = Fetch<SocialWrappedEntriesRequest>();
    EXPECT_FALSE(reply.ok) << body;
    EXPECT_NE(reply.text.find("does not read"), std::string::npos) << reply.text;
    EXPECT_FALSE(SocialRecordCache::GetEntry("good")) << body;
    EXPECT_FALSE(SocialRecordCache::GetUser("60")) << body;
  }
  site.Write("v1/users/lookup",
             "[" + User("70", "ff8000") + R"(,{"id":71,"colour":"ff8000","link_colour":"x"}])");
  EXPECT_FALSE(Fetch<SocialUsersRequest>().ok);
  EXPECT_FALSE(SocialRecordCache::GetUser("70"));
}

TEST_F(BearerReplies, AnHttpErrorIsAFailureWithItsStatus) {
  const SocialReply reply = Fetch<SocialIdsRequestA>();
  EXPECT_FALSE(reply.ok);
  EXPECT_NE(reply.text.find("HTTP 404"), std::string::npos) << reply.text;
}

}  // namespace
}  // namespace mobile
