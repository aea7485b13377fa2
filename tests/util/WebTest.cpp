/*
 * Runs the web helpers against a local server, with real transfers but scripted reachability.
 * Requests report through callbacks that append to a shared outcome string, while file loaders
 * raise an event; in both cases frames are run until the end arrives or a time limit passes.
 * Further tests cover the file cache, from freshness to awkward names, and the image loader, whose
 * pictures come from an outside Python script.
 */
#include <chrono>

#include "base/Files.h"
#include "engine/application/Application.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/web/MediaDownloadHandlers.h"
#include "net/OutsideTool.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "util/ModelCheck.h"
#include "util/UtilTest.h"
#include "util/web/HttpRequest.h"
#include "util/web/WebFileLoader.h"
#include "util/web/WebImageLoader.h"

namespace util {
namespace {

class WebTest : public UtilTest {
 protected:
  WebTest() {
    // Scripted, so that the machine's own network state does not decide the results.
    Application::SetScriptedReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    server.Serve("/news", {.body = "Hello", .headers = {{"Date", "Sat, 09 Mar 2024 15:04:05 GMT"}}});
    server.Serve("/slow", {.body = "Hello", .stalls = true});
  }

  /// The network takes real time, however many frames pass.
  void Await(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition() && std::chrono::steady_clock::now() < deadline) RunFrames();
    // A failed ASSERT leaves Await alone; the calling test carries on after it.
    ASSERT_TRUE(condition());
  }

  Shared<HttpRequest> Request(const std::string& path, const HttpRequest::Pairs& query = {}) {
    const auto request = MakeShared<HttpRequest>(RequestHost::Instance(), server.Url(path), query);
    // The callbacks append instead of assigning, so a request that reported twice would yield
    // "successsuccess" and fail the comparison.
    request->onSuccess = {owner, [this] { outcome += "success"; }};
    request->onError = {owner, [this] { outcome += "error"; }};
    request->onAbort = {owner, [this] { outcome += "abort"; }};
    return request;
  }

  std::string Finish(const Shared<HttpRequest>& request) {
    request->Send();
    Await([&] { return request->IsDone(); });
    // Emptied as it is read, so the next request starts with a blank outcome.
    return std::exchange(outcome, {});
  }

  WebFileLoader& Load(const std::string& url) {
    WebFileLoader& loader = WebFileLoader::Create(url, true);
    bool completed = false;
    loader.Completed += {owner, [&] { completed = true; }};
    Await([&] { return completed; });
    return loader;
  }

  LoopbackServer server;
  std::string outcome;
};

TEST_F(WebTest, APostCarriesItsEscapedQueryFieldsAndHeaders) {
  // Left unescaped, "&", "=" and "#" would split the pair or end the query.
  const auto request = Request("/news", {{"a&b", "c=d#e"}});
  // A request that has not been sent yet counts as failed.
  EXPECT_TRUE(WebRequestUtil::HasFailed(*request));
  request->method = HttpMethod::Post;
  request->AddFields({{"x", "1"}, {"y", "2"}});
  request->AddHeader("Token", "t");
  // A repeated header is refused, and the first value is the one that reaches the server.
  EXPECT_THROW(request->AddHeader("Token", "u"), ArgumentError);
  EXPECT_EQ(Finish(request), "success");
  EXPECT_FALSE(WebRequestUtil::HasFailed(*request));

  const auto received = server.Requests().at(0);
  EXPECT_EQ(received.method, "POST");
  // A number of one to six digits is added after the given pairs, so just its form is checked.
  EXPECT_THAT(received.query, testing::MatchesRegex("a%26b=c%3Dd%23e&[0-9]{1,6}"));
  EXPECT_EQ(received.body, "x=1&y=2");
  EXPECT_EQ(received.headers.at("token"), "t");
  // BuildUrl adds no such number, and it writes a space as %20, not as a plus sign.
  EXPECT_EQ(HttpRequest::BuildUrl(std::vector<std::string>{"a", "b"}, "json", {{"k", "v w"}}),
            "a/b.json?k=v%20w");
}

TEST_F(WebTest, EachEndHasItsCallback) {
  server.Serve("/empty", {.status = 204});
  const auto empty = Request("/empty");
  EXPECT_EQ(Finish(empty), "success");
  // A 204 answer has no body: it ends in onSuccess, yet HasFailed is true. The two must not be
  // treated as one test.
  EXPECT_TRUE(WebRequestUtil::HasFailed(*empty));
  EXPECT_EQ(Finish(Request("/missing")), "error");

  const auto aborted = Request("/news");
  aborted->Send();
  // Aborted before a frame has run, and still reported through onAbort alone.
  aborted->Abort();
  Await([&] { return aborted->IsDone(); });
  EXPECT_EQ(std::exchange(outcome, {}), "abort");
  // An aborted request can be sent again and then ends normally.
  EXPECT_EQ(Finish(aborted), "success");

  const auto slow = Request("/slow");
  slow->timeout = 1;
  // Running out of time is reported as an error, not as an abort.
  EXPECT_EQ(Finish(slow), "error");
}

TEST_F(WebTest, APictureIsDecodedAndAnAddressChecked) {
  server.Serve("/picture", {.body = Bitmap(3, 2).EncodePng()});
  for (const std::string path : {"/picture", "/news"}) {
    const auto request = Request(path);
    // With this method the body must decode as well: "/news" is delivered but is no picture, so it
    // ends in onError without a texture.
    request->method = HttpMethod::Texture;
    EXPECT_EQ(Finish(request), path == "/picture" ? "success" : "error");
    EXPECT_EQ(bool(request->Request()->downloadHandler.As<DownloadHandlerTexture>()->GetTexture()),
              path == "/picture");
  }
  for (const std::string path : {"/news", "/missing"}) {
    // Empty until the callback runs, which keeps "no answer yet" apart from the answer false.
    std::optional<bool> answers;
    RequestHost::Instance()->StartCoroutine(
        HttpRequest::CheckUrl(server.Url(path), {owner, [&](bool ok) { answers = ok; }}));
    Await([&] { return answers.has_value(); });
    EXPECT_EQ(*answers, path == "/news");
  }
}

TEST_F(WebTest, AFileComesFromTheCacheWhileItIsFresh) {
  // The 300 question marks make the address longer than common file systems allow for one file
  // name, and Windows forbids that character in names, so the address cannot serve as file name
  // unchanged.
  const std::string url = server.Url("/news?" + std::string(300, '?'));
  // Held through a Ref because the loader goes away by itself: a little over a second later the
  // Ref is empty.
  const Ref<WebFileLoader> first = Load(url);
  EXPECT_FALSE(first->FromCache());
  EXPECT_EQ(first->ResponseDate(), DateTime(2024, 3, 9, 15, 4, 5));
  RunSeconds(1.1f);
  EXPECT_FALSE(first);

  // From here on the content can come from the cache alone.
  Application::SetScriptedReachability(NetworkReachability::NotReachable);
  // Makes the cached file look older by moving its write time back, as freshness is judged by that
  // time. The limit lies between 299 and 301 hours.
  const auto age = [&](int hours) {
    last_write_time(WebFileCache::GetCachePath(url),
                    std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours));
  };
  age(299);
  EXPECT_EQ(Load(url).Www()->Text(), "Hello");
  age(301);
  // An expired file is not used even without a network, and it is deleted on the way.
  EXPECT_EQ(Load(url).Status(), LoadStatus::Offline);
  EXPECT_FALSE(FileExists(WebFileCache::GetCachePath(url)));
  // The first load is the one that reached the server.
  EXPECT_EQ(Count(server.Requests()), 1);
}

TEST_F(WebTest, TheCacheWorksInAFolderWithAnAwkwardName) {
  // If the path were treated as an address, "#" would cut it short and "%41" would turn into "A".
  // The restart lets the engine take up the new folder.
  settings.dataFolder /= "my games #1 100%41";
  Restart();
  // Names under .invalid are reserved and do not resolve, so the text read below must come from
  // the cache.
  const std::string url = "http://example.invalid/a?b?c?d>e>f>";
  EXPECT_TRUE(WebFileCache::Write(url, "Kept"));
  EXPECT_EQ(Load(url).Www()->Text(), "Kept");
  EXPECT_TRUE(WebFileCache::Delete(url));
  // Nothing is left to delete, which is reported as false.
  EXPECT_FALSE(WebFileCache::Delete(url));
}

TEST_F(WebTest, AFailedOrAbandonedFileIsNotCached) {
  {
    // Limited to this block, so the 404 is expected for this load alone.
    const ExpectedError notFound("404");
    const WebFileLoader& missing = Load(server.Url("/missing"));
    EXPECT_EQ(missing.Status(), LoadStatus::Failed);
    EXPECT_FALSE(missing.IsCacheValid());
  }
  WebFileLoader& loader = WebFileLoader::Create(server.Url("/slow"), false);
  int completions = 0;
  loader.Completed += {owner, [&] { ++completions; }};
  RunFrames(2);
  // Disposing while the server stalls still completes the loader, as failed. The second call must
  // not raise Completed again.
  loader.Dispose();
  loader.Dispose();
  RunFrames(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(loader.Status(), LoadStatus::Failed);
  EXPECT_FALSE(loader.IsCacheValid());
}

// Python writes the picture and reads its size back from the IHDR chunk, so neither side is ours.
TEST_F(WebTest, AWebImageShowsOnlyWhatLoadedAndDecoded) {
  const TempFolder folder;
  const auto file = folder.Path() / "lamp.png";
  const std::vector<std::string> size = Split(
      Trim(RunOutsideTool("python3 " + (UtilTestFiles() / "web_image.py").string() + " " + file.string())),
      ' ');
  ASSERT_EQ(size.size(), 2u);
  const std::string png = base::ReadFile(file);
  server.Serve("/lamp.png", {.body = png});
  // Half of the file downloads without trouble but cannot be decoded, which separates a failed
  // decode from a failed transfer.
  server.Serve("/cut.png", {.body = png.substr(0, png.size() / 2)});

  RawImage& image = Spawn<RawImage>();
  WebImageLoader& web = image.GetGameObject().AddComponent<WebImageLoader>();
  web.targetImage = &image;
  web.imageUrl = server.Url("/lamp.png");
  Coroutine routine = web.StartCoroutine(web.LoadRoutine());
  Await([&] { return !routine.IsRunning(); });
  const Ref<Texture> shown = image.GetTexture();
  ASSERT_TRUE(shown);
  EXPECT_EQ(std::to_string(shown->Width()), size[0]);
  EXPECT_EQ(std::to_string(shown->Height()), size[1]);

  for (const std::string path : {"/missing", "/cut.png"}) {
    std::optional<ExpectedError> refused;
    // The cut picture arrives with a normal status, so an error line is expected for the missing
    // one alone.
    if (path == "/missing") refused.emplace("404");
    web.imageUrl = server.Url(path);
    // Cleared in each pass, so that the count of 1 below belongs to one path.
    warnings.clear();
    routine = web.StartCoroutine(web.LoadRoutine());
    Await([&] { return !routine.IsRunning(); });
    // A failed load leaves the earlier picture in place.
    EXPECT_TRUE(image.GetTexture() == shown) << path;
    EXPECT_EQ(warnings.size(), 1u) << path;
  }
}

}  // namespace
}  // namespace util
