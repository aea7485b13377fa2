/*
 * Follows content from a local server or the shipped files to the callbacks that wait for it: the
 * download queue, the task manager on top of it, the start-up that loads the content lists, and
 * the version checks. Callbacks push one flag each into outcomes, so its size tells how many
 * callers were answered and its values how. Most of the tests need StartUp first; those about the
 * start-up itself prepare their trouble before calling it.
 */
#include <atomic>

#include "base/Files.h"
#include "content/ContentConfigManager.h"
#include "content/ContentTaskManager.h"
#include "content/ServiceBootstrap.h"
#include "content/VersionManager.h"
#include "content/downloads/DownloadQueue.h"
#include "core/AssetPath.h"
#include "engine/application/Application.h"
#include "support/ContentTest.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using testing::ElementsAre;

class ContentDelivery : public ContentTest {
 protected:
  // Asking for the instance sets the start-up going. The flag says that it has ended, not that it
  // went well, so tests of a failed start can wait on it too and then ask Succeeded.
  void StartUp() {
    ServiceBootstrap::Instance();
    ASSERT_TRUE(RunUntil(ServiceBootstrap::IsFlagSet));
  }

  // Both parts of the name show up in the address that is fetched: today is asked for as
  // /news/today below the base address.
  static ContentDescriptor ServedFile(const std::string& name) {
    return ContentDescriptor::ForLocalFile("news", name, TypeOf<Object>(), 2);
  }

  Callback<bool> Record() {
    return ValuesOnly([this](bool succeeded) { outcomes.push_back(succeeded); });
  }

  std::vector<bool> outcomes;
};

TEST_F(ContentDelivery, ADownloadIsSharedAndTriedAgainAfterAFailure) {
  StartUp();
  // Declared before the server, so that it is destroyed after it and the handler's reference stays
  // valid.
  std::atomic<int> tries = 0;
  LoopbackServer server;
  server.Handle("/news/today", [&](const auto&) {
    // The count is raised before it is compared: the first try sees 1 and gets a 503, the second
    // sees 2 and gets the body.
    return LoopbackServer::Reply{.status = ++tries == 1 ? 503 : 200, .body = "Hello"};
  });
  VersionManager::SetBaseUrl(server.Url());

  const auto entry = DownloadQueue::Instance()->Enqueue(ServedFile("today"), Record());
  // The same file gives the same entry, yet both callbacks are kept and called. Two tries in all,
  // not four, show that the work was shared.
  EXPECT_EQ(DownloadQueue::Instance()->Enqueue(ServedFile("today"), Record()), entry);
  ASSERT_TRUE(RunUntilReally([&] { return entry->done; }));
  EXPECT_THAT(outcomes, ElementsAre(true, true));
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(ReadFile(ServedFile("today").GetLocalPath()), "Hello");
  EXPECT_EQ(DownloadQueue::Instance()->ActiveCount(), 0);
}

TEST_F(ContentDelivery, AFailedDownloadEndsItsRequestAndAnUrgentOneJoinsIt) {
  StartUp();
  LoopbackServer server;
  VersionManager::SetBaseUrl(server.Url());
  const ExpectedError error("news/absent");
  // A failed request still calls back, with the shared empty task in place of a loaded one, so
  // false stands for failure here.
  const TaskCallback record = ValuesOnly(
      [this](const Shared<ContentTask>& task) { outcomes.push_back(task != ContentTask::Empty()); });

  ContentDescriptor file = ServedFile("absent");
  const auto request = ContentTaskManager::Instance()->Request(file, record, "First");
  // Lets the first request get under way, so that the urgent one has something to join and does
  // not start a load of its own.
  RunFrames();
  file.priority = 0;
  EXPECT_EQ(ContentTaskManager::Instance()->Request(file, record, "Urgent"), request);
  ASSERT_TRUE(RunUntilReally([&] { return request->IsDone(); }));
  EXPECT_THAT(outcomes, ElementsAre(false, false));
  // One try and one retry for both callers together. Separate downloads would have made 4.
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ContentDelivery, ResourcesLoadAndSoDoesABundleAskedForBeforeTheManifest) {
  // StartUp is left out on purpose, as it would wait until the manifest is there. Both loads are
  // asked for while the start-up is still running, and the bundle has to wait for it.
  ServiceBootstrap::Instance();
  const TaskCallback record =
      ValuesOnly([this](const Shared<ContentTask>& task) { outcomes.push_back(bool(task->Asset())); });
  ContentConfigManager& content = *ContentConfigManager::Instance();
  content.LoadDescriptor(ContentDescriptor::ForBundle(ToLower(AssetPath::ContentRegistryBundle),
                                                      AssetPath::ContentRegistry, TypeOf<Object>(), 2),
                         record);
  content.LoadContent(AssetPath::RootPrefab, record);
  ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 2; }));
  EXPECT_THAT(outcomes, ElementsAre(true, true));
}

TEST_F(ContentDelivery, ADamagedContentListIsNamedAndTheStartUpEnds) {
  // The list must be damaged before StartUp, which is what reads it.
  WriteFile(Application::StreamingAssetsPath() / AssetPath::BundleRootFolder /
                AssetPath::DesktopPlatformName / AssetPath::ContentListFile,
            "{ torn");
  const ExpectedError anyError("");
  const ExpectedError named(AssetPath::ContentListFile);
  StartUp();
  EXPECT_FALSE(ServiceBootstrap::Instance()->Succeeded());
}

TEST_F(ContentDelivery, AnErrorWithoutAMessageStillFailsTheStartUp) {
  const ExpectedError anyError("");
  // The error is reported before the start-up has run a frame, and finishing the rest must not
  // turn the result back into a success.
  ServiceBootstrap::Instance()->OnSetUpError(IoError(""));
  StartUp();
  EXPECT_FALSE(ServiceBootstrap::Instance()->Succeeded());
}

TEST_F(ContentDelivery, ALocalCopyKeepsTheContentVersionItWasWrittenUnder) {
  const ContentDescriptor copy = ServedFile("copy");
  const ContentDescriptor resource = ContentDescriptor::ForResource("Notes/copy", TypeOf<Object>(), 2);
  EXPECT_EQ(VersionManager::ReadLocalVersion(copy), "0.0.0.0") << "none written yet";

  // A copy is marked with the version that is current when it is written, so the version has to be
  // set first each time.
  VersionManager::SetCurrentVersion(Version::Parse("1.2.3.4"));
  VersionManager::WriteLocalCopy("first", copy);
  VersionManager::SetCurrentVersion(Version::Parse("1.3.0.0"));
  VersionManager::WriteLocalCopy("second", copy);
  EXPECT_EQ(ReadFile(copy.GetLocalPath()), "second");
  EXPECT_EQ(VersionManager::ReadLocalVersion(copy), "1.3.0.0");
  EXPECT_EQ(VersionManager::ReadLocalVersion(resource), "0.0.0.0") << "only local files have copies";
  EXPECT_FALSE(VersionManager::IsLocalCopyOutdated(copy));
  VersionManager::SetCurrentVersion(Version::Parse("1.10.0.0"));
  EXPECT_TRUE(VersionManager::IsLocalCopyOutdated(copy)) << "10 is above 3, whatever the texts say";

  // Removes the file and its version mark together, so the version reads as if nothing had ever
  // been written.
  VersionManager::DeleteLocalCopy(copy);
  EXPECT_FALSE(FileExists(copy.GetLocalPath()));
  EXPECT_EQ(VersionManager::ReadLocalVersion(copy), "0.0.0.0");
}

/// What a manifest's download would leave.
class LoadedManifest final : public ContentTask {
 public:
  // The asset is in place from the start, so both ways of loading below have nothing to do. That
  // lets a test hand TakeManifest a finished task without a download.
  explicit LoadedManifest(Ref<Object> manifest) { asset = std::move(manifest); }
  Routine LoadRoutine(Shared<LoadRequest> /*request*/) override { co_return; }
  void LoadNow(const ContentDescriptor& /*descriptor*/) override {}
};

TEST_F(ContentDelivery, TheManifestCheckFetchesWhatIsMissingOrOldAndTellsWhetherAllAreThere) {
  StartUp();
  VersionManager& versions = VersionManager::Instance();
  // Without entries there is no list of requests at all and the callback gets false. At the end of
  // this test, where everything is up to date, the list exists but is empty and the callback gets
  // true.
  EXPECT_FALSE(versions.UpdateAll(Record()));
  EXPECT_THAT(outcomes, ElementsAre(false)) << "no entries";

  outcomes.clear();
  versions.SetEntries({{"alpha", 2}, {"beta", 1}});
  {
    // Nothing here downloads manifests, so both fetches fail.
    const ExpectedError noManifests("");
    // One callback covers the whole round: two requests are made, but only one flag is recorded,
    // and it is false because not all the manifests arrived.
    const auto requests = versions.UpdateAll(Record());
    ASSERT_TRUE(requests);
    EXPECT_EQ(requests->size(), 2u);
    ASSERT_TRUE(RunUntilReally([&] { return !outcomes.empty(); }));
  }
  EXPECT_THAT(outcomes, ElementsAre(false));

  std::vector<std::string> changed;
  versions.manifestChanged.Add(ValuesOnly(
      [&](const std::string& key, const Shared<VersionManifest>& old, const Shared<VersionManifest>& now) {
        changed.push_back(fmt::format("{} {} {}", key, old ? "old" : "none", now ? "new" : "none"));
      }));
  for (const VersionEntry& entry : {VersionEntry{"alpha", 2}, VersionEntry{"beta", 1}}) {
    auto& asset = ScriptableObject::CreateInstance<VersionManifestAsset>();
    asset.manifest = MakeShared<VersionManifest>();
    LoadedManifest task(asset);
    // Taking a manifest stores it, raises manifestChanged with nothing as the old one, and gives
    // back the load that the task carried.
    EXPECT_TRUE(versions.TakeManifest(entry, task));
    EXPECT_EQ(task.LoadCount(), 0) << "its load is given back";
  }
  EXPECT_THAT(changed, ElementsAre("alpha none new", "beta none new"));
  // The entry is found by its name. The 0 passed in has no say, and the answer is the 2 stored
  // when alpha was taken.
  EXPECT_EQ(VersionManager::GetEntryMark({"alpha", 0}), 2);

  outcomes.clear();
  // The stored marks, 2 for alpha and 1 for beta, now equal those of the entries, so nothing has
  // to be fetched.
  const auto none = versions.UpdateAll(Record());
  EXPECT_THAT(outcomes, ElementsAre(true)) << "told before it returns";
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

}  // namespace
}  // namespace game
