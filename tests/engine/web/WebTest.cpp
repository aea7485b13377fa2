/*
 * Sends web requests, bundle downloads and pings to a loopback server and checks what comes back.
 * The usual path is to start an operation, let Finish run the world until it reports done, and
 * then read its result, code, headers or content. The server belongs to the fixture, so a test
 * begins with a fresh one, and its list of received requests shows what was really sent. A page
 * has to be handed to Serve before the request that asks for it.
 */
#include "engine/assets/Archive.h"
#include "engine/assets/Caching.h"
#include "engine/render/Texture.h"
#include "engine/web/DownloadHandlerAssetBundle.h"
#include "engine/web/Ping.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using Result = WebRequest::Result;

class WebTest : public WorldTest {
 protected:
  // Returns the operation it was given, so a call can go straight on to the result. If the wait
  // gives up, the test is marked as failed but continues, and the caller then reads an unfinished
  // operation.
  template <class Operation>
  Shared<Operation> Finish(Shared<Operation> operation) {
    EXPECT_TRUE(RunUntilReally([&] { return operation->IsDone(); }));
    return operation;
  }

  LoopbackServer server;
};

// The url is taken by value because the coroutine outlives the call and needs its own copy. The
// reader is a reference and has to live until the routine has resumed.
Routine ReadInto(Behaviour& reader, std::string url) {
  const Shared<WWW> request = WWW::Fetch(url);
  co_await request;
  reader.SetName(request->Text());
}

TEST_F(WebTest, FilesAreReadInTheNextFrameWhetherEscapedOrNot) {
  // Going up twice from a.txt leaves the folder above "my 50% #1". The text starts with a UTF-8
  // byte order mark, which must not show up in the name later.
  const std::string folder =
      dataFolder.Write("my 50% #1/a.txt", "\xEF\xBB\xBFhello").parent_path().parent_path();
  for (const char* path : {"/my 50% #1/a.txt", "/my%2050%25%20%231/a.txt"}) {
    auto& reader = Spawn<Behaviour>("waiting");
    reader.StartCoroutine(ReadInto(reader, "file://" + folder + path));
    EXPECT_EQ(reader.Name(), "waiting");
    RunFrames();
    EXPECT_EQ(reader.Name(), "hello");
  }
}

TEST_F(WebTest, AFailureIsAnErrorText) {
  // The temporary server is gone at the end of this statement, which leaves a URL that nobody
  // answers.
  const std::string deadUrl = LoopbackServer().Url();
  // A redirect from the web to a local file has to be refused; the code stays the 302 of the
  // redirect itself.
  server.Serve("/sneaky", {.status = 302, .headers = {{"Location", "file:///etc/hostname"}}});
  const struct {
    std::string url;
    Result result;
    int code;
  } cases[] = {{server.Url("/missing"), Result::ProtocolError, 404},
               {server.Url("/sneaky"), Result::ConnectionError, 302},
               {"file:///no/such/file", Result::ConnectionError, 404},
               {"gopher://" + server.Host(), Result::ConnectionError, 0},
               {deadUrl, Result::ConnectionError, 0},
               {"", Result::ConnectionError, 0}};
  for (const auto& [url, result, code] : cases) {
    SCOPED_TRACE(url);
    const auto request = Finish(WWW::Fetch(url));
    EXPECT_EQ(request->GetResult(), result);
    EXPECT_EQ(request->ResponseCode(), code);
    EXPECT_NE(request->GetError(), "");
    // A failure also counts as complete, so code that waits for full progress does not hang.
    EXPECT_EQ(request->Progress(), 1);
    EXPECT_FALSE(request->GetTexture());
  }
}

TEST_F(WebTest, FollowsRedirectsUpToTheLimit) {
  // Reaching /c takes two redirects, from /a to /b and from /b to /c.
  server.Serve("/a", {.status = 302, .headers = {{"Location", "/b"}}});
  server.Serve("/b", {.status = 302, .headers = {{"Location", "/c"}}});
  server.Serve("/c", {.body = R"(<svg width="7" height="3"/>)", .headers = {{"X-Kind", "art"}}});
  const auto picture = Finish(WWW::Fetch(server.Url("/a")));
  EXPECT_EQ(picture->GetTexture()->Width(), 7);
  EXPECT_EQ(picture->GetResponseHeader("x-KIND"), "art");
  // Location came with the redirects, and the headers kept are those of the final answer.
  EXPECT_EQ(picture->GetResponseHeader("Location"), std::nullopt);

  const auto limited = WebRequest::Get(server.Url("/a"));
  // One redirect leads to /b; the second one, to /c, is over the limit.
  limited->SetRedirectLimit(1);
  EXPECT_EQ(Finish(limited->Send())->GetResult(), Result::ConnectionError);
}

TEST_F(WebTest, ARequestThatNobodyKeepsStillArrives) {
  // The returned request is dropped at once, so it has to stay alive without an owner until it is
  // sent.
  WWW::Fetch(server.Url("/report?device=Old Laptop"));
  ASSERT_TRUE(RunUntilReally([&] { return !server.Requests().empty(); }));
  EXPECT_EQ(server.Requests()[0].query, "device=Old%20Laptop");
}

TEST_F(WebTest, AStalledRequestShowsProgressAndCanBeAbortedOrTimeOut) {
  server.Serve("/slow", {.body = "12345678", .stalls = true});
  const auto aborted = WebRequest::Get(server.Url("/slow"));
  EXPECT_EQ(aborted->DownloadProgress(), -1);
  aborted->Send();
  // Half of the eight bytes arrive before the stall, hence 0.5.
  ASSERT_TRUE(RunUntilReally([&] { return aborted->DownloadProgress() == 0.5f; }));
  aborted->Abort();
  EXPECT_EQ(aborted->GetError(), "Request aborted");
  EXPECT_THROW(aborted->Send(), StateError);

  const auto patient = WebRequest::Get(server.Url("/slow"));
  patient->SetTimeout(1);
  EXPECT_EQ(Finish(patient->Send())->GetResult(), Result::ConnectionError);
}

TEST_F(WebTest, PostsFormsAndHeaders) {
  WWWForm form;
  form.AddField("hero", "Bram & Wren");
  const auto plain = WebRequest::Post(server.Url("/form"), form);
  plain->SetRequestHeader("X-Valley", "dusk");
  // A line break in a value could begin another header, so it is rejected, and "dusk" from the
  // call before stays in force.
  EXPECT_THROW(plain->SetRequestHeader("X-Valley", "a\r\nHost: b"), ArgumentError);
  Finish(plain->Send());
  // The data contains the text of the first boundary candidate, so the form has to move on to
  // form-boundary-1.
  form.AddBinaryData("map", "form-boundary-0");
  Finish(WebRequest::Post(server.Url("/form"), form)->Send());

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, "hero=Bram+%26+Wren");
  EXPECT_EQ(requests[0].headers.at("x-valley"), "dusk");
  EXPECT_EQ(requests[1].headers.at("content-type"), "multipart/form-data; boundary=form-boundary-1");
  EXPECT_EQ(requests[1].body,
            "--form-boundary-1\r\nContent-Disposition: form-data; name=\"hero\"\r\n\r\nBram & Wren\r\n"
            "--form-boundary-1\r\nContent-Disposition: form-data; name=\"map\"; filename=\"map.dat\"\r\n"
            "Content-Type: application/octet-stream\r\n\r\nform-boundary-0\r\n--form-boundary-1--\r\n");
}

TEST_F(WebTest, ABundleIsDownloadedOnceForEachVersionAndOnlyASoundOneIsCached) {
  Archive archive("notes");
  archive.Add("Letter", {.kind = "txt", .bytes = "Dear Oda"});
  const std::string url = server.Url("/notes");
  const auto download = [&](uint32_t version) {
    return Finish(WebRequestAssetBundle::GetAssetBundle(url, version)->Send());
  };

  server.Serve("/notes", {.body = "<html>Please sign in</html>"});
  // The transfer itself works, but a web page is no archive, so nothing may be cached for version
  // 1.
  EXPECT_EQ(download(1)->GetResult(), Result::DataProcessingError);
  EXPECT_FALSE(Caching::IsVersionCached(url, 1));

  server.Serve("/notes", {.body = archive.ToBytes()});
  download(1);
  EXPECT_TRUE(
      download(1)->downloadHandler.As<DownloadHandlerAssetBundle>()->GetAssetBundle()->Contains("Letter"));
  // One request fetched the web page and one the archive; the second download of version 1 came
  // from the cache.
  EXPECT_EQ(server.Requests().size(), 2u);

  // The cached bytes for version 2 are unusable, so the bundle has to be fetched again, as the
  // third request.
  Caching::Store(url, 2, "damaged");
  EXPECT_EQ(download(2)->GetResult(), Result::Success);
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(WebTest, APingIsAnsweredByAnyHostThatIsThere) {
  EXPECT_GE(Finish(Ping::Start(server.Host()))->Milliseconds(), 0);
  // The server on this port is gone, but its host still exists, and that is enough for a time of 0
  // or more.
  const std::string closedPort = LoopbackServer().Host();
  EXPECT_GE(Finish(Ping::Start(closedPort))->Milliseconds(), 0);
  EXPECT_EQ(Finish(Ping::Start("no host"))->Milliseconds(), -1);
}

}  // namespace
}  // namespace engine
