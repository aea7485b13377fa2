/*
 * Checks the pooling helpers: pools found by key, pool groups listed in a directory, a spawner
 * that keeps a counted list, and a static prefab spawner. All of them copy the same coin prefab,
 * and the coin notes each message it gets, so a test can read an instance's history as a short
 * text. Much of the code destroys instances, holders or whole scenes behind a pool's back and then
 * checks what the next call does. Frames are run before checks on destroyed objects where
 * destruction is deferred.
 */
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "util/UtilTest.h"
#include "util/pools/GameObjectPool.h"
#include "util/pools/PoolDirectory.h"
#include "util/pools/PoolGroup.h"
#include "util/pools/PooledSpawner.h"
#include "util/pools/PrefabSpawner.h"

namespace util {
namespace {

/// Notes what the pools tell it.
struct Coin : Behaviour, PoolListener {
  // The spawn messages are registered by name, while the release call comes through the listener
  // interface. The text therefore shows which kind of pool handled a coin: "+" and "-" for a
  // group, "r" for a keyed pool.
  static void Describe(TypeBuilder<Coin>& type) {
    type.Base<Behaviour>().Method("OnSpawned", &Coin::OnSpawned).Method("OnDespawned", &Coin::OnDespawned);
  }
  void OnSpawned(PoolGroup&) { heard += "+"; }
  void OnDespawned() { heard += "-"; }
  void ReleaseForPool() override { heard += "r"; }

  std::string heard;
  int worth = 0;
};

class PoolsTest : public UtilTest {
 protected:
  PoolsTest() {
    // The members declared below are already built when this body runs, so the prefab exists. The
    // type is registered before the prefab gets its coin.
    RegisterTypes<Coin>();
    prefab.AddComponent<Coin>();
  }

  static std::string Heard(const auto& instance) { return instance->template GetComponent<Coin>()->heard; }

  Shared<PrefabPool> AddPool(PrefabPoolSettings settings) {
    // Replaces any prefab in the settings, so callers fill in only the limits and counts they care
    // about.
    settings.prefab = prefab.GetTransform();
    const auto pool = PrefabPool::InitFromSettings(settings);
    group.AddPrefabPool(pool);
    return pool;
  }

  PooledSpawner& MakeSpawner() {
    GameObject& row = GameObject::Create("Row");
    // The row is inactive while the prefab is assigned, so the spawner does not wake up without
    // one.
    row.SetActive(false);
    PooledSpawner& spawner = row.AddComponent<PooledSpawner>();
    spawner.prefab = prefab;
    row.SetActive(true);
    return spawner;
  }

  GameObject& prefab = GameObject::CreateTemplate("Coin");
  GameObjectPool& pools = GameObjectPool::Instance();
  PoolGroup& group = PoolDirectory::CreatePool("Loot");
};

TEST_F(PoolsTest, AKeyedPoolGrowsByItsModeAndKeepsOneToCopy) {
  // Every pool starts empty, and the first spawn leaves one in use and one waiting. Doubling acts
  // on the total when the last waiting one would go: 2 becomes 4 on the second spawn, leaving 2,
  // and 4 becomes 8 on the fourth, leaving 4. A pool that never grows keeps its last instance as
  // the one to copy and refuses further spawns.
  const std::pair<PoolGrowth, std::vector<int>> waitingAfterEachSpawn[] = {{PoolGrowth::ByOne, {1, 1, 1, 1}},
                                                                           {PoolGrowth::Double, {1, 2, 1, 4}},
                                                                           {PoolGrowth::Never, {1, 1, 1, 1}}};
  for (const auto& [growth, waiting] : waitingAfterEachSpawn) {
    const std::string key = std::to_string(static_cast<int>(growth));
    pools.CreatePool(key, prefab, 0, growth);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(bool(pools.Spawn(key)), i == 0 || growth != PoolGrowth::Never);
      EXPECT_EQ(pools.FindPool(key)->WaitingCount(), waiting[i]) << key << " " << i;
    }
  }
}

TEST_F(PoolsTest, AKeyedPoolTakesBackItsOwnAndDestroysStrangers) {
  pools.CreatePool("Coin", prefab, 1, PoolGrowth::ByOne);
  const Ref<GameObject> coin = pools.Spawn("Coin");
  EXPECT_TRUE(coin->ActiveInHierarchy());
  // The pool is still there after this call, as its coin is out. The same call further down, with
  // the coin back, removes the pool and its instances.
  pools.DestroyPool("Coin");
  pools.Despawn(coin);
  // Returning a coin twice must not store it twice: the spare and the coin make 2 waiting, not 3.
  pools.Despawn(coin);
  EXPECT_FALSE(coin->ActiveSelf());
  EXPECT_EQ(Heard(coin), "rr");
  EXPECT_EQ(pools.FindPool("Coin")->WaitingCount(), 2);

  Transform& parent = Node("Parent");
  const Ref<GameObject> stranger = GameObject::Create("Stranger", parent);
  // An object from no pool is destroyed. It leaves its parent at once, although the object itself
  // goes later, when a frame runs.
  pools.Despawn(stranger);
  EXPECT_EQ(parent.ChildCount(), 0);
  pools.DestroyPool("Coin");
  RunFrames();
  EXPECT_FALSE(stranger || coin || pools.HasPool("Coin"));
}

TEST_F(PoolsTest, AKeyedPoolSurvivesItsSceneAndTheLossOfInstances) {
  pools.CreatePool("Coin", prefab, 2, PoolGrowth::ByOne);
  const auto pool = pools.FindPool("Coin");
  const Ref<GameObject> lost = pools.Spawn("Coin");
  // Under a node of the scene the coin dies with that scene, while the pool and its waiting
  // instances survive. The pool must then stop counting the coin as out.
  lost->GetTransform().SetParent(Node("Field"));
  world->UnloadScene();
  EXPECT_FALSE(lost);
  EXPECT_EQ(pool->OutCount(), 0);

  // Destroys a waiting instance without telling the pool. The next spawn comes upon the gap and
  // answers null, and the one after it succeeds.
  DestroyImmediate(pool->Holder()->GetTransform().GetChild(1).GetGameObject());
  EXPECT_FALSE(pools.Spawn("Coin"));
  const Ref<GameObject> coin = pools.Spawn("Coin");
  // Taken out from under the holder, the coin outlives it. With its pool lost, despawning can only
  // destroy it.
  coin->GetTransform().SetParent(nullptr);
  DestroyImmediate(pool->Holder());
  EXPECT_FALSE(pools.Spawn("Coin"));
  EXPECT_FALSE(pools.Spawn("Coin"));
  pools.Despawn(coin);
  RunFrames();
  EXPECT_FALSE(coin);
}

TEST_F(PoolsTest, PrewarmingUsesOnlyWhatIsCached) {
  std::string holder;
  // Stands in for a prefab cache that knows one key. The second part of its answer is a callback
  // that receives the pool's holder object, which is how the name is caught.
  pools.findCachedPrefab = {owner, [&](const std::string& key) -> GameObjectPool::CachedPrefab {
                              if (key != "Coin") return {};
                              return {prefab, {owner, [&](GameObject& object) { holder = object.Name(); }}};
                            }};
  // Without a prewarm count a missing pool is not created, even for a cached prefab. The next line
  // does give a count, but its key is not cached.
  EXPECT_FALSE(pools.Spawn("Coin"));
  EXPECT_FALSE(pools.Spawn("Gem", true, 3));
  // This spawn creates the pool, hands out an inactive coin and leaves three waiting.
  EXPECT_FALSE(pools.Spawn("Coin", false, 3)->ActiveSelf());
  EXPECT_EQ(pools.FindPool("Coin")->WaitingCount(), 3);
  EXPECT_EQ(holder, "CoinPool");
}

TEST_F(PoolsTest, AGroupReusesTheInstanceThatWasIdleLongest) {
  group.Group().SetPosition({5, 0, 0});
  const Ref<Transform> first = group.Spawn(prefab);
  const Ref<Transform> second = group.Spawn("Coin");
  EXPECT_THAT(Names(group.Spawned()), ElementsAre("Coin(Clone)001", "Coin(Clone)002"));
  EXPECT_THAT(second->Position(), IsNear(5, 0, 0));
  // Returned before the first, the second instance has been idle longer and is the one reused
  // below.
  group.Despawn(second);
  group.DespawnAll();
  {
    // Despawning an idle instance is a logged error, not an exception, and must not change the
    // order of reuse.
    const ExpectedError twice("already");
    group.Despawn(first);
  }

  Transform& hand = Node("Hand");
  EXPECT_EQ(group.Spawn(prefab, {1, 2, 3}, {}, hand), second);
  EXPECT_EQ(second->Parent(), hand);
  EXPECT_THAT(second->Position(), IsNear(1, 2, 3));
  EXPECT_EQ(Heard(second), "+-+");
  EXPECT_THROW(group.Spawn("Gem"), RangeError);
  // The prefab already has a pool in this group from the first spawn, so adding another one is
  // refused.
  EXPECT_THROW(AddPool({}), ArgumentError);

  // The first instance is next in line. Once it is destroyed, the group throws instead of handing
  // out a dead object.
  DestroyImmediate(first->GetGameObject());
  EXPECT_THROW(group.Spawn(prefab), StateError);
  world->UnloadScene();
  EXPECT_FALSE(PoolDirectory::HasPool("Loot"));
}

TEST_F(PoolsTest, AtItsLimitAPoolRefusesOrRecycles) {
  const auto pool = AddPool({.preloadCount = 5, .limitEnabled = true, .instanceLimit = 2});
  // Preloading five goes against the limit of two, and the pool warns about it.
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("limit")));
  const Ref<Transform> oldest = group.Spawn(prefab);
  group.Spawn(prefab);
  EXPECT_FALSE(group.Spawn(prefab));
  pool->recycleOldest = true;
  // Recycling takes back the instance spawned first and hands it out again, so the count stays 2
  // and the coin hears "+-+".
  EXPECT_EQ(group.Spawn(prefab), oldest);
  EXPECT_EQ(group.Count(), 2);
  EXPECT_EQ(Heard(oldest), "+-+");
}

TEST_F(PoolsTest, PreloadsOneAFrameAndCullsOnlyIdleInstances) {
  const auto pool = AddPool({.preloadCount = 5,
                             .preloadGradually = true,
                             .cullEnabled = true,
                             .cullThreshold = 1,
                             .cullInterval = 1,
                             .cullBatch = 2});
  // One instance is added per frame until the five are there; the sixth frame adds none.
  for (const int total : {1, 2, 3, 4, 5, 5}) {
    RunFrames();
    EXPECT_EQ(pool->TotalCount(), total);
  }
  group.Spawn(prefab);
  group.Spawn(prefab);
  // Of five instances two are in use. Each second removes up to two idle ones: 5 becomes 3, then
  // 2. The threshold of 1 is not reached, because those in use are never culled.
  for (const int total : {3, 2, 2}) {
    RunSeconds(1);
    EXPECT_EQ(pool->TotalCount(), total);
  }
}

TEST_F(PoolsTest, WatchersDespawnWhatHasFinished) {
  ParticleSystem& sparks = GameObject::CreateTemplate("Sparks").AddComponent<ParticleSystem>();
  sparks.loop = false;
  // Delay, duration and lifetime add up to 1.5 seconds before the last spark is gone.
  sparks.startDelay = sparks.duration = sparks.startLifetime = 0.5f;
  AudioSource& chime = GameObject::CreateTemplate("Chime").AddComponent<AudioSource>();
  Score score;
  score.length = 1;
  chime.SetClip(AudioClip::Create("Chime", score));

  group.Spawn(sparks);
  group.Spawn(chime);
  group.Despawn(*group.Spawn(prefab), 0.5f);
  Transform& hidden = *group.Spawn(prefab);
  group.Despawn(hidden, 0.5f);
  // An inactive object's delayed despawn does not run out, so this one stays in use to the end.
  hidden.GetGameObject().SetActive(false);
  // The checks fall at 0.42, 0.84, 1.26 and 1.68 seconds. Between them end the delayed coin at
  // 0.5, the one-second chime and the sparks at 1.5.
  for (const int inUse : {4, 3, 2, 1}) {
    RunSeconds(0.42f);
    EXPECT_EQ(group.Count(), inUse);
  }
  EXPECT_TRUE(group.IsSpawned(hidden));
}

TEST_F(PoolsTest, TheDirectoryKeepsNamesApartAndAdoptsPlacedInstances) {
  int announced = 0;
  PoolDirectory::AddCreatedHandler("Gem", {owner, [&] { ++announced; }});
  GameObject& chest = GameObject::Create("Chest");
  // The ending "Pool" is cut from the name, so the handler waiting for "Gem" is told, and a second
  // pool named "Gem" is refused. The object that carries the pool keeps its own name.
  const Ref<PoolGroup> gems = PoolDirectory::CreatePool("GemPool", chest);
  EXPECT_EQ(PoolDirectory::ToString(), "[Loot, Gem]");
  EXPECT_EQ(chest.Name(), "Chest");
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(PoolDirectory::CreatePool("Gem", chest));

  // Nothing is preloaded, so the spawn below can return the placed object only if the pool has
  // adopted it.
  gems->AddPrefabPool(PrefabPool::InitFromSettings({.prefab = prefab.GetTransform(), .preloadCount = 0}));
  PrePlacedInstance& placed = Spawn<PrePlacedInstance>();
  placed.poolName = "Gem";
  placed.prefabName = "Coin";
  RunFrames();
  const Ref<Transform> instance = gems->Spawn(prefab, Node("Elsewhere"));
  EXPECT_EQ(instance, placed.GetTransform());
  EXPECT_TRUE(PoolDirectory::DestroyPool("Gem"));
  // Destroying the pool also destroys the instance it had handed out, once the frame has run.
  RunFrames();
  EXPECT_FALSE(instance);
}

TEST_F(PoolsTest, ASpawnerGrowsAndShrinksAtItsEnd) {
  prefab.GetTransform().SetLocalScale({2, 2, 2});
  PooledSpawner& spawner = MakeSpawner();
  spawner.SetCount(3);
  const Ref<GameObject> first = spawner.GetAt(0);
  const Ref<GameObject> second = spawner.GetAt(1);
  // The prefab's scale of 2 does not carry over; cells are set to 1.
  EXPECT_THAT(first->GetTransform().LocalScale(), IsNear(1, 1, 1));
  // The last cell is destroyed from outside, so shrinking has to step over a dead entry and still
  // put the second one away.
  DestroyImmediate(spawner.GetAt(2));
  spawner.SetCount(1);
  EXPECT_EQ(spawner.GetAt(0), first);
  EXPECT_FALSE(second->ActiveSelf() || spawner.GetAt(1));
  EXPECT_THROW(spawner.GetAt(-1), RangeError);
  EXPECT_THROW(spawner.Move(0, 1), RangeError);
  EXPECT_EQ(spawner.Count(), 1);

  // A list cell with a spawner in it is copied while it is live.
  PooledSpawner& copy = Instantiate(spawner);
  copy.SetCount(6);
  // The copy does not share its source's pool: the directory holds "Loot" and one pool for each of
  // the two spawners.
  EXPECT_EQ(PoolDirectory::Pools().Count(), 3);
}

TEST_F(PoolsTest, ASpawnerFindsSortsAndRemovesByComponent) {
  PooledSpawner& spawner = MakeSpawner();
  // An index beyond the end adds one cell at the end, so the four calls make four coins in the
  // order of the list.
  for (const int worth : {3, 1, 1, 2}) spawner.GetComponentAt<Coin>(99).worth = worth;
  const auto isCheap = [](Ref<Coin> coin) { return coin->worth == 1; };
  EXPECT_EQ(spawner.FindIndex<Coin>(isCheap), 1);
  EXPECT_EQ(spawner.FindLast<Coin>(isCheap), spawner.PeekComponentAt<Coin>(2));
  EXPECT_EQ(spawner.RemoveAll<Coin>(isCheap), 2);
  spawner.Sort<Coin>([](Ref<Coin> a, Ref<Coin> b) { return a->worth - b->worth; });
  std::vector<int> worths;
  spawner.ForEach<Coin>([&](Ref<Coin> coin) { worths.push_back(coin->worth); });
  EXPECT_THAT(worths, ElementsAre(2, 3));
  // No cheap coin is left, and removing the first match logs an error instead of throwing.
  const ExpectedError none("no matching");
  spawner.RemoveFirst<Coin>(isCheap);
}

TEST_F(PoolsTest, ThePrefabSpawnerReusesTheLatestAndDestroysStrangers) {
  Transform& shelf = Node("Shelf");
  const Ref<GameObject> first = PrefabSpawner::Spawn(prefab, shelf);
  const Ref<GameObject> second = PrefabSpawner::Spawn(prefab);
  // No parent was given for the second, so it goes where the previous one went.
  EXPECT_EQ(second->GetTransform().Parent(), shelf);
  const Ref<GameObject> stranger = GameObject::Create();
  // The second coin is recycled twice and must be stored once, as the last one in. That makes it
  // the next to be spawned.
  for (const auto& object : {first, second, second, stranger}) PrefabSpawner::Recycle(object);
  RunFrames();
  EXPECT_FALSE(stranger);

  world->UnloadScene();
  EXPECT_EQ(PrefabSpawner::Spawn(prefab, Vector3(1, 2, 3), Quaternion::Euler(0, 0, 90)), second);
  EXPECT_THAT(second->GetTransform().Position(), IsNear(1, 2, 3));
  EXPECT_EQ(second->GetTransform().Rotation(), Quaternion::Identity());
  // The other stored coin is destroyed while it waits. The spawner has to pass over it and answer
  // with a live, active object.
  DestroyImmediate(first);
  EXPECT_TRUE(PrefabSpawner::Spawn(prefab)->ActiveInHierarchy());
}

}  // namespace
}  // namespace util
