/*
 * Exercises how named assets are loaded and released, both directly on the loader and by way of
 * images, content holders, preload batches and prefabs. A test issues requests, runs frames until
 * no load is in flight, then compares the words its callbacks left in served, where the order of
 * words is the order of service. Release tests count game seconds instead, because an asset
 * outlives its last owner by one second.
 */
#include "core/assets/AssetLoader.h"

#include "content/ContentTask.h"
#include "core/assets/AssetPreloadBatch.h"
#include "core/assets/ContentHolder.h"
#include "core/ui/UiUtil.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class Assets : public GameTest, public Tracked {
 protected:
  static AssetLoader& Loader() { return *GameRoot::Instance().GetAssetLoader(); }

  AssetRequest::Completion Note(std::string word) {
    return {this, [this, word] { served.push_back(word); }};
  }

  void FinishLoads() {
    ASSERT_TRUE(RunUntil([] { return GameRoot::Instance().GetLoadsInFlight() == 0; }));
  }

  void Cache(const std::string& name) {
    Loader().Load(name, AssetRequest::Completion());
    FinishLoads();
  }

  std::vector<std::string> served;
};

TEST_F(Assets, ManyRequestsShareOneLoadAndAreServedInOrder) {
  GameRoot::Instance().AddActionHandler({this, [this] { served.push_back("all done"); }});
  std::vector<Shared<AssetRequest>> requests;
  for (const char* word : {"a", "b", "c"}) {
    requests.push_back(MakeShared<AssetRequest>(Note(word)));
    Loader().Load("BramPortrait", requests.back());
  }
  EXPECT_THAT(served, ElementsAre());
  FinishLoads();
  EXPECT_THAT(served, ElementsAre("a", "b", "c", "all done"));
  EXPECT_TRUE(requests[0]->GetAsset<Sprite>());
  EXPECT_EQ(requests[0]->GetTask(), requests[2]->GetTask());

  served.clear();
  // No frames run between this call and the check, so a cached asset must be served before Load
  // returns.
  Loader().Load("BramPortrait", Note("cached"));
  EXPECT_THAT(served, ElementsAre("cached", "all done"));
}

TEST_F(Assets, AnAssetIsReleasedASecondAfterItsLastOwner) {
  auto& first = Spawn<Image>();
  auto& second = Spawn<Image>();
  UiUtil::LoadSpriteInto(first, "BramPortrait");
  UiUtil::LoadSpriteInto(second, "BramPortrait");
  FinishLoads();
  DestroyImmediate(first.GetGameObject());
  RunSeconds(2);
  // Two seconds after first died the entry is still there, since second owns the sprite. Holding
  // the task keeps its count readable after the loader lets go.
  const Shared<ContentTask> task = Loader().TryGetEntry("BramPortrait");
  ASSERT_TRUE(task);
  const int loadCount = task->LoadCount();

  DestroyImmediate(second.GetGameObject());
  // A new owner must stop the countdown. Third arrives 0.9 s after second died, and 0.5 s more
  // makes 1.4 s, past the limit, yet the asset stays. Once third dies, it is still cached after
  // 0.9 s and gone after 1.1 s.
  RunSeconds(0.9f);
  auto& third = Spawn<Image>();
  UiUtil::LoadSpriteInto(third, "BramPortrait");
  RunSeconds(0.5f);
  DestroyImmediate(third.GetGameObject());
  RunSeconds(0.9f);
  EXPECT_TRUE(Loader().IsCached("BramPortrait"));
  RunSeconds(0.2f);
  EXPECT_FALSE(Loader().IsCached("BramPortrait"));
  EXPECT_EQ(task->LoadCount(), loadCount - 1);
}

TEST_F(Assets, NeitherAnUnknownNameNorAFailingCallbackHoldsUpTheOthers) {
  const ExpectedError unknown("NoSuchThing");
  Loader().Load("NoSuchThing", Note("unknown"));
  EXPECT_FALSE(Loader().IsCached("NoSuchThing"));

  const ExpectedError failure("Clumsy");
  // This callback waits ahead of the next one on the same load, so its exception has to be
  // contained for the next to be served.
  Loader().Load("BramPortrait", [] { throw StateError("Clumsy"); });
  Loader().Load("BramPortrait", Note("next"));
  FinishLoads();
  EXPECT_THAT(served, ElementsAre("unknown", "next"));
}

TEST_F(Assets, AStaleRequestIsNeverTakenForALaterOne) {
  // Cached beforehand so that the middle request below is served at once, while the first is still
  // loading.
  Cache("WrenPortrait");
  GameObject& target = GameObject::Create();
  const auto load = [&](const char* name, const char* word) {
    Loader().Load(name, MakeShared<AssetRequest>(Note(word), target, nullptr, /*supersede=*/true));
  };
  // The first and third requests share a name and a target, so the name alone cannot tell them
  // apart when the load ends.
  load("BramFigure", "stale");
  load("WrenPortrait", "cached");
  load("BramFigure", "newest");
  FinishLoads();
  EXPECT_THAT(served, ElementsAre("cached", "newest"));
}

TEST_F(Assets, AskingAgainForTheShownSpriteCancelsTheOneInBetween) {
  auto& image = Spawn<Image>();
  UiUtil::LoadSpriteInto(image, "BramPortrait", nullptr, 0.5f);
  EXPECT_EQ(image.GetColor().a, 0.01f);
  FinishLoads();
  EXPECT_EQ(image.GetColor().a, 1);
  EXPECT_EQ(image.GetRectTransform().SizeDelta(), Vector2(128, 128));

  UiUtil::LoadSpriteInto(image, "WrenPortrait");
  // The image already shows this sprite, but the request still has to count: it withdraws the one
  // for WrenPortrait, which would otherwise replace the sprite on arrival.
  UiUtil::LoadSpriteInto(image, "BramPortrait");
  FinishLoads();
  EXPECT_EQ(image.GetSprite()->Name(), "BramPortrait");
}

TEST_F(Assets, AHeldSpriteWaitsToBeShownAndAPooledOneComesBack) {
  auto& image = Spawn<Image>();
  UiUtil::LoadSpriteInto(image, "BramPortrait", nullptr, UiUtil::kKeepSize, /*loadOnly=*/true);
  FinishLoads();
  EXPECT_FALSE(image.GetSprite());
  ContentHolder& holder = *image.GetComponent<ContentHolder>();
  holder.SetTask(nullptr);
  EXPECT_EQ(image.GetSprite()->Name(), "BramPortrait");

  image.GetGameObject().SetActive(false);
  // Gives up the asset while the image is inactive, so the loader drops it after its second.
  // Activating the image then loads it again.
  holder.ReleaseForPool();
  RunSeconds(1.1f);
  EXPECT_FALSE(Loader().IsCached("BramPortrait"));
  image.GetGameObject().SetActive(true);
  FinishLoads();
  EXPECT_EQ(image.GetSprite()->Name(), "BramPortrait");

  image.GetGameObject().SetActive(false);
  holder.ReleaseForPool();
  UiUtil::LoadSpriteInto(image, "WrenPortrait");
  image.GetGameObject().SetActive(true);
  FinishLoads();
  EXPECT_EQ(image.GetSprite()->Name(), "WrenPortrait") << "a sprite given meanwhile stays";
}

TEST_F(Assets, ABatchKeepsItsAssetsAndCanHandThemOn) {
  GameObject& action = GameObject::Create();
  const auto brief = MakeShared<AssetPreloadBatch>(action);
  for (const char* name : {"BramPortrait", "", "WrenPortrait", "BramPortrait"}) brief->Add(name);
  brief->Start({this, [this] { served.push_back("loaded"); }});
  FinishLoads();
  EXPECT_THAT(served, ElementsAre("loaded"));

  const auto lasting = MakeShared<AssetPreloadBatch>(GameObject::Create());
  // The object names the batch to take from: brief was made for action. WrenPortrait then belongs
  // to lasting, and releasing brief lets only BramPortrait go.
  lasting->TakeOver({"WrenPortrait"}, action);
  brief->Release();
  RunSeconds(1.1f);
  EXPECT_FALSE(Loader().IsCached("BramPortrait"));
  EXPECT_TRUE(Loader().IsCached("WrenPortrait"));
  lasting->Release();
  RunSeconds(1.1f);
  EXPECT_FALSE(Loader().IsCached("WrenPortrait"));
}

TEST_F(Assets, APrefabComesAtOnceOnlyWhenCachedAndGoesWithAParentThatDied) {
  GameObject& parent = GameObject::Create();
  const Ref<GameObject> cell = GameRoot::LoadPrefabSync("ItemCell", parent.GetTransform());
  EXPECT_EQ(cell->GetTransform().Parent(), parent.GetTransform());

  const ExpectedError notPreloaded("Bram_1_1 was needed at once");
  EXPECT_FALSE(GameRoot::LoadPrefabSync("Bram_1_1", parent.GetTransform()));
  // The parent dies before the loads finish, so a late instance would have nowhere to go. The
  // extra frame below gives one the chance to show up.
  DestroyImmediate(parent);
  FinishLoads();
  RunFrames();
  EXPECT_FALSE(GameObject::Find("Bram_1_1(Clone)"));
}

}  // namespace
}  // namespace game
