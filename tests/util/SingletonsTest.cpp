/*
 * Tests when each kind of singleton is found, made, kept or refused. The component kinds are
 * checked across scene unloads, duplicates, restarts and deliberate destruction, while the plain
 * and the resource kind are checked for their hooks and default values. Instances are shared per
 * class, so tests using the same class depend on the state being cleared between them.
 */
#include "util/Singletons.h"

#include "engine/assets/Instantiate.h"
#include "util/ResourceSingleton.h"
#include "util/UtilTest.h"
#include "util/WeakRef.h"

namespace util {
namespace {

using SingletonsTest = UtilTest;

struct Manager : MonoSingleton<Manager> {};
struct Keeper : PersistentMonoSingleton<Keeper> {};
struct Plugin : PluginMonoSingleton<Plugin> {};
/// One that scenes hold, and so can be copied with them.
struct Service : PluginMonoSingleton<Service> {
  static void Describe(TypeBuilder<Service>& type) { type.Base<SingletonBehaviour>(); }
};
// Hides the base's constant, so asking for the instance yields none unless a scene holds one.
struct Placed : PersistentMonoSingleton<Placed> {
  static constexpr bool kAutoCreate = false;
};

TEST_F(SingletonsTest, AManagerIsMadeOnceAndOutlivesItsScene) {
  const Ref<Manager> manager = Manager::Instance();
  EXPECT_EQ(manager->Name(), "(Singleton) Manager");
  world->UnloadScene();
  EXPECT_EQ(Manager::Instance(), manager);
  // One warning covers the whole life so far; asking again after the unload adds no second one.
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("Manager")));

  const WeakRef<Manager> slot(manager);
  // Destroying the object directly, unlike DestroyInstance below, leaves the way open for a new
  // instance.
  DestroyImmediate(manager->GetGameObject());
  EXPECT_FALSE(Manager::HasInstance());
  EXPECT_FALSE(slot.HasTarget());
  EXPECT_TRUE(Manager::Instance());
  Restart();
  EXPECT_FALSE(Manager::HasInstance());
}

TEST_F(SingletonsTest, TheLaterOfTwoGoes) {
  const Ref<Manager> first = Spawn<Manager>();
  const Ref<Manager> second = Spawn<Manager>();
  // The duplicate is gone once frames have run, and the reference to it then reads as empty.
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(Count(warnings), 1);
}

TEST_F(SingletonsTest, NoneIsMadeWhileTheGameQuits) {
  struct LateCaller : Behaviour {
    // Runs while Restart tears the world down. The || goes on to the next class only when the one
    // before gave nothing, so false means that all three were refused.
    void OnDestroy() override { *found = Manager::Instance() || Keeper::Instance() || Plugin::Instance(); }
    bool* found = nullptr;
  };
  // Starts as true so that the test also fails if the hook never runs.
  bool found = true;
  Spawn<LateCaller>().found = &found;
  Restart();
  EXPECT_FALSE(found);
}

TEST_F(SingletonsTest, DestroyingOnPurposeForbidsAnother) {
  const Transform& parent = Node(SingletonText::ParentObjectName);
  EXPECT_EQ(Keeper::Instance()->GetTransform().Parent(), parent);
  Keeper::DestroyInstance();
  RunFrames();
  EXPECT_FALSE(Keeper::Instance());
  // Without the reset, a deliberate destruction keeps the instance empty for good.
  Keeper::Reset();
  EXPECT_TRUE(Keeper::Instance());

  EXPECT_FALSE(Placed::Instance());
  EXPECT_EQ(Plugin::Instance()->Name(), "Plugin");
  Plugin::DestroyInstance();
  EXPECT_FALSE(Plugin::Instance());
}

TEST_F(SingletonsTest, AServiceIsFoundInTheScenesBeforeOneIsMade) {
  RegisterTypes<Service>();
  // Held by an inactive object it is not found, and one is made.
  GameObject& hidden = GameObject::Create("Hidden");
  // Switched off before the component is added, so the service never sits on an active object.
  hidden.SetActive(false);
  hidden.AddComponent<Service>();
  const Ref<Service> made = Service::Instance();
  EXPECT_NE(&made->GetGameObject(), &hidden);
  EXPECT_EQ(made->Name(), "Service");
  DestroyImmediate(hidden);

  // A copy of a scene's object counts as well as the original: with the original and the made one gone, the
  // copy is the one found.
  const Service& original = Spawn<Service>("Original");
  const Service& copy = Instantiate(original);
  DestroyImmediate(made->GetGameObject());
  DestroyImmediate(original.GetGameObject());
  EXPECT_EQ(Service::Instance(), &copy);

  // With every one gone, the next is made and named after its class.
  DestroyImmediate(copy.GetGameObject());
  const Ref<Service> again = Service::Instance();
  EXPECT_EQ(again->Name(), "Service");
  EXPECT_EQ(Service::Instance(), again);
}

TEST_F(SingletonsTest, APlainOneIsThereForItsOwnHookAndIsMadeAnewAfterRelease) {
  struct Counter : Singleton<Counter> {
    // The hook asks for the instance while it is being set up, so it must already be stored by
    // then; otherwise the call would start another creation.
    void OnInitialize() override { ++Instance().starts; }
    void OnRelease() override { Log::Warning("released"); }
    int starts = 0;
  };
  Counter::Get().starts += 10;
  EXPECT_EQ(Counter::Get().starts, 11);
  Counter::Release();
  // A second release finds nothing to release, so the hook's warning appears once.
  Counter::Release();
  EXPECT_THAT(warnings, ElementsAre("released"));
  // A new object starts from 0 and its hook adds 1; the 10 added earlier went with the old one.
  EXPECT_EQ(Counter::Get().starts, 1);
}

TEST_F(SingletonsTest, MissingSettingsHaveTheirDefaults) {
  struct Tuning : ResourceSingleton<Tuning> {
    int speed = 3;
  };
  // With no stored asset the field starts at 3, and both accessors reach the same object, so the
  // change is seen as 4.
  ++Tuning::Instance().speed;
  EXPECT_EQ(Tuning::Get().speed, 4);
}

}  // namespace
}  // namespace util
