/*
 * Pins down the order in which the engine wakes, starts, updates, disables and destroys
 * components, and how messages find their receivers. The components here append a word to one
 * shared trace when called, and a test compares the whole text, so a missing, extra or misplaced
 * call shows. TakeTrace empties it between steps; a test that skips this finds the words of
 * earlier steps in its next comparison. Live object counts show that nothing outlasts its
 * destruction.
 */
#include "support/WorldTest.h"

namespace engine {
namespace {

std::string trace;

std::string TakeTrace() { return std::exchange(trace, {}); }

struct Probe : Behaviour {
  static void Describe(TypeBuilder<Probe>& type) { type.Base<Behaviour>().Method("Greet", &Probe::Greet); }

  // Gives "a.Awake " for an object named a; the trailing space belongs to every expected text.
  void Note(std::string_view what) { trace += Name() + '.' + std::string(what) + ' '; }
  void Greet(int times) { Note("Greet" + std::to_string(times)); }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  // The note comes first, so the trace shows the update even when the callback throws.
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

/// Hears a message by name, and notes which of its kind it is.
struct Listener : Behaviour {
  static void Describe(TypeBuilder<Listener>& type) {
    type.Base<Behaviour>().Method("Hear", &Listener::Hear);
  }

  void Hear(int from) {
    trace += "L" + std::to_string(id) + '<' + std::to_string(from) + ' ';
    // Emptied before it is called, so a handler that sends the same message again does not call
    // itself without end.
    if (onHear) std::exchange(onHear, {})();
  }

  int id = 0;
  std::function<void()> onHear;
};

/// A method of the same name, of another class.
struct OtherListener : Behaviour {
  static void Describe(TypeBuilder<OtherListener>& type) {
    type.Base<Behaviour>().Method("Hear", &OtherListener::Hear);
  }
  void Hear() { trace += "O "; }
};

/// A method of that name that takes two arguments cannot take a message.
struct PairListener : Behaviour {
  static void Describe(TypeBuilder<PairListener>& type) {
    type.Base<Behaviour>().Method("Hear", &PairListener::Hear);
  }
  void Hear(int, int) { trace += "P "; }
};

class LifeCycle : public WorldTest {
 protected:
  // The trace is global and would otherwise carry over from the test before.
  LifeCycle() { trace.clear(); }
};

TEST_F(LifeCycle, WakesInsideTheActivatingCallAndStartsWithTheNextFrame) {
  GameObject& a = GameObject::Create("a");
  a.SetActive(false);
  a.AddComponent<Probe>();
  // A disabled component on an active object is still awakened, but neither enabled nor started.
  // The next object is inactive itself, so it stays asleep when its parent is activated.
  Spawn<Probe>("b", a.GetTransform()).SetEnabled(false);
  Spawn<Probe>("never", a.GetTransform()).GetGameObject().SetActive(false);
  EXPECT_EQ(TakeTrace(), "");

  a.SetActive(true);
  EXPECT_EQ(TakeTrace(), "a.Awake a.Enable b.Awake ");
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "a.Start a.Update a.Update ");

  Destroy(a);
  // Destroy waits for the end of the frame, so the tree can still be found and a updates once
  // more. The second call adds nothing: each note of the death appears once.
  Destroy(a);
  EXPECT_TRUE(GameObject::Find("a/b"));
  RunFrames();
  // There is no b.Disable, since b was never enabled, and no word at all from the object that
  // never woke.
  EXPECT_EQ(TakeTrace(), "a.Update a.Disable a.Destroy b.Destroy ");
  EXPECT_EQ(world->LiveObjectCount(), 0u);
}

TEST_F(LifeCycle, TheDyingTreeStaysReadableAndTakesLateChildrenAlong) {
  const Ref<Probe> parent = Spawn<Probe>("parent");
  const Ref<Probe> child = Spawn<Probe>("child", parent->GetTransform());
  // Runs in the middle of the parent's destruction. Both references must still hold, a child added
  // now must die too, and destroying the parent again must do no harm.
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
  // The opposite direction: the child's death is under way when it asks for its parent's, which
  // would take the child along.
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
  // Greet on the dead b throws inside a's update. The error is logged under a's path, b gets no
  // update in this frame, and c still has its turn.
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
  // When a dies, b has not yet been disabled, but it is leaving with the same scene, so its Greet
  // is skipped. The persistent listener hears the 7.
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
  // Both objects hear Quit before either is disabled, the persistent one included. The template's
  // component leaves no word, as it never woke.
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

  // A broadcast goes down to the children, passing over the inactive one. SendMessage asks only
  // the object itself, which has no Probe, hence the error below; the option silences the second
  // attempt.
  root.BroadcastMessage("Greet", 2);
  EXPECT_EQ(TakeTrace(), "a.Greet2 ");
  const ExpectedError error("root: the message Greet has no receiver");
  root.SendMessage("Greet", 2);
  root.SendMessage("Greet", 2, SendMessageOptions::DontRequireReceiver);
  EXPECT_EQ(error.Count(), 1);
}

TEST_F(LifeCycle, AMessageReachesTheReceiversPresentWhenSentThatStillLive) {
  RegisterTypes<Listener, OtherListener, PairListener>();
  GameObject& object = GameObject::Create("crowd");
  std::vector<Ref<Listener>> listeners;
  // Components are added in the order L0 L1 L2 O L3 P L4 L5, and messages follow that order.
  for (int id = 0; id < 6; ++id) {
    listeners.emplace_back(object.AddComponent<Listener>());
    listeners.back()->id = id;
    if (id == 2) object.AddComponent<OtherListener>();
    if (id == 3) object.AddComponent<PairListener>();
  }
  // The second listener takes the fifth away and brings a newcomer, which this message does not reach.
  listeners[1]->onHear = [&] {
    DestroyImmediate(listeners[4]);
    object.AddComponent<Listener>().id = 6;
  };
  TakeTrace();

  object.SendMessage("Hear", 7);
  // L4 died before its turn and L6 came after the sending, so both are absent. The method without
  // parameters is called and the argument dropped; the one with two is passed over.
  EXPECT_EQ(TakeTrace(), "L0<7 L1<7 L2<7 O L3<7 L5<7 ");
  EXPECT_TRUE(object.TrySendMessage("Hear", 8));
  // L1's handler was used up by the first message, so this one changes nothing and reaches the
  // newcomer, last in order.
  EXPECT_EQ(TakeTrace(), "L0<8 L1<8 L2<8 O L3<8 L5<8 L6<8 ");
  EXPECT_FALSE(object.TrySendMessage("Listen", 8));
}

TEST_F(LifeCycle, AMessageSentAgainAndAgainFollowsTheObjectsComponents) {
  RegisterTypes<Listener, OtherListener, PairListener>();
  GameObject& object = GameObject::Create("crowd");
  // One sender is used for all the steps below, so whatever it remembers from one search must not
  // mislead the next, beginning with a search that finds nobody.
  RepeatedMessage hear("Hear");
  EXPECT_FALSE(hear.TrySend(object, 1));

  // Added after the first search.
  Listener& first = object.AddComponent<Listener>();
  object.AddComponent<PairListener>();
  object.AddComponent<OtherListener>();
  EXPECT_TRUE(hear.TrySend(object, 2));
  EXPECT_EQ(TakeTrace(), "L0<2 O ");

  // A receiver that sends the message again: the inner message reaches everyone, and so does the outer one.
  first.onHear = [&] { EXPECT_TRUE(hear.TrySend(object, 4)); };
  EXPECT_TRUE(hear.TrySend(object, 3));
  // The inner message runs to its end, L0 and O, before the outer one goes on to its own O.
  EXPECT_EQ(TakeTrace(), "L0<3 L0<4 O O ");

  // One taken away and one brought in leave as many components as before.
  DestroyImmediate(first);
  object.AddComponent<Listener>().id = 1;
  // The number of components is unchanged, so a check of the count alone would miss the exchange
  // and reach for the destroyed listener.
  EXPECT_TRUE(hear.TrySend(object, 5));
  EXPECT_EQ(TakeTrace(), "O L1<5 ");
  EXPECT_FALSE(RepeatedMessage("Listen").TrySend(object));

  object.SetActive(false);
  EXPECT_FALSE(hear.TrySend(object, 6));
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(LifeCycle, AnObjectsTransformIsCountedAndGoesWithIt) {
  GameObject& unit = GameObject::Create("unit");
  unit.AddComponent<Probe>();
  const Ref<Transform> place = unit.GetTransform();
  EXPECT_EQ(world->LiveObjectCount(), 3u) << "the object, its transform and its component";

  Destroy(unit);
  RunFrames();
  EXPECT_FALSE(place);
  // A reference to a destroyed object reads as false but remains set, which tells it from one that
  // was never given an object.
  EXPECT_TRUE(place.IsSet());
  EXPECT_EQ(world->LiveObjectCount(), 0u);
  // Destroy was called before the frame ran, yet Start and Update still come first, as the death
  // waits for the frame's end.
  EXPECT_EQ(TakeTrace(), "unit.Awake unit.Enable unit.Start unit.Update unit.Disable unit.Destroy ");
}

TEST_F(LifeCycle, AnObjectNamedAfterAClassAnswersWithThatName) {
  RegisterTypes<Listener>();
  GameObject& parent = GameObject::Create("Crowd");
  Listener& listener = Spawn<Listener>("New Game Object", parent.GetTransform());
  // The name is the one registered for the class, without its namespace. Path, Find and a later
  // SetName must all agree with it, as if it had been given as text.
  listener.NameAfter(typeid(Listener));
  EXPECT_EQ(listener.GetGameObject().Name(), "Listener");
  EXPECT_EQ(listener.GetGameObject().Path(), "Crowd/Listener");
  EXPECT_EQ(GameObject::Find("Crowd/Listener"), listener.GetGameObject());

  listener.SetName("Scout");
  EXPECT_EQ(listener.Name(), "Scout");
  EXPECT_FALSE(GameObject::Find("Listener"));
}

TEST_F(LifeCycle, AnObjectMadeWithoutANameTakesTheDefaultOneAtTheRoot) {
  RegisterTypes<Listener>();
  GameObject& first = GameObject::Create();
  GameObject& second = GameObject::Create();
  EXPECT_EQ(first.Name(), "New Game Object");
  EXPECT_TRUE(first.ActiveInHierarchy());
  EXPECT_FALSE(first.GetTransform().Parent());

  // Renaming one leaves the other with the default name, by which it is found among the roots.
  first.SetName("Scout");
  EXPECT_EQ(first.Name(), "Scout");
  EXPECT_EQ(second.Name(), "New Game Object");
  // The leading slash limits the search to the roots.
  EXPECT_EQ(GameObject::Find("/New Game Object"), second);
  second.NameAfter(TypeOf<Listener>());
  EXPECT_EQ(second.Path(), "Listener");
  EXPECT_FALSE(GameObject::Find("New Game Object"));
}

TEST_F(LifeCycle, AHeldTreeWakesEveryPartInHierarchyOrderButTheInactiveBranch) {
  GameObject* root = nullptr;
  {
    // While the hold lives, objects added to the tree do not wake. Its end wakes nothing by itself
    // either, as the empty trace shows; that takes the call to Wake.
    const WakeHold hold;
    root = &GameObject::Create("r");
    root->AddComponent<Probe>();
    root->AddComponent<Probe>();
    // More parts than a wake lists in place.
    for (const char* name : {"a", "b", "c"}) {
      Spawn<Probe>(name, root->GetTransform()).GetGameObject().AddComponent<Probe>();
    }
    Spawn<Probe>("b1", GameObject::Find("r/b")->GetTransform());
    Spawn<Probe>("off", root->GetTransform()).GetGameObject().SetActive(false);
    Spawn<Probe>("d", root->GetTransform());
  }
  EXPECT_EQ(TakeTrace(), "");

  root->Wake();
  // Depth first: an object's own components in the order they were added, then its children. So b1
  // comes between b and c, although it was created after c.
  EXPECT_EQ(
      TakeTrace(),
      "r.Awake r.Enable r.Awake r.Enable a.Awake a.Enable a.Awake a.Enable b.Awake b.Enable b.Awake b.Enable "
      "b1.Awake b1.Enable c.Awake c.Enable c.Awake c.Enable d.Awake d.Enable ");
  RunFrames();
  // Looks at the frame after the wake too, so the inactive branch must neither start nor update
  // late.
  EXPECT_EQ(TakeTrace().find("off."), std::string::npos);
}

}  // namespace
}  // namespace engine
