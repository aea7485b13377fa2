/*
 * Checks what a unit's view shows over time: effects, health and shield bars, animations, target
 * markers and floating hit numbers. SetUp arranges two units, enters the battle and lets a second
 * pass, so that each fixture test starts with the field in place. A test then changes the model or
 * calls the view, advances frames or seconds, and reads transforms, animation names and active
 * flags. The missile's arc is a plain calculation and is tested without a battle.
 */
#include "battle/GameplayModel.h"
#include "battle/actors/HitNumberPopup.h"
#include "battle/actors/UnitActor.h"
#include "battle/effects/EffectsManager.h"
#include "battle/skills/BattleHelpers.h"
#include "core/ui/UiUtilRows.h"
#include "data/rows/Rows.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using namespace sample;

constexpr int kEffect = 33990001;

/// Bram stands on (2, 1).
class ActorTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Arrange({{kBram, {2, 1}}}, {{kWarden, {6, 1}}});
    Enter();
    RunSeconds(1);
  }

  static UnitActor& Bram() { return *Unit(kBram).view; }
  // Reads how full a bar is from the horizontal scale of its fill: 1 is a full bar, 0.5 a half
  // one.
  static float FillOf(std::string_view name) {
    return Bram().FindChildByName(name)->GetTransform().LocalScale().x;
  }
  // Returns the row itself, so a test can still change it; that has to happen before the effect is
  // spawned from it.
  static EffectRow& AddEffect(std::string animation) {
    EffectRow& row = AddRow<EffectRow>(kEffect);
    row.prefabPath = "HitEffects";
    row.animation = std::move(animation);
    row.scale = 1;
    return row;
  }
  // The instance appears only some frames after the spawn. The wait gives up after 30 frames, so
  // that a failed load cannot hang the test.
  void AwaitLoad(const EffectInstance& effect) {
    for (int frame = 0; frame < 30 && !effect.instance; ++frame) RunFrames(1);
  }
};

TEST_F(ActorTest, EveryEffectOfTheSampleLoadsAndPlays) {
  for (const auto& row : ConfigTables::GetTable<EffectRow>()) {
    if (!row->prefabPath.ends_with("Effects")) continue;
    const auto effect = SpawnEffect(row->id, Bram().effectHolder, Unit(kBram), Unit(kBram));
    AwaitLoad(*effect);
    EXPECT_EQ(effect->instance->GetComponent<SkeletonAnimation>()->AnimationName(), row->animation);
  }
}

TEST_F(ActorTest, AnEffectIsScaledMirroredAndSortedByItsRowAndEndsWithItsAnimation) {
  EffectRow& row = AddEffect("slash");
  row.scale = 0.5f;
  row.offsetText = "1.5*-2";
  row.mirrorTarget = 1;
  row.sortingMode = 1;
  row.sortingOffset = 7;
  Unit(kBram).SetFacing(false);

  const auto effect = SpawnEffect(kEffect, Bram().effectHolder, Unit(kBram));
  const auto finished = MakeShared<int>(0);
  effect->onFinished = ValuesOnly([finished] { ++*finished; });
  AwaitLoad(*effect);
  EXPECT_EQ(effect->owner, Unit(kBram));
  // The offset 1.5*-2 is halved by the scale to 0.75 and -1, and x changes sign because the unit
  // was turned round.
  EXPECT_EQ(effect->instance->GetTransform().LocalPosition(), Vector3(-0.75f, -1, 0));
  EXPECT_EQ(effect->instance->GetComponent<Renderer>()->SortingOrder(), 2607);

  RunSeconds(1);
  EXPECT_FALSE(effect->instance);
  EXPECT_EQ(*finished, 1);
}

TEST_F(ActorTest, ALoopingEffectLastsItsTurns) {
  AddEffect("slash").loop = 1;
  const auto effect = MakeShared<EffectInstance>(kEffect, Bram().effectHolder);
  // The lifetime counts turns and not seconds: the effect outlasts two seconds of running and ends
  // once a turn has been played.
  effect->lifetime = 1;
  GameRoot::Instance().GetEffectsManager()->Spawn(effect);
  RunSeconds(2);
  EXPECT_TRUE(effect->instance);
  PlayTurn();
  RunFrames(1);
  EXPECT_FALSE(effect->instance);
}

TEST_F(ActorTest, TheLagBarTrailsTheHealthBarAndAShieldShowsOnce) {
  UnitModel& bram = Unit(kBram);
  bram.SetHitPoints(bram.GetRoundedAttribute3() / 2);
  Bram().UpdateHealthBar(true);
  RunSeconds(0.3f);
  // After 0.3 seconds the health bar has reached its half while the lag bar is still on its way;
  // 0.8 seconds later both are equal.
  EXPECT_NEAR(FillOf("HealthFill0"), 0.5f, 0.01f);
  EXPECT_GT(FillOf("HealthLag0"), 0.6f);
  RunSeconds(0.8f);
  EXPECT_EQ(FillOf("HealthLag0"), FillOf("HealthFill0"));

  // A shield of three times the full hit points still fills its bar only to 1. The update runs
  // twice to show that the second one adds no second effect.
  bram.SetShield(bram.GetRoundedAttribute3() * 3);
  for (int i = 0; i < 2; ++i) Bram().UpdateShieldBar(false);
  EXPECT_EQ(FillOf("ShieldFill0"), 1);
  ASSERT_EQ(Bram().attachedEffects.size(), 1u);

  // Held here so that the effect can still be asked about after the actor has let go of it.
  const Shared<EffectInstance> bubble = Bram().attachedEffects.front();
  bram.SetShield(0);
  Bram().UpdateShieldBar(false);
  RunFrames(10);
  EXPECT_FALSE(bubble->instance);
}

TEST_F(ActorTest, AnAnimationIsFollowedByItsLoopOrTheIdle) {
  Bram().PlayKind11();
  RunSeconds(3);
  EXPECT_EQ(Bram().skeleton->AnimationName(), "defeatLoop");
  Bram().PlayHurt();
  RunSeconds(2);
  EXPECT_EQ(Bram().skeleton->AnimationName(), "stand");
  EXPECT_EQ(Bram().GetHitEventCount("attack"), 1);
}

TEST_F(ActorTest, TheIdleFollowsTheClockAndThePhaseAndIsNotRestarted) {
  using Kind = CharacterAnimationKind;
  GameplayModel& model = GameplayModel::Instance();
  const std::string idle = Unit(kBram).GetLookText(Kind::Idle), stand = Unit(kBram).GetLookText(Kind::Stand);
  ASSERT_NE(idle, stand);
  // The tested clock values stand for phases, halves for the foes and whole numbers for the
  // heroes, so setting the clock is enough to change the idle without playing turns.
  const auto idleAt = [&](float clock) {
    model.clock = clock;
    Bram().PlayIdle();
    return Bram().skeleton->AnimationName();
  };
  EXPECT_EQ(idleAt(0.5f), idle) << "before the first turn";
  EXPECT_EQ(idleAt(1.5f), idle) << "the foes' phase";
  EXPECT_EQ(idleAt(2), stand) << "the heroes' own phase";

  RunSeconds(0.25f);
  const float time = Bram().skeleton->State()->GetCurrent(0)->TrackTime();
  EXPECT_GT(time, 0.2f);
  EXPECT_EQ(idleAt(3), stand);
  // No frame runs between the two readings, so the times must match exactly; a restarted animation
  // would be back at its beginning.
  EXPECT_EQ(Bram().skeleton->State()->GetCurrent(0)->TrackTime(), time) << "the same idle goes on";

  Bram().PlayHurt();
  EXPECT_EQ(Bram().skeleton->AnimationName(), Unit(kBram).GetLookText(Kind::Hurt));
  RunSeconds(2);
  EXPECT_EQ(Bram().skeleton->AnimationName(), stand) << "a hurt ends in the idle of the moment";
}

TEST_F(ActorTest, TheEventTableHasAListPerAnimationSortedByTimeWithEqualTimesInOrder) {
  const auto namesOf = [](const std::vector<AnimationEvent>* events) {
    std::vector<std::string> names;
    for (const AnimationEvent& event : *events) names.push_back(event.name);
    return names;
  };
  for (const Shared<const Animation>& animation : Bram().skeleton->State()->Data().animations) {
    const std::vector<AnimationEvent>* events = Bram().GetAnimationEvents(animation->name);
    ASSERT_NE(events, nullptr) << animation->name;
    // This check accepts equal times in either order; the fixed order of "hit" and "shake" below
    // covers that part.
    EXPECT_TRUE(std::ranges::is_sorted(*events, {}, &AnimationEvent::time)) << animation->name;
  }
  // An animation without events has an empty list, while an unknown name gives a null pointer.
  EXPECT_EQ(namesOf(Bram().GetAnimationEvents("stand")), std::vector<std::string>{});
  EXPECT_EQ(namesOf(Bram().GetAnimationEvents("smash")), (std::vector<std::string>{"hit", "shake"}));
  EXPECT_EQ(Bram().GetAnimationEvents("no such animation"), nullptr);
}

TEST_F(ActorTest, ALargeUnitShowsNoMarkerForACellWithoutAPart) {
  UnitActor& warden = *Unit(kWarden).view;
  // Counts only enabled markers, because a hidden one is still found among the children.
  const auto markersShown = [&] {
    return std::ranges::count_if(
        warden.GetComponentsInChildren<SkeletonAnimation>(),
        [](const auto& skeleton) { return skeleton->Name().ends_with("Marker") && skeleton->Enabled(); });
  };
  // The Warden was placed on (6, 1) and also covers (6, 2), but has no part on (0, 0), so the
  // first call must show nothing.
  warden.ShowTargetMarker(0, {0, 0}, 1);
  EXPECT_EQ(markersShown(), 0);
  warden.ShowTargetMarker(0, {6, 2}, 1);
  EXPECT_EQ(markersShown(), 1);
}

TEST_F(ActorTest, ANumberSumsItsHitsAndGoesBackToThePoolOnce) {
  HitNumberPopup& popup = *GameplayModel::SpawnOverheadBar();
  // Spells the number out by the names of its digit sprites, which also tell the kind of damage.
  const auto digits = [&] {
    std::string text;
    for (const auto& digit : popup.FindChildByName("PrimaryDigitRow")->GetComponentsInChildren<Image>()) {
      text += digit->GetSprite()->Name() + " ";
    }
    return text;
  };
  popup.Bind(PopupKind::Hit, Unit(kBram), SkillEffectKind::MagicDamage);
  popup.Refresh(-8, 0);
  EXPECT_EQ(digits(), "HitMagic_8 ");
  popup.Refresh(-97, 0);
  // The second hit is added to the first, 8 + 97 = 105, and the digits are read once the count has
  // had time to get there.
  RunSeconds(0.6f);
  EXPECT_EQ(digits(), "HitMagic_1 HitMagic_0 HitMagic_5 ");

  // Two hits give 2 + 2 = 4 seconds. At 0.6 + 3.3 = 3.9 the number is still there, and 1.5 seconds
  // later it has gone.
  RunSeconds(3.3f);
  EXPECT_TRUE(popup.GetGameObject().ActiveSelf()) << "two seconds, and one for each hit";
  RunSeconds(1.5f);
  EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
  // A late call must not wake a number that has already gone back to the pool.
  popup.Show();
  EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
}

TEST_F(ActorTest, ANumberOverAUnitThatShowsAnotherFloatsAboveIt) {
  const auto place = [](UnitModel& unit, int kind = PopupKind::Hit) {
    HitNumberPopup& popup = *GameplayModel::SpawnOverheadBar();
    popup.Bind(kind, unit, SkillEffectKind::MagicDamage);
    popup.Refresh(-8, 0);
    return Ref(popup);
  };
  const auto height = [](const Ref<HitNumberPopup>& popup) {
    return popup->GetTransform().LocalPosition().y;
  };
  const Ref<HitNumberPopup> first = place(Unit(kBram));
  RunFrames(2);
  const Ref<HitNumberPopup> second = place(Unit(kBram));
  const Ref<HitNumberPopup> third = place(Unit(kBram));
  const Ref<HitNumberPopup> elsewhere = place(Unit(kWarden));
  const Ref<HitNumberPopup> status = place(Unit(kBram), PopupKind::Status);
  RunFrames(2);
  const float statusHeight = height(status);
  // Each number over the same unit stands 70 above the one before it, so the third is 140 above
  // the first.
  EXPECT_FLOAT_EQ(height(second) - height(first), 70);
  EXPECT_FLOAT_EQ(height(third) - height(first), 140);
  EXPECT_LT(height(elsewhere), height(second)) << "the Warden's first number is not raised";
  const float lowest = height(first);

  // Lets the whole stack run out, so that the next number has to start from the bottom again.
  RunSeconds(5);
  ASSERT_FALSE(first->GetGameObject().ActiveSelf());
  const Ref<HitNumberPopup> later = place(Unit(kBram));
  const Ref<HitNumberPopup> laterStatus = place(Unit(kBram), PopupKind::Status);
  RunFrames(2);
  EXPECT_FLOAT_EQ(height(later), lowest) << "the others have gone";
  EXPECT_FLOAT_EQ(height(laterStatus), statusHeight) << "a status's word keeps to its own stack";
}

TEST(ArcTest, AMissileStartsAheadOfItsShooterAndBendsUpwards) {
  const auto points = UnitActor::ArcPoints({0, 0, 0}, {-3.3f, 0.5f, 0}, 0.5f, 0.25f);
  // The missile starts 0.3 ahead, towards its target. The 3 units left are cut into thirds, at
  // -1.3 and -2.3, and both bending points have the same height.
  EXPECT_EQ(points[0], Vector3(-0.3f, 0.5f, 0));
  EXPECT_EQ(points[1], Vector3(-1.3f, 2.25f, 0));
  EXPECT_EQ(points[2], Vector3(-2.3f, 2.25f, 0));
}

}  // namespace
}  // namespace game
