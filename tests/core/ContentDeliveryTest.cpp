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
  void StartUp() {
    ServiceBootstrap::Instance();
    ASSERT_TRUE(RunUntil(ServiceBootstrap::IsFlagSet));
  }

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
  std::atomic<int> tries = 0;
  LoopbackServer server;
  server.Handle("/news/today", [&](const auto&) {
    return LoopbackServer::Reply{.status = ++tries == 1 ? 503 : 200, .body = "Hello"};
  });
  VersionManager::SetBaseUrl(server.Url());

  const auto entry = DownloadQueue::Instance()->Enqueue(ServedFile("today"), Record());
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
  const TaskCallback record = ValuesOnly(
      [this](const Shared<ContentTask>& task) { outcomes.push_back(task != ContentTask::Empty()); });

  ContentDescriptor file = ServedFile("absent");
  const auto request = ContentTaskManager::Instance()->Request(file, record, "First");
  RunFrames();
  file.priority = 0;
  EXPECT_EQ(ContentTaskManager::Instance()->Request(file, record, "Urgent"), request);
  ASSERT_TRUE(RunUntilReally([&] { return request->IsDone(); }));
  EXPECT_THAT(outcomes, ElementsAre(false, false));
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ContentDelivery, ResourcesLoadAndSoDoesABundleAskedForBeforeTheManifest) {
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
  ServiceBootstrap::Instance()->OnSetUpError(IoError(""));
  StartUp();
  EXPECT_FALSE(ServiceBootstrap::Instance()->Succeeded());
}

}  // namespace
}  // namespace game
