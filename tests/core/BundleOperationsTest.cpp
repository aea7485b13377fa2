/*
 * Steps the bundle operations by hand, without the manager's list around them, to pin down when
 * each leaves that list, when it is done and what it reports on failure. Update returns true for
 * as long as an operation wants to be updated again, and IsDone is a separate question whose
 * answer can differ. Files and web requests yield bundles themselves; asset and scene operations
 * wait for a bundle that the test asks the manager to load.
 */
#include "base/Files.h"
#include "content/ContentRegistry.h"
#include "content/bundles/BundleOperations.h"
#include "core/AssetPath.h"
#include "engine/application/Application.h"
#include "engine/assets/TextAsset.h"
#include "engine/web/DownloadHandlerAssetBundle.h"
#include "support/ContentTest.h"
#include "support/ExpectedError.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using testing::EndsWith;

/// The operations by themselves, on the shipped bundles. Those that wait for a bundle ask the manager for it.
class BundleOperations : public ContentTest {
 protected:
  static constexpr char kRegistryBundle[] = "contentregistry";

  // Only builds the path and does not look for the file, so a test can also use it to name a
  // bundle that does not exist.
  static std::string ShippedBundle(std::string_view name) {
    return (Application::StreamingAssetsPath() / AssetPath::BundleRootFolder /
            AssetPath::DesktopPlatformName / name)
        .string();
  }

  /// The manifest, which tells the manager what each bundle needs.
  void LoadManifest() {
    // The root has to be set before Initialize, which loads the manifest from it. A failed ASSERT
    // in this helper ends the helper only, not the test.
    AssetBundleManager::Current().SetBaseUrl(AssetBundleManager::GetStreamingBundleRoot());
    const auto manifest = AssetBundleManager::Current().Initialize();
    ASSERT_TRUE(RunUntil([&] { return manifest->IsDone(); }));
    ASSERT_TRUE(AssetBundleManager::Current().Manifest());
  }
};

TEST_F(BundleOperations, AFileIsOpenedInTheNextFrameOrItsBundleIsNamedAsMissing) {
  const std::string path = ShippedBundle(kRegistryBundle);
  FileBundleOperation opening(kRegistryBundle, path);
  EXPECT_EQ(opening.GetSourceUrl(), path);
  EXPECT_TRUE(opening.Update()) << "the file is read in the next frame";
  EXPECT_FALSE(opening.IsDone());
  RunFrames();
  EXPECT_FALSE(opening.Update());
  EXPECT_TRUE(opening.IsDone());
  ASSERT_TRUE(opening.Result());
  // The opened bundle starts with one reference, held for whoever asked for it.
  EXPECT_EQ(opening.Result()->referenceCount, 1);
  EXPECT_TRUE(opening.Result()->bundle->LoadAsset<ContentRegistry>(AssetPath::ContentRegistry));
  EXPECT_EQ(opening.GetError(), "");

  const ExpectedError unreadable("absent");
  FileBundleOperation missing("absent", ShippedBundle("absent"));
  // This frame passes before the first Update, so that one call already tries the file and
  // finishes, unlike the operation above, which was updated in the frame it was made.
  RunFrames();
  EXPECT_FALSE(missing.Update());
  EXPECT_TRUE(missing.IsDone());
  EXPECT_FALSE(missing.Result());
  EXPECT_THAT(missing.GetError(), EndsWith("absent"));
}

TEST_F(BundleOperations, AWebRequestMustExpectABundleAndAFailedOneKeepsItsOwnError) {
  LoopbackServer server;
  // A plain request has no handler that could produce a bundle, so the constructor rejects it
  // before anything is updated.
  EXPECT_THROW(WebBundleOperation("plain", WebRequest::Get(server.Url("/plain"))), ArgumentError);

  // The test keeps its own hold on the request, so that its error can be compared with the
  // operation's after the end.
  const Shared<WebRequest> absentRequest = WebRequestAssetBundle::GetAssetBundle(server.Url("/absent"));
  WebBundleOperation absent("absent", absentRequest);
  EXPECT_EQ(absent.GetSourceUrl(), server.Url("/absent"));
  ASSERT_TRUE(RunUntilReally([&] { return !absent.Update(); }));
  ASSERT_NE(absentRequest->GetError(), "");
  EXPECT_EQ(absent.GetError(), absentRequest->GetError()) << "a 404, in the request's own words";
  EXPECT_FALSE(absent.Result());

  // The bytes of the shipped file are served over the web, so the same registry must come out as
  // when the file is opened from disk.
  server.Serve("/registry", {.body = ReadFile(ShippedBundle(kRegistryBundle))});
  WebBundleOperation served(kRegistryBundle, WebRequestAssetBundle::GetAssetBundle(server.Url("/registry")));
  ASSERT_TRUE(RunUntilReally([&] { return !served.Update(); }));
  EXPECT_EQ(served.GetError(), "");
  ASSERT_TRUE(served.Result());
  EXPECT_TRUE(served.Result()->bundle->LoadAsset<ContentRegistry>(AssetPath::ContentRegistry));
}

TEST_F(BundleOperations, AnAssetWaitsForItsBundleThenLeavesTheListAsItsRequestStarts) {
  LoadManifest();
  // Making and updating this operation does not load the bundle. Without the LoadBundle call below
  // it would go on waiting.
  AssetLoadOperation asset(kRegistryBundle, AssetPath::ContentRegistry, TypeOf<ContentRegistry>());
  EXPECT_TRUE(asset.Update()) << "no bundle yet";
  EXPECT_FALSE(asset.IsDone());
  EXPECT_FALSE(asset.GetAsset());

  AssetBundleManager::Current().LoadBundle(kRegistryBundle);
  ASSERT_TRUE(RunUntil([] { return AssetBundleManager::Current().IsLoaded(kRegistryBundle); }));
  // False here does not mean finished, only that no more updates are needed. The asset itself
  // arrives later, which is why the test still waits for IsDone.
  EXPECT_FALSE(asset.Update()) << "its request has started";
  EXPECT_FALSE(asset.Update());
  ASSERT_TRUE(RunUntil([&] { return asset.IsDone(); }));
  EXPECT_TRUE(asset.GetAsset<ContentRegistry>());
  EXPECT_FALSE(asset.GetAsset<TextAsset>()) << "an asset of another class";
  EXPECT_EQ(asset.GetError(), "");
}

TEST_F(BundleOperations, WhatWaitsForAFailedBundleWaitsOnButIsDoneAndSaysWhyEachTimeItIsAsked) {
  LoadManifest();
  const ExpectedError failed("nowhere");
  AssetBundleManager::Current().LoadBundle("nowhere");
  RunFrames(3);
  // Opening the bundle may log more than one error, so later counts are compared with this number
  // and not with a fixed one.
  const int opening = failed.Count();
  ASSERT_GE(opening, 1);

  AssetLoadOperation asset("nowhere", "Anything", TypeOf<Object>());
  SceneLoadOperation scene("nowhere", "Anywhere", /*additive=*/true);
  // A failed bundle does not end Update with false, so a caller that waits for it to do so would
  // wait forever. IsDone is what ends the wait.
  EXPECT_TRUE(asset.Update());
  EXPECT_TRUE(scene.Update());
  EXPECT_TRUE(asset.Update()) << "it stays in the list";
  EXPECT_THAT(asset.GetError(), testing::HasSubstr("nowhere"));
  EXPECT_EQ(failed.Count(), opening) << "nothing is logged until it is asked";
  EXPECT_TRUE(asset.IsDone());
  EXPECT_TRUE(asset.IsDone());
  EXPECT_TRUE(scene.IsDone());
  // Two questions to the asset and one to the scene make 3. The calls to Update and GetError
  // before them added nothing.
  EXPECT_EQ(failed.Count(), opening + 3) << "once for each question";
  EXPECT_FALSE(asset.GetAsset());
}

TEST_F(BundleOperations, AHeldAssetIsDoneAtOnceAndGivesOnlyItsOwnClass) {
  LoadManifest();
  AssetBundleManager::Current().LoadBundle(kRegistryBundle);
  ASSERT_TRUE(RunUntil([] { return AssetBundleManager::Current().IsLoaded(kRegistryBundle); }));
  std::string error;
  const Ref<Object> registry = AssetBundleManager::Current()
                                   .GetLoadedBundle(kRegistryBundle, error)
                                   ->bundle->LoadAsset<ContentRegistry>(AssetPath::ContentRegistry);
  ASSERT_TRUE(registry);

  // There is nothing to wait for, as the object is handed over ready made. The operation lets code
  // that expects a load treat it like one.
  HeldAssetOperation held(registry);
  EXPECT_FALSE(held.Update());
  EXPECT_TRUE(held.IsDone());
  EXPECT_EQ(held.GetAsset(), registry);
  EXPECT_EQ(held.GetAsset<ContentRegistry>(), registry);
  EXPECT_FALSE(held.GetAsset<TextAsset>());
}

}  // namespace
}  // namespace game
