#include "support/WorldTest.h"

namespace engine {
namespace {

std::string trace;

std::string TakeTrace() { return std::exchange(trace, {}); }

struct Probe : Behaviour {
  static void Describe(TypeBuilder<Probe>& type) { type.Base<Behaviour>().Method("Greet", &Probe::Greet); }

  void Note(std::string_view what) { trace += Name() + '.' + std::string(what) + ' '; }
  void Greet(int times) { Note("Greet" + std::to_string(times)); }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"), onUpdate(); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override {
    Note("Destroy");
    if (onDestroy) onDestroy();
  }
  void OnApplicationQuit() override { Note("Quit"); }

  Callback<> onUpdate;
  std::function<void()> onDestroy;
};

class LifeCycle : public WorldTest {
 protected:
  LifeCycle() { trace.clear(); }
};

TEST_F(LifeCycle, WakesInsideTheActivatingCallAndStartsWithTheNextFrame) {
  GameObject& a = GameObject::Create("a");
  a.SetActive(false);
  a.AddComponent<Probe>();
  Spawn<Probe>("b", a.GetTransform()).SetEnabled(false);
  Spawn<Probe>("never", a.GetTransform()).GetGameObject().SetActive(false);
  EXPECT_EQ(TakeTrace(), "");

  a.SetActive(true);
  EXPECT_EQ(TakeTrace(), "a.Awake a.Enable b.Awake ");
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "a.Start a.Update a.Update ");

  Destroy(a);
  Destroy(a);
  EXPECT_TRUE(GameObject::Find("a/b"));
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a.Update a.Disable a.Destroy b.Destroy ");
  EXPECT_EQ(world->LiveObjectCount(), 0u);
}

TEST_F(LifeCycle, TheDyingTreeStaysReadableAndTakesLateChildrenAlong) {
  const Ref<Probe> parent = Spawn<Probe>("parent");
  const Ref<Probe> child = Spawn<Probe>("child", parent->GetTransform());
  child->onDestroy = [&] {
    EXPECT_TRUE(parent && child);
    Spawn<Probe>("late", parent->GetTransform());
    DestroyImmediate(parent->GetGameObject());
  };
  DestroyImmediate(parent->GetGameObject());
  EXPECT_FALSE(parent || child);
  EXPECT_THROW(child->Greet(1), NullError);
  EXPECT_EQ(world->LiveObjectCount(), 0u);
}

TEST_F(LifeCycle, AChildMayDestroyItsParentWhileItDies) {
  const Ref<Probe> parent = Spawn<Probe>("parent");
  Probe& child = Spawn<Probe>("child", parent->GetTransform());
  child.onDestroy = [&] { DestroyImmediate(parent->GetGameObject()); };
  DestroyImmediate(child.GetGameObject());
  RunFrames();
  EXPECT_EQ(world->LiveObjectCount(), 0u);
}

TEST_F(LifeCycle, AFailureOrADeathInMidFrameLeavesTheOthersRunning) {
  Probe& a = Spawn<Probe>("a", GameObject::Create("root").GetTransform());
  const Ref<Probe> b = Spawn<Probe>("b");
  Spawn<Probe>("c");
  RunFrames();
  a.onUpdate = {a, [b] {
                  DestroyImmediate(b->GetGameObject());
                  b->Greet(1);
                }};
  const ExpectedError error("root/a (Probe): The engine::(anonymous namespace)::Probe has been destroyed");
  TakeTrace();
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a.Update b.Disable b.Destroy c.Update ");
}

TEST_F(LifeCycle, UnloadingSparesPersistentTreesAndSkipsTheOutgoingCallbacks) {
  Probe& kept = Spawn<Probe>("kept");
  DontDestroyOnLoad(kept);
  Probe& a = Spawn<Probe>("a");
  Probe& b = Spawn<Probe>("b");
  Event<int> died;
  died += {b, &Probe::Greet};
  died += {kept, &Probe::Greet};
  a.onDestroy = [&] { died(7); };
  TakeTrace();

  world->UnloadScene();
  EXPECT_EQ(TakeTrace(), "a.Disable a.Destroy kept.Greet7 b.Disable b.Destroy ");
}

TEST_F(LifeCycle, ASecondWorldFindsNothingOfTheFirst) {
  struct Tally {
    int count = 0;
  };
  const Ref<Probe> a = Spawn<Probe>("a");
  DontDestroyOnLoad(Spawn<Probe>("b"));
  GameObject::CreateTemplate("prefab").AddComponent<Probe>();
  WorldState<Tally>().count = 3;
  Time::SetTimeScale(2);
  TakeTrace();

  Restart();
  EXPECT_EQ(TakeTrace(), "a.Quit b.Quit a.Disable a.Destroy b.Disable b.Destroy ");
  Spawn<Probe>("c");
  EXPECT_FALSE(a);
  EXPECT_EQ(WorldState<Tally>().count, 0);
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(LifeCycle, MessagesReachDescribedMethodsOnActiveObjects) {
  RegisterTypes<Probe>();
  GameObject& root = GameObject::Create("root");
  Spawn<Probe>("a", root.GetTransform());
  Spawn<Probe>("off", root.GetTransform()).GetGameObject().SetActive(false);
  TakeTrace();

  root.BroadcastMessage("Greet", 2);
  EXPECT_EQ(TakeTrace(), "a.Greet2 ");
  const ExpectedError error("root: the message Greet has no receiver");
  root.SendMessage("Greet", 2);
  root.SendMessage("Greet", 2, SendMessageOptions::DontRequireReceiver);
  EXPECT_EQ(error.Count(), 1);
}

}  // namespace
}  // namespace engine
