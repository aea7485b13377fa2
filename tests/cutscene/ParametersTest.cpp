/*
 * Checks how members of objects are animated by curves and given back afterwards. Parameters are
 * found by member path and blended over a snapshot by weight; adapters split values into numbers
 * and join them again; a registry picks a handler by the type of an object. The lamp and its wick
 * supply members that are marked as animatable, merely described, nested, or of a type that cannot
 * be animated.
 */
#include "cutscene/CutsceneTest.h"
#include "cutscene/core/Snapshots.h"
#include "cutscene/parameters/AttributedHandlerRegistry.h"
#include "cutscene/tracks/SimpleTracks.h"
#include "engine/render/SpriteRenderer.h"

namespace cutscene {
namespace {

using ParametersTest = CutsceneTest;

struct Wick {
  static void Describe(TypeBuilder<Wick>& type) {
    // The first attribute belongs to the field, the container mark to the whole type. The mark
    // lets the search for animatable members go into a field of this type, which yields the path
    // wick.height.
    type.Field("height", &Wick::height).With(AnimatableAttribute()).Mark(AnimatableContainerAttribute());
  }
  float height = 0;
};

class LampClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<LampClip>& type) {
    type.Base<CutsceneClip>().Field("glow", &LampClip::glow).With(AnimatableAttribute());
    type.Field("wick", &LampClip::wick).Field("oil", &LampClip::oil).Field("maker", &LampClip::maker);
  }
  float glow = 2;
  Wick wick;
  int oil = 8;
  std::string maker;
};

TEST_F(ParametersTest, APropertiesTrackAnimatesComponentsAndRewindsThem) {
  CutscenePlayer& player = Make({.hero = R"("ActorPropertiesTrack": { "animationData": [
      ["SpriteRenderer.color", [0, "#000000"], [4, "#ff0000"]],
      ["Hat:Transform.localPosition", [0, [0, 2, 0]], [4, [0, 4, 0]]]] })"});
  // Halfway between two flat keys the curve is at one half: red is 0.5, printed below as 80 in
  // hex, and the hat is at 3, between 2 and 4.
  player.Seek(2);
  EXPECT_EQ(hero->GetComponent<SpriteRenderer>()->GetColor(), Color(0.5f, 0, 0));
  EXPECT_THAT(hero->Find("Hat")->Position(), IsNear(0, 3, 0));

  AnimatedParameterSet& parameters = player.GetComponentInChildren<PropertiesTrack>(true)->AnimationData();
  // A parameter is found by the member's name alone, without its component and in any case.
  EXPECT_EQ(parameters.GetParameter("LOCALPOSITION")->DisplayName(), "Hat: Position (Transform)");
  EXPECT_EQ(parameters.GetParameter("color")->ValueTextAt(2), "(#800000)");
  EXPECT_EQ(parameters.GetNextKeyTime(1), 4);
  EXPECT_EQ(parameters.GetPreviousKeyTime(0), 0);
  EXPECT_FALSE(parameters.AnyChanged());
  hero->Find("Hat")->Translate({0.01f, 0, 0});
  EXPECT_TRUE(parameters.AnyPendingChange());

  player.Rewind();
  EXPECT_EQ(hero->GetComponent<SpriteRenderer>()->GetColor(), Color::White());
}

TEST_F(ParametersTest, AParameterWithoutAParentWorksInTheCutscenesSpace) {
  CutscenePlayer& player = Make(
      {.hero =
           R"("ActorPropertiesTrack": { "animationData": [["Transform.localPosition", [0, [1, 0, 0]]]] })"});
  hero->SetParent(nullptr);
  // Without a parent, the animated local position counts from the player: 10 + 1 = 11.
  player.GetTransform().SetPosition({10, 0, 0});
  player.Seek(1);
  EXPECT_THAT(hero->Position(), IsNear(11, 0, 0));
}

TEST_F(ParametersTest, WeightBlendsFromTheSnapshotAndOnlyUnmarkedMembersAreRestored) {
  LampClip& lamp = Spawn<LampClip>();
  TypeOf<LampClip>();
  EXPECT_THAT(AnimatableMemberPaths::Get(lamp), testing::ElementsAre("glow", "wick.height"));
  lamp.CreateParameters();
  AnimatedParameterSet& parameters = lamp.AnimationData();
  // The oil has no animatable mark, so it is added by hand. A second parameter for the same member
  // is refused.
  EXPECT_TRUE(parameters.AddParameter(lamp, lamp.GetType(), "oil"));
  EXPECT_FALSE(parameters.AddParameter(lamp, lamp.GetType(), "oil"));
  lamp.GetParameterByExpression(&LampClip::glow)->AddKey(0, 10.f);
  lamp.GetParameter("wick.height")->AddKey(0, 4.f);
  lamp.GetParameter("oil")->AddKey(0, 1);

  parameters.TakeSnapshots();
  // Weight 0.25 goes a quarter of the way from the snapshot to the curve: glow 2 + 0.25 * 8 = 4,
  // height 0.25 * 4 = 1, and oil 8 - 0.25 * 7 = 6.25, which the int keeps as 6.
  parameters.Evaluate(1, 0, 0.25f);
  EXPECT_EQ(Vector3(lamp.glow, lamp.wick.height, lamp.oil), Vector3(4, 1, 6));
  lamp.GetParameter("glow")->SetEnabled(false, 1);
  // A weight of 2 counts as 1; taken as it is, it would raise the height to 8. The disabled glow
  // shows its snapshot, 2, and not its key.
  parameters.Evaluate(1, 0, 2);
  EXPECT_EQ(Vector3(lamp.glow, lamp.wick.height, lamp.oil), Vector3(2, 4, 1));
  parameters.RestoreSnapshots();
  EXPECT_EQ(Vector2(lamp.wick.height, lamp.oil), Vector2(4, 8));
}

TEST_F(ParametersTest, MembersThatCannotBeAnimatedAreRefused) {
  LampClip& lamp = Spawn<LampClip>();
  const ExpectedError refusal("cannot be animated");
  // A string, an unknown member and an unknown member inside a known container are each refused
  // with one logged error. An unknown member in loaded JSON throws instead.
  for (const char* member : {"maker", "missing", "wick.missing"}) {
    EXPECT_FALSE(lamp.AnimationData().AddParameter(lamp, TypeOf<LampClip>(), member));
  }
  EXPECT_EQ(refusal.Count(), 3);
  EXPECT_THROW(Make({.hero = R"("ActorPropertiesTrack": { "animationData": [["Transform.size", [0, 1]]] })"}),
               JsonError);
}

TEST(ParameterAdapterTest, ValuesSplitAndJoin) {
  const std::pair<Value, Components> cases[] = {{true, {1}},
                                                {-2, {-2}},
                                                {Rect(1, 2, 3, 4), {1, 2, 3, 4}},
                                                {Quaternion{0, 0, 0, 2}, {0, 0, 0, 2}},
                                                {Bounds({1, 2, 3}, {1, 1, 1}), {1, 2, 3, 1, 1, 1}}};
  for (const auto& [value, components] : cases) {
    const IParameterAdapter& adapter = *FindAdapter(value.GetType());
    EXPECT_EQ(adapter.ToComponents(value), components);
    EXPECT_EQ(adapter.ToValue(components), value);
  }
  // A bool just under 1 is still false, and an int drops its fraction towards zero, where rounding
  // down would give -3. Too few components throw.
  EXPECT_FALSE(FindAdapter(&TypeOf<bool>())->ToValue(Components{0.999f}).As<bool>());
  EXPECT_EQ(FindAdapter(&TypeOf<int>())->ToValue(Components{-2.9f}).As<int>(), -2);
  EXPECT_THROW(FindAdapter(&TypeOf<Vector3>())->ToValue(Components{1, 2}), RangeError);
}

TEST_F(ParametersTest, AnObjectSnapshotRestoresScriptsButNotTheEnginesComponents) {
  TypeOf<LampClip>();
  SpriteRenderer& sprite = Spawn<SpriteRenderer>();
  LampClip& lamp = Spawn<LampClip>("Lamp", sprite.GetTransform());
  const ObjectSnapshot snapshot(sprite.GetGameObject(), true);
  lamp.maker = "Oda";
  lamp.SetEnabled(false);
  sprite.SetFlipX(true);
  // Restoring brings back the described field of the lamp, even though the lamp sits on a child.
  // Its enabled state and the flip of the sprite keep their later values.
  snapshot.Restore();
  EXPECT_EQ(lamp.maker, "");
  EXPECT_FALSE(lamp.Enabled());
  EXPECT_TRUE(sprite.FlipX());
}

struct Keeper : SharedObject, IObjectHandler {
  static void Describe(TypeBuilder<Keeper>& type) {
    // Serving the common base type makes this the fallback for components that have no nearer
    // handler.
    type.Mark(ParameterAdapterAttribute{&TypeOf<Component>()});
  }
  Ref<Tracked> BoundObject() const override { return kept; }
  void Bind(Tracked& object) override { kept = object; }
  Ref<Tracked> kept;
};

struct LampKeeper : Keeper {
  static void Describe(TypeBuilder<LampKeeper>& type) {
    type.Base<Keeper>().Mark(ParameterAdapterAttribute{&TypeOf<LampClip>()});
  }
};

TEST_F(ParametersTest, TheHandlerOfTheExactTypeWinsOverAnAncestors) {
  using Keepers = AttributedHandlerRegistry<Keeper>;
  RegisterTypes<LampKeeper>();
  LampClip& lamp = Spawn<LampClip>();
  const Shared<Keeper> keeper = Keepers::GetHandlerFor(lamp);
  EXPECT_EQ(keeper->GetType(), TypeOf<LampKeeper>());
  EXPECT_EQ(keeper->BoundObject(), &lamp);
  // Asking again for the same object gives the handler that is already bound to it.
  EXPECT_EQ(Keepers::GetHandlerFor(lamp), keeper);
  EXPECT_EQ(Keepers::GetHandlerFor(lamp.GetTransform())->GetType(), TypeOf<Keeper>());
  const ExpectedError none("serves the type");
  // A game object is not a component, so neither handler serves it.
  EXPECT_FALSE(Keepers::GetHandlerFor(lamp.GetGameObject()));
}

}  // namespace
}  // namespace cutscene
