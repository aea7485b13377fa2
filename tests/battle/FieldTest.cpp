/*
 * Covers the battlefield's ground, the objects on it, how figures overlap on screen, and what the
 * pointer does with them. The fixtures enter the battle during set-up, so the tests change a live
 * field. Timed things are checked by setting the model's clock and then asking for an update,
 * without playing turns. Pointer tests go the whole way round: a cell is projected to the screen,
 * the mouse is moved there, and frames are run for the input to take effect.
 */
#include <optional>

#include "battle/BattleSceneView.h"
#include "battle/actors/UnitActor.h"
#include "battle/ai/AiOptions.h"
#include "battle/field/BattleGrid.h"
#include "battle/field/BattlefieldInput.h"
#include "battle/field/CellOverlays.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldCellView.h"
#include "battle/field/FieldObject.h"
#include "battle/skills/ActionBatch.h"
#include "battle/skills/BattleSkill.h"
#include "core/UiState.h"
#include "data/rows/Rows.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using namespace sample;

// Rows under the terrain and object ids are added by the tests that use them, so each test sets
// the fields it depends on.
constexpr int kTerrain = 51990001;
constexpr int kOtherTerrain = 51990002;
constexpr int kObject = 50990001;
constexpr int kKegEffect = 33300006;

/// Bram stands on (1, 1), Wren on (1, 2), and an imp far away.
class FieldTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Arrange({{kBram, {1, 1}}, {kWren, {1, 2}}}, {{kImp, {7, 3}}});
    Enter();
  }

  static FieldCell& Ground(Cell cell) { return *BattleController::GetCell(cell); }
  /// Any skill will do where it is never used.
  static std::string SomeSkill() {
    // Given as text because a terrain row keeps its skill ids in a string.
    return std::to_string(Unit(kBram).GetBaseActionSkills().front()->skillId);
  }

  // Aims at the middle of the cell as the scene camera sees it. The frames that follow give the
  // input code time to notice the move before the next step.
  void PointAt(Cell cell) {
    const Camera& camera = *GameRoot::Instance().GetUiRootHolder()->sceneCamera;
    const Vector3 point = camera.WorldToScreenPoint(Ground(cell).GetTransform().Position());
    InputQueue::MoveMouse({point.x, point.y});
    RunFrames(3);
  }
  // The pointer gets there before the button goes down, so the press belongs to this cell and not
  // to the one the mouse was on before.
  void PressOn(Cell cell) {
    PointAt(cell);
    InputQueue::Press(KeyCode::Mouse0);
    RunFrames(3);
  }
  // Half a second after the release lets a walk or a return finish, so positions can be compared
  // exactly.
  void LetGo() {
    InputQueue::Release(KeyCode::Mouse0);
    RunSeconds(0.5f);
  }
  // Every cell of the way is visited in order, since a drag may depend on its route. A way of a
  // single cell is a plain tap.
  void Drag(const CellList& way) {
    PressOn(way.front());
    for (const Cell cell : way) PointAt(cell);
    LetGo();
  }
};

// Cells

TEST_F(FieldTest, ACellHoldsAUnitByItsOccupantAndItsTerrain) {
  UnitModel &bram = Unit(kBram), &wren = Unit(kWren);
  EXPECT_TRUE(Ground({1, 1}).CanHold(bram, false));
  EXPECT_FALSE(Ground({1, 2}).CanHold(bram, false));

  // Displacing lets Bram claim a cell that is taken, and Immovable on the one who stands there
  // overrules that.
  bram.states.push_back(UnitState::Displacing);
  EXPECT_TRUE(Ground({1, 2}).CanHold(bram, false));
  wren.states.push_back(UnitState::Immovable);
  EXPECT_FALSE(Ground({1, 2}).CanHold(bram, false));
  // What comes back is the unit left without this cell. A refused Bram gets himself back, a
  // displaced Wren is handed over, and nothing is returned when the cell is already his.
  EXPECT_EQ(Ground({1, 2}).SetOccupant(bram), bram);
  EXPECT_EQ(Ground({1, 2}).occupant, wren);
  wren.states.clear();
  EXPECT_EQ(Ground({1, 2}).SetOccupant(bram), wren);
  EXPECT_FALSE(Ground({1, 2}).SetOccupant(bram));

  // Restricted ground is not vacant even when nobody stands on it, and it holds only a unit that
  // floats.
  AddRow<CellTypeRow>(kTerrain).restricted = 1;
  Ground({3, 3}).ResetCellType(kTerrain);
  EXPECT_FALSE(Ground({3, 3}).IsVacant());
  EXPECT_FALSE(Ground({3, 3}).CanHold(wren, false));
  wren.states.push_back(UnitState::Floating);
  EXPECT_TRUE(Ground({3, 3}).CanHold(wren, false));
}

TEST_F(FieldTest, TimedTerrainGivesWayToTheBaseTerrain) {
  AddRow<CellTypeRow>(kTerrain).replaceable = 1;
  AddRow<CellTypeRow>(kOtherTerrain).blocksPath = 1;
  const EventLog changes(EventName::CellPassabilityChanged);
  FieldCell& ground = Ground({4, 0});

  ground.ApplyTypeChange({.cellTypeId = kTerrain});
  // Neither the old ground nor the new one blocks the way, so no event is sent. It reports changes
  // of passability, not of terrain.
  EXPECT_EQ(changes.Count(), 0);
  // Makes this terrain the base of the cell, to which it has to return later.
  ground.ResetCellType(kTerrain);
  // Begins at 3 and lasts 2, so it ends at 5. It blocks the path, which makes this the first
  // change worth an event.
  ground.ApplyTypeChange({.cellTypeId = kOtherTerrain, .side = Side::Enemy, .duration = 2, .startTime = 3});
  EXPECT_FALSE(ground.IsPassable());
  ASSERT_EQ(changes.Count(), 1);
  EXPECT_EQ(changes.Last().Get<Cell>(0), Cell(4, 0));

  // Has no effect, because the timed terrain in place is not marked as replaceable. At 4.5 half a
  // turn is left, which counts as 1.
  ground.ApplyTypeChange({.cellTypeId = kTerrain});
  Model().clock = 4.5f;
  ground.UpdateTypeChange();
  EXPECT_EQ(ground.GetCellTypeId(), kOtherTerrain) << "it is neither replaceable nor over";
  EXPECT_EQ(ground.GetRemainingTurns(), 1);

  // The end is inclusive: at exactly 5 the base terrain returns, and the side that owned the timed
  // one is cleared with it.
  Model().clock = 5;
  ground.UpdateTypeChange();
  EXPECT_EQ(ground.GetCellTypeId(), kTerrain);
  EXPECT_EQ(ground.GetSide(), 0);
  EXPECT_EQ(ground.GetRemainingTurns(), 0);
}

TEST_F(FieldTest, ActiveTerrainActsByItsCondition) {
  CellTypeRow& terrain = AddRow<CellTypeRow>(kTerrain);
  terrain.activationMode = 1;
  terrain.skillIds = SomeSkill();
  const Cell empty{4, 0}, underActingSide{1, 1}, underOtherSide{7, 3};
  // One row for each condition, in the order empty, acting side, other side. Condition 0 needs a
  // unit of the acting side, 1 needs an empty cell, and 2 acts regardless.
  const std::vector<std::array<bool, 3>> actsByCondition{
      {false, true, false}, {true, false, false}, {true, true, true}};

  // The row's own field is the loop counter, so each round changes the condition that the cells
  // read.
  for (terrain.actCondition = 0; terrain.actCondition < 3; ++terrain.actCondition) {
    const auto acts = [](Cell cell) {
      // The terrain is laid anew before each try, so an earlier action on the cell cannot
      // influence the answer.
      Ground(cell).ResetCellType(kTerrain);
      return bool(Ground(cell).TryCreateAction());
    };
    EXPECT_EQ((std::array{acts(empty), acts(underActingSide), acts(underOtherSide)}),
              actsByCondition[terrain.actCondition]);
  }
}

TEST_F(FieldTest, WarningsStackAndComeOffOneByOne) {
  FieldCellView& view = *Ground({0, 0}).view;
  const auto orders = [&] {
    std::vector<int> found;
    for (const auto& sprite : view.GetComponentsInChildren<SpriteRenderer>()) {
      if (sprite->Name().starts_with("StackMarker")) found.push_back(sprite->SortingOrder());
    }
    return found;
  };
  for (int i = 0; i < 3; ++i) view.AddStackMarker();
  // The first marker lies at 3044 and each further one at 3844. Removal takes one at a time from
  // the top of the stack, so the low one is the last to remain.
  EXPECT_EQ(orders(), (std::vector{3044, 3844, 3844}));
  for (int i = 0; i < 2; ++i) view.RemoveStackMarkers(false);
  EXPECT_EQ(orders(), std::vector{3044});
  view.RemoveStackMarkers(false);
  EXPECT_TRUE(orders().empty());
}

// Field objects

class FieldObjectTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    row = &AddRow<FieldObjectRow>(kObject);
    row->defaultDuration = 2;
    row->visualId = kKegEffect;
    row->maxPerWave = 1;
  }
  // A duration of 0 falls back to the row's default of 2. The result is empty when the spawn was
  // refused, which the tests use to see whether a place was free.
  static Shared<FieldObject> Place(Cell cell, float duration = 0) {
    Battle().SpawnFieldObjectAt(kObject, cell, duration);
    return Ground(cell).reservation;
  }

  FieldObjectRow* row = nullptr;
};

TEST_F(FieldObjectTest, ItLeavesWhenItsTurnsAreUp) {
  Model().clock = 3;
  const Shared<FieldObject> object = Place({4, 0});
  // Gives the object's view time to appear before a reference to it is taken.
  RunFrames(10);
  const Ref<FieldObjectView> view = object->view;
  EXPECT_TRUE(view);
  EXPECT_FALSE(Ground({4, 0}).IsFree());

  // Placed at 3 for 2 turns, it ends at 5, and what remains is rounded up: at 3.5 there are 1.5
  // left, shown as 2, and at 4.9 the last tenth still counts as 1.
  for (const auto& [clock, turns] : {std::pair{3.f, 2}, {3.5f, 2}, {4.f, 1}, {4.9f, 1}}) {
    Model().clock = clock;
    EXPECT_FALSE(object->TryExpire());
    EXPECT_EQ(object->GetRemainingTurns(), turns);
  }
  EXPECT_FALSE(Place({5, 0})) << "only one may stand";

  Model().clock = 5;
  // An empty result does not mean that it stayed. There is simply no action to carry out, and the
  // object leaves at once, which frees both the cell and the one place allowed by maxPerWave.
  EXPECT_FALSE(object->TryExpire());
  RunFrames(1);
  EXPECT_FALSE(view);
  EXPECT_TRUE(Ground({4, 0}).IsFree());
  EXPECT_TRUE(Place({5, 0}));
}

TEST_F(FieldObjectTest, ABombStaysForItsBatchEvenWithoutSkills) {
  row->actsOnExpiry = 1;
  row->maxPerWave = 2;
  // A duration of -1 has no end, so even a clock of 99 does not expire this one.
  const Shared<FieldObject> bomb = Place({4, 0}), endless = Place({5, 0}, -1);
  Model().clock = 99;
  EXPECT_FALSE(endless->TryExpire());

  // With actsOnExpiry set, a batch is returned even though it holds no skills, and the object
  // keeps its cell because the batch has yet to run.
  const Shared<ActionBatch> batch = bomb->TryExpire();
  ASSERT_TRUE(batch);
  EXPECT_TRUE(batch->skills.empty());
  EXPECT_EQ(Ground({4, 0}).reservation, bomb);
}

TEST_F(FieldObjectTest, AReplacedObjectLeavesNothingBehindAndSparesItsSuccessor) {
  row->maxPerWave = 2;
  const Shared<FieldObject> older = Place({4, 0}), newer = Place({4, 0});
  // The older object has already lost the cell, so its late clean-up must not clear the newer
  // one's reservation or take away its view.
  older->RemoveView();
  RunFrames(10);
  EXPECT_EQ(Ground({4, 0}).reservation, newer);
  EXPECT_EQ(Ground({4, 0}).view->effectAnchor->GetTransform().ChildCount(), 1);
}

TEST_F(FieldTest, AFigureInTheRowBehindKeepsItsFaceAboveTheOneInFront) {
  const Camera& camera = *GameRoot::Instance().GetUiRootHolder()->sceneCamera;
  const UnitActor& front = *Unit(kBram).view;
  const Bounds behind = Unit(kWren).view->skeleton->GetBounds();
  // The heads are big: a third of the way down from the top of the figure is the middle of the face.
  const Vector3 face{behind.center.x, behind.Max().y - behind.Size().y / 3, behind.center.z};
  const Vector3 bar =
      Unit(kWren).view->FindChildByName("Frame0")->GetComponent<SpriteRenderer>()->GetBounds().center;
  for (const auto& [what, point] : {std::pair{"face", face}, std::pair{"bar", bar}}) {
    const Vector3 onScreen = camera.WorldToScreenPoint(point);
    // Face and bar of the figure behind must lie outside the area that the front figure covers,
    // otherwise Bram would hide them.
    EXPECT_FALSE(front.CoversScreenPoint(camera, {onScreen.x, onScreen.y})) << what;
  }
}

/// Four heroes in one column, one in each row, Bram in front and Tomas at the back.
class FieldColumnTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Arrange({{kBram, {1, 0}}, {kWren, {1, 1}}, {kIsolde, {1, 2}}, {kTomas, {1, 3}}}, {{kImp, {7, 3}}});
    Enter();
  }
};

TEST_F(FieldColumnTest, EachBarSitsBetweenItsOwnFiguresBrowsAndTheChinBehindIt) {
  const Camera& camera = *GameRoot::Instance().GetUiRootHolder()->sceneCamera;
  // In pixels of the art above the head's joint, which is the chin. The brows lie 54 to 57 above it.
  const auto headPoint = [&](UnitActor& actor, Vector2 point) {
    // Goes from the head's joint to the skeleton, from there to the scene and then to the screen,
    // so the points follow the pose and the camera.
    const Bone& head = *actor.skeleton->GetSkeleton()->FindBone("head");
    return Vector2(camera.WorldToScreenPoint(
        actor.skeleton->ArtToWorld().MultiplyPoint(head.world.TransformPoint(point))));
  };
  const int column[] = {kBram, kWren, kIsolde, kTomas};
  // Compares each figure with the one behind it, so four heroes give three pairs.
  for (size_t row = 0; row + 1 < std::size(column); ++row) {
    UnitActor& front = *Unit(column[row]).view;
    UnitActor& behind = *Unit(column[row + 1]).view;
    const Bounds frame = front.FindChildByName("Frame0")->GetComponent<SpriteRenderer>()->GetBounds();
    const float barBottom = camera.WorldToScreenPoint(frame.Min()).y;
    const float barTop = camera.WorldToScreenPoint(frame.Max()).y;
    // The screen's y grows upwards. The jaw rises from the chin on either side.
    for (const Vector2 jaw : {Vector2(4, 0), Vector2(-30, 8), Vector2(38, 8)})
      EXPECT_GT(headPoint(behind, jaw).y, barTop) << "row " << row + 1 << ", jaw at " << jaw.x;
    // 58 is one above the highest point of the brows, so the bar clears them completely.
    EXPECT_LT(headPoint(front, {4, 58}).y, barBottom) << "row " << row;
  }
}

// The pointer

TEST_F(FieldTest, ADragEndsOnTheLastCellThatTheUnitCouldTake) {
  UnitModel& bram = Unit(kBram);
  PressOn({1, 1});
  PointAt({2, 1});
  // While the button is held only originCell follows the pointer. currentCell stays behind until
  // the unit is let go.
  EXPECT_EQ(bram.originCell, Cell(2, 1));
  EXPECT_EQ(bram.currentCell, Cell(1, 1));
  EXPECT_TRUE(Ground({2, 1}).view->IsRangeShown());
  EXPECT_FALSE(Ground({1, 2}).view->IsRangeShown()) << "Wren stands there";

  // This cell is out of reach, so the drag keeps the last cell that was possible, and the release
  // puts Bram on (2, 1).
  PointAt({7, 0});
  LetGo();
  EXPECT_EQ(bram.currentCell, Cell(2, 1));
  EXPECT_EQ(bram.view->GetTransform().Position(), Ground({2, 1}).GetTransform().Position());
  EXPECT_FALSE(Model().dragging);

  // The range is still measured from where he began the phase, so he may take the move back.
  Drag({{2, 1}, {2, 0}, {1, 1}});
  EXPECT_EQ(bram.currentCell, Cell(1, 1)) << "back where its phase began";
}

TEST_F(FieldTest, TapsSelectAndWalkWhileALongPressOnlyAsks) {
  const EventLog taps(EventName::SelectUnitAtCellEvent), holds(EventName::FieldObjectInfoShowEvent);
  Drag({{1, 1}});
  // A tap on free ground sends the unit selected by the first tap there, without any dragging.
  Drag({{2, 1}});
  EXPECT_EQ(Unit(kBram).currentCell, Cell(2, 1));
  EXPECT_EQ(Unit(kBram).view->GetBaseOrder(), 2650);

  // On ground without a unit a long press replaces the tap: the count stays at 2 when the button
  // is released.
  PressOn({4, 1});
  RunSeconds(GameRoot::Instance().longPressSeconds);
  LetGo();
  EXPECT_EQ(taps.Count(), 2);
  ASSERT_EQ(holds.Count(), 1);
  EXPECT_EQ(holds.Last().Get<Cell>(0), Cell(4, 1));
}

TEST_F(FieldTest, AUnitHeldStillCanStillBeDraggedOrLetGoForItsCard) {
  const EventLog taps(EventName::SelectUnitAtCellEvent), holds(EventName::FieldObjectInfoShowEvent);
  PressOn({1, 1});
  RunSeconds(GameRoot::Instance().longPressSeconds + 0.1f);
  // Holding Bram has already asked for the information, but moving on still turns the press into a
  // drag, and a drag sends no tap.
  PointAt({2, 1});
  LetGo();
  EXPECT_EQ(Unit(kBram).currentCell, Cell(2, 1));
  EXPECT_EQ(taps.Count(), 0);

  // Held and released without moving, a unit gives both events: the hold while the button is down
  // and the tap on release. Together with Bram's that makes two holds.
  PressOn({1, 2});
  RunSeconds(GameRoot::Instance().longPressSeconds + 0.1f);
  LetGo();
  ASSERT_EQ(taps.Count(), 1);
  EXPECT_EQ(taps.Last().Get<Cell>(0), Cell(1, 2));
  EXPECT_EQ(holds.Count(), 2);
  EXPECT_FALSE(Model().dragging);
}

TEST_F(FieldTest, ALongPressAsksAboutTheGroundUnderThePointerThoughAFigureInFrontReachesOverIt) {
  const EventLog holds(EventName::FieldObjectInfoShowEvent);
  Drag({{1, 1}, {2, 1}});
  ASSERT_EQ(Unit(kBram).currentCell, Cell(2, 1));
  const UnitActor& bram = *Unit(kBram).view;
  AddRow<CellTypeRow>(kTerrain);
  Ground({2, 2}).ResetCellType(kTerrain);

  // Somewhere between the two cells' middles, Bram's head lies over the ground behind him.
  const Camera& camera = *GameRoot::Instance().GetUiRootHolder()->sceneCamera;
  const Vector3 behind = camera.WorldToScreenPoint(Ground({2, 2}).GetTransform().Position());
  const Vector3 front = camera.WorldToScreenPoint(Ground({2, 1}).GetTransform().Position());
  std::optional<Vector2> overlap;
  // Walks from the middle of the rear cell to that of the front one in steps of a fiftieth and
  // takes the first point where ground and figure disagree: the ground is (2, 2) but Bram covers
  // it.
  for (float t = 0; t <= 1 && !overlap; t += 0.02f) {
    const Vector2 point(behind.x + (front.x - behind.x) * t, behind.y + (front.y - behind.y) * t);
    if (BattlefieldInput::TryGetCellAt(point) == Cell(2, 2) && bram.CoversScreenPoint(camera, point))
      overlap = point;
  }
  ASSERT_TRUE(overlap) << "no point of Bram's figure lies over the cell behind him";

  // Moves the mouse directly, because PointAt can only aim at the middle of a cell.
  InputQueue::MoveMouse(*overlap);
  RunFrames(3);
  InputQueue::Press(KeyCode::Mouse0);
  RunSeconds(GameRoot::Instance().longPressSeconds + 0.1f);
  LetGo();
  ASSERT_EQ(holds.Count(), 1);
  EXPECT_EQ(holds.Last().Get<Cell>(0), Cell(2, 2));
  EXPECT_EQ(Unit(kBram).currentCell, Cell(2, 1)) << "a press held still moves nobody";
}

TEST_F(FieldTest, AGuidedStepAllowsOnlyItsOwnDrag) {
  GuideRow& step = AddRow<GuideRow>(76990001);
  step.kind = 2;
  // Start and goal of the one drag that is allowed: from (1, 1) to (2, 1).
  step.text = "1*1|2*1";
  GameRoot::Instance().GetUiState().SetPendingId(step.id);
  const EventLog done(EventName::GuidePointerDoneEvent);

  // The first drag moves the wrong hero and the second takes the right one to the wrong cell.
  // Neither may move anyone or complete the step.
  Drag({{1, 2}, {2, 2}});
  Drag({{1, 1}, {1, 0}});
  EXPECT_EQ(Unit(kWren).currentCell, Cell(1, 2));
  EXPECT_EQ(Unit(kBram).originCell, Cell(1, 1));
  EXPECT_EQ(done.Count(), 0);

  Drag({{1, 1}, {2, 1}});
  EXPECT_EQ(Unit(kBram).currentCell, Cell(2, 1));
  EXPECT_EQ(done.Count(), 1);
}

TEST_F(FieldTest, TheInspectorMarksTheLastOfTheBestCells) {
  AiOptionSet::Ranking ranking;
  // Two cells share the best score of 7. The later one, (2, 1), is marked green as the choice,
  // while its equal at (0, 0) is cyan.
  for (const auto& [cell, score] : {std::pair{Cell(0, 0), 7.f}, {Cell(2, 1), 7.f}, {Cell(3, 1), 2.5f}}) {
    ranking.Set(cell, MakeShared<AiOption>(Unit(kBram), cell, FacingMode::Keep, score));
  }
  const auto label = [](std::string_view name) {
    return GameObject::Find(fmt::format("CellInspectorCanvas/CellInspector/{}", name))->GetComponent<Text>();
  };
  // Asks for the instance first, so that the inspector exists before it is switched on and sent
  // scores.
  CellInspector::Instance();
  CellInspector::SetSwitch(true);
  GameRoot::DispatchEvent(EventName::CellScores, {Value(ranking)});
  EXPECT_EQ(label("Cell_2_1")->GetColor(), Color(0, 1, 0, 1));
  EXPECT_EQ(label("Cell_0_0")->GetColor(), Color(0, 1, 1, 1));
  EXPECT_EQ(label("Cell_3_1")->GetText(), "2.5");
  EXPECT_EQ(label("Cell_4_1")->GetText(), "");

  // Once switched off, the inspector is gone after a frame, and new scores do not bring it back.
  CellInspector::SetSwitch(false);
  GameRoot::DispatchEvent(EventName::CellScores, {Value(ranking)});
  RunFrames(1);
  EXPECT_FALSE(GameObject::Find("CellInspectorCanvas/CellInspector"));
}

}  // namespace
}  // namespace game
