/*
 * Drives the map editor in its real scene and checks that what it shows, changes and writes back
 * agrees with the wave rows. The fixture loads the scene and waits for the board, the panel and
 * the views; a test then picks a wave, edits through the board or the panel and compares the
 * exported texts. Views load over several frames, while the exports follow the board's pieces, so
 * tests wait before they count figures. The round counter in the shared UI state selects the wave,
 * counted from 1. The last two tests need no scene and check equality, hashing and order of single
 * pieces.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "base/Parse.h"
#include "base/Text.h"
#include "battle/editor/MapEditorBoard.h"
#include "battle/editor/MapEditorEntries.h"
#include "battle/editor/MapEditorPanel.h"
#include "battle/editor/MapPieceViews.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "support/ExpectedError.h"
#include "support/GameTest.h"
#include "ui/framework/UIPanelManager.h"
#include "util/ui/FilterList.h"

namespace game {
namespace {

constexpr int kImp = 10100001;
constexpr int kWarden = 10100005;
constexpr int kLanternLight = 51000001;

/// The text as the battle set-up would write it in the editor's order: rows, then columns, then times.
bool IsSortedByRowColumnTime(std::string_view text, int xPart, int yPart, int timePart) {
  // Tuples compare from left to right, so putting the row first, then the column, then the time
  // gives the editor's order without a comparison of its own.
  std::vector<std::tuple<float, float, float>> keys;
  for (const std::string& entry : Split(text, '|', EmptyParts::Drop)) {
    const std::vector<std::string> parts = Split(entry, '*');
    // A negative timePart means that the entries carry no time. They then share the key 0, and the
    // row and column decide alone.
    keys.emplace_back(ParseFloat(parts[yPart]), ParseFloat(parts[xPart]),
                      timePart < 0 ? 0.0f : ParseFloat(parts[timePart]));
  }
  return std::ranges::is_sorted(keys);
}

/// The shipped editor scene, started from a running game, showing the editor's stage.
class MapEditor : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SceneManager::LoadScene("MapEditor");
    // The instance is fetched again at each step, because the board appears some time after the
    // scene is asked for and is ready later still.
    ASSERT_TRUE(RunUntil([&] {
      board = MapEditorBoard::Instance();
      return board && board->IsReady();
    }));
    panel = MapEditorPanel::Instance();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(WaitForPieces());
  }

  /// Until every unit and object of the shown wave has its view.
  bool WaitForPieces() {
    return RunUntil([&] {
      // The numbers to reach come from the wave's text, so this suits edits that leave the number
      // of pieces alone. A test that adds a piece waits for its own count, and so does the broken
      // wave, whose unusable entries would keep the counts apart.
      const Shared<WaveRow>& wave = board->GetMap();
      return wave && Count(board->GetUnitFigures()) == Count(Split(wave->unitsText, '|', EmptyParts::Drop)) &&
             Count(board->GetObjectViews()) == Count(Split(wave->objectsText, '|', EmptyParts::Drop));
    });
  }

  void ShowWave(int waveId) {
    const int index = IndexOf(board->GetMapIds(), std::to_string(waveId));
    ASSERT_GE(index, 0) << "the editor's stage lists wave " << waveId;
    // The counter starts at 1 and the index at 0, so the first wave of the list is shown with a
    // counter of 1.
    GameBehaviour::GetUiState().roundCounter = static_cast<float>(index + 1);
    board->LoadMap();
    ASSERT_TRUE(WaitForPieces());
  }

  Ref<MapUnitFigure> FigureAt(Cell cell) const {
    for (const Ref<MapUnitFigure>& figure : board->GetUnitFigures()) {
      // The first match wins, so the result is unambiguous only while a single unit stands on the
      // cell.
      if (figure && figure->piece->position == cell) return figure;
    }
    return nullptr;
  }

  Ref<MapCellEntry> EntryOf(MapPieceKind kind) const {
    for (const Ref<FilterListItem>& item : panel->GetCellList()->AllItems()) {
      const Ref<MapCellEntry> entry = item.As<MapCellEntry>();
      // The cast gives null for list items of another type, and those are passed over.
      if (entry && entry->GetPiece()->kind == kind) return entry;
    }
    return nullptr;
  }

  static void Edit(const Ref<InputField>& field, std::string_view text) {
    field->SetText(text);
    // Reports the text that the field holds after the assignment, so the listeners see the same
    // value as a later GetText.
    field->onEndEdit(field->GetText());
  }

  Ref<MapEditorBoard> board;
  Ref<MapEditorPanel> panel;
};

TEST_F(MapEditor, RewritesEveryShippedWaveThatIsStoredInItsOrder) {
  int waves = 0;
  std::vector<int> fullyReproduced;
  for (const Shared<WaveRow>& wave : ConfigTables::GetTable<WaveRow>()) {
    SCOPED_TRACE(wave->id);
    ShowWave(wave->id);
    // An unknown id is written back as 0, so the comparisons below make sense only when the board
    // knows all of the wave's ids.
    ASSERT_TRUE(board->AllIdsKnown());
    // A cells text has one order only.
    EXPECT_EQ(board->ExportCells(), wave->cellsText);
    // A unit is stored as id*column*row, an object as id*time*column*row, hence the different part
    // numbers and the -1 for units.
    const bool unitsSorted = IsSortedByRowColumnTime(wave->unitsText, 1, 2, -1);
    const bool objectsSorted = IsSortedByRowColumnTime(wave->objectsText, 2, 3, 1);
    if (unitsSorted) {
      EXPECT_EQ(board->ExportUnits(), wave->unitsText);
    }
    if (objectsSorted) {
      EXPECT_EQ(board->ExportObjects(), wave->objectsText);
    }
    if (unitsSorted && objectsSorted) {
      // Has to exist before VerifyExports runs in order to count its lines. There is one for each
      // of the three texts: cells, units and objects.
      const ExpectedError verified("true");
      board->VerifyExports();
      EXPECT_EQ(verified.Count(), 3);
      fullyReproduced.push_back(wave->id);
    }
    ++waves;
  }
  // Guards against a loop that passes because the table was empty or cut short.
  EXPECT_EQ(waves, 13);
  // The others list a unit or an object of a nearer row after one of a farther row.
  EXPECT_EQ(fullyReproduced,
            (std::vector<int>{27001011, 27001012, 27001021, 27002011, 27400011, 27400021, 27400051}));
}

TEST_F(MapEditor, PutsAnObjectOnTheSpareCellFirstAndKeepsIt) {
  // Stored as "50000002*1*5*2|50000003*3*-1*-1": the spare cell's row -1 comes before row 2.
  ShowWave(27001032);
  EXPECT_EQ(board->ExportObjects(), "50000003*3*-1*-1|50000002*1*5*2");
  const ExpectedError objects("false");
  const ExpectedError others("true");
  board->VerifyExports();
  // The objects text holds the same entries in another order, so it alone is reported as
  // different; the cells and units texts still agree.
  EXPECT_EQ(objects.Count(), 1);
  EXPECT_EQ(others.Count(), 2);
}

TEST_F(MapEditor, WritesUnitsStoredOutOfOrderByRowThenColumn) {
  ShowWave(27002022);  // stored as "10100006*4*1|10100003*5*0|10100003*5*3"
  // The rows are 0, 1 and 3. The column would put the unit at (4, 1) first, but it counts only
  // between units of the same row.
  EXPECT_EQ(board->ExportUnits(), "10100003*5*0|10100006*4*1|10100003*5*3");
}

TEST_F(MapEditor, DragsACellsTypeAndUnitToAnotherCell) {
  ShowWave(27001012);  // a lantern light at (2, 2), an imp at (4, 2)
  board->PlaceUnit(kImp, {2, 2}, nullptr);
  // The figure of the placed imp arrives later than its piece, so the move waits until both
  // figures are there.
  ASSERT_TRUE(RunUntil([&] { return Count(board->GetUnitFigures()) == 2; }));
  EXPECT_EQ(board->ExportUnits(), "10100001*2*2|10100001*4*2");

  panel->MoveCellContents(*board->FindCell({2, 2}), *board->FindCell({3, 2}), false);
  ASSERT_TRUE(RunUntil([&] { return Count(board->GetUnitFigures()) == 2; }));
  std::vector<std::string> cells(32, "0");
  // The cells are listed row by row, eight to a row and four rows in all, so (3, 2) is entry 2 x 8
  // + 3 = 19.
  cells[2 * 8 + 3] = std::to_string(kLanternLight);
  EXPECT_EQ(board->ExportCells(), Join("|", cells));
  EXPECT_EQ(board->ExportUnits(), "10100001*3*2|10100001*4*2");
  // A cell keeps a piece even when it has no type, with the id 0. GetPiecesAt does not count that
  // one, so it comes back empty.
  EXPECT_EQ(board->FindCell({2, 2})->piece->id, 0);
  EXPECT_TRUE(board->GetPiecesAt({2, 2}).empty());
  EXPECT_TRUE(panel->HasUnsavedChanges());
}

TEST_F(MapEditor, MovesOnlyWhatTheTogglesShow) {
  ShowWave(27001012);
  board->PlaceUnit(kImp, {2, 2}, nullptr);
  ASSERT_TRUE(RunUntil([&] { return Count(board->GetUnitFigures()) == 2; }));
  // Switching off the cell types makes the move below take the imp and leave the lantern light
  // where it is.
  UiUtil::FindChildComponentOf<Toggle>(*panel, MapEditorPanel::ToggleName(MapPieceKind::CellType))
      ->SetIsOn(false);
  panel->MoveCellContents(*board->FindCell({2, 2}), *board->FindCell({3, 2}), false);
  ASSERT_TRUE(RunUntil([&] { return Count(board->GetUnitFigures()) == 2; }));
  EXPECT_EQ(board->FindCell({2, 2})->piece->id, kLanternLight);
  EXPECT_EQ(board->ExportUnits(), "10100001*3*2|10100001*4*2");

  // Nothing shown to move: no change, and the unsaved flag as it was.
  panel->OnConfirmClick();
  panel->MoveCellContents(*board->FindCell({0, 0}), *board->FindCell({1, 0}), false);
  // The confirmation cleared the flag that the earlier move had set, so a false here shows that
  // moving an empty cell does not set it again.
  EXPECT_FALSE(panel->HasUnsavedChanges());
}

TEST_F(MapEditor, TakesAFieldObjectsTimeAsAFloat) {
  ShowWave(27001021);  // an oil flask at (2, 3), at time 2
  // The entries of the clicked cell fill the panel's list, which is where EntryOf looks.
  panel->OnCellClicked({2, 3});
  const Ref<MapCellEntry> entry = EntryOf(MapPieceKind::FieldObject);
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->TimeField()->GetGameObject().ActiveSelf());
  Edit(entry->TimeField(), "1.5");
  ASSERT_TRUE(WaitForPieces());
  // The new time stands before the column and row, and the flask keeps its cell (2, 3).
  EXPECT_EQ(board->ExportObjects(), "50000003*1.5*2*3");
  EXPECT_TRUE(panel->HasUnsavedChanges());

  // A time that does not read keeps the last one.
  const Ref<MapCellEntry> again = EntryOf(MapPieceKind::FieldObject);
  Edit(again->TimeField(), "soon");
  ASSERT_TRUE(WaitForPieces());
  EXPECT_EQ(board->ExportObjects(), "50000003*1.5*2*3");
  // The field is set back as well, so the text on screen and the stored time do not drift apart.
  EXPECT_EQ(again->TimeField()->GetText(), "1.5");
}

TEST_F(MapEditor, ShowsTheMarkersOfTheCharacterThatAnIdEditNames) {
  ShowWave(27001012);
  panel->OnCellClicked({2, 2});  // the cell type comes first, so no detail panel opens
  panel->OnCellClicked({4, 2});
  RunFrames(3);
  UIPanelManager::CloseAllPanels(true);
  const Ref<MapUnitFigure> figure = FigureAt({4, 2});
  ASSERT_TRUE(figure);
  EXPECT_TRUE(figure->Markers().empty());

  Edit(EntryOf(MapPieceKind::Unit)->IdField(), std::to_string(kWarden));
  // The figure was fetched before the edit and is asked again here: the edit gives the same figure
  // another model. The skeleton is waited for because the model takes time to load.
  ASSERT_TRUE(
      RunUntil([&] { return figure->Model() && figure->Model()->GetComponent<SkeletonAnimation>(); }));
  // The warden's mask is body part number 2, its breastplate number 1.
  EXPECT_EQ(figure->MarkerNumbers(), (std::vector<int>{2, 1}));
  ASSERT_EQ(Count(figure->Markers()), 2);
  for (int j = 0; j < 2; ++j) {
    // Markers stand side by side 0.3 apart in the order of MarkerNumbers, the first at 0 and the
    // second at 0.3.
    EXPECT_FLOAT_EQ(figure->Markers()[j]->GetTransform().LocalPosition().x, 0.3f * static_cast<float>(j));
    EXPECT_EQ(figure->Markers()[j]->GetComponent<SpriteRenderer>()->SortingOrder(), 5000);
  }
  // The template is chosen by the part's number and not by the marker's place in the list: the
  // first marker shows part 2 and so uses template 2.
  EXPECT_EQ(figure->Markers()[0]->GetComponent<SpriteRenderer>()->GetSprite(),
            board->markerTemplates[2]->GetSprite());
  EXPECT_EQ(board->ExportUnits(), "10100005*4*2");

  // Back to the imp, which has none: the list is emptied, not grown.
  Edit(EntryOf(MapPieceKind::Unit)->IdField(), std::to_string(kImp));
  RunFrames(3);
  EXPECT_TRUE(figure->MarkerNumbers().empty());
  EXPECT_TRUE(figure->Markers().empty());
  // An id that does not read leaves the piece as it is.
  Edit(EntryOf(MapPieceKind::Unit)->IdField(), "imp");
  EXPECT_EQ(board->ExportUnits(), "10100001*4*2");
}

TEST_F(MapEditor, OrdersAFiguresModelByItsCell) {
  ShowWave(27001012);
  board->PlaceUnit(kImp, {2, 1}, nullptr);
  board->PlaceUnit(kImp, {2, 3}, nullptr);
  // A figure can exist before its model does, so both are checked before the sorting order is read
  // from the model.
  ASSERT_TRUE(RunUntil([&] {
    return FigureAt({2, 1}) && FigureAt({2, 1})->Model() && FigureAt({2, 3}) && FigureAt({2, 3})->Model();
  }));
  const auto orderAt = [&](Cell cell) {
    return FigureAt(cell)->Model()->GetComponent<SkeletonAnimation>()->SortingOrder();
  };
  // (3 - 1) x 1000 + (8 - 2) x 100, and 50 over it.
  EXPECT_EQ(orderAt({2, 1}), 2650);
  // Row 3 gives (3 - 3) x 1000 + 600 + 50 = 650, so a figure of a farther row is drawn behind one
  // of a nearer row.
  EXPECT_LT(orderAt({2, 3}), orderAt({2, 1}));
  EXPECT_EQ(FigureAt({2, 1})->Model()->GetTransform().LocalEulerAngles().y, 180);
}

TEST_F(MapEditor, ReusesTheFigureOfAnEqualUnitOnly) {
  ShowWave(27001012);
  // The wave already has this imp on this cell. An equal piece adds no second figure, whereas
  // another id on the same cell does.
  board->PlaceUnit(kImp, {4, 2}, nullptr);
  RunFrames(3);
  EXPECT_EQ(Count(board->GetUnitFigures()), 1);
  board->PlaceUnit(10100002, {4, 2}, nullptr);
  ASSERT_TRUE(RunUntil([&] { return Count(board->GetUnitFigures()) == 2; }));
  EXPECT_EQ(Count(board->GetPiecesAt({4, 2})), 2);

  // Removal goes by equality, so a newly built piece will do. The repeated call finds nothing and
  // must leave the imp's figure alone.
  board->Remove(MapPiece(MapPieceKind::Unit, 10100002, {4, 2}, 0));
  board->Remove(MapPiece(MapPieceKind::Unit, 10100002, {4, 2}, 0));
  EXPECT_EQ(Count(board->GetUnitFigures()), 1);
  board->Remove(*board->FindCell({2, 2})->piece);
  // Removing a cell type resets the cell's piece to id 0 and does not leave the cell without a
  // piece.
  EXPECT_EQ(board->FindCell({2, 2})->piece->id, 0);
  EXPECT_EQ(board->ExportCells(), Join("|", std::vector<std::string>(32, "0")));
}

TEST_F(MapEditor, ForgetsTheViewsStillLoadingForAMapOrPieceThatWasTakenBack) {
  ShowWave(27001021);
  GameBehaviour::GetUiState().roundCounter = 1;
  board->LoadMap();
  // No frame runs between these loads and edits, so the views asked for by each step may still be
  // on their way when the next one makes them obsolete.
  board->LoadMap();
  board->PlaceUnit(kImp, {0, 0}, nullptr);
  board->PlaceObject(50000003, {1, 0}, 1, nullptr);
  board->Remove(MapPiece(MapPieceKind::Unit, kImp, {0, 0}, 0));
  // The time has to be given too, because pieces that differ in time are not equal and the object
  // would stay.
  board->Remove(MapPiece(MapPieceKind::FieldObject, 50000003, {1, 0}, 1));
  RunFrames(10);
  EXPECT_EQ(board->ExportUnits(), "10100001*5*1|10100001*6*2");
  EXPECT_EQ(board->ExportObjects(), "");
  // The two imps of the first wave and nothing else: a late view from an earlier load or from the
  // removed imp would raise the count.
  EXPECT_EQ(Count(board->GetUnitFigures()), 2);
}

TEST_F(MapEditor, StepsWithinTheStagesWaves) {
  // The stage lists 13 waves, so this is the last one, and 1 is the first. Stepping past either
  // end leaves the counter as it was.
  GameBehaviour::GetUiState().roundCounter = 13;
  board->NextMap();
  EXPECT_EQ(GameBehaviour::GetUiState().roundCounter, 13);
  GameBehaviour::GetUiState().roundCounter = 1;
  board->PreviousMap();
  EXPECT_EQ(GameBehaviour::GetUiState().roundCounter, 1);
  EXPECT_EQ(board->GetMap()->id, 27001011);

  // Changes hold the map until they are confirmed.
  panel->unsavedChanges = true;
  panel->OnNextClick();
  // Gives a change of map the time to happen, so that the check below does not pass merely by
  // being early.
  RunSeconds(0.5f);
  EXPECT_EQ(board->GetMap()->id, 27001011);
  panel->OnConfirmClick();
  panel->OnNextClick();
  RunSeconds(0.5f);
  EXPECT_EQ(board->GetMap()->id, 27001012);
  EXPECT_EQ(panel->GetMapNumber(), 2);
}

TEST_F(MapEditor, ListsThePaletteByKindAndSearchesItAsTyped) {
  panel->OpenPalette();
  const auto& palette = panel->GetFilteredPalette();
  // Makes sure there is something to look at before the first and last elements are read.
  ASSERT_GT(palette.Count(), 8);
  // Field objects, then characters, then cell types.
  EXPECT_EQ(MapPaletteEntry::RowTypeToKind(*palette.begin()->second), MapPieceKind::FieldObject);
  EXPECT_EQ(MapPaletteEntry::RowTypeToKind(*std::prev(palette.end())->second), MapPieceKind::CellType);

  const Ref<FilterList> list = panel->GetPaletteList();
  Ref<MapPaletteEntry> imp;
  for (const Ref<FilterListItem>& item : list->AllItems()) {
    if (item->GetGameObject().Name() == "Unit10100001") imp = item.As<MapPaletteEntry>();
  }
  ASSERT_TRUE(imp);
  // The first argument selects what is compared: 0 finds the unit by its id and 1 by its name. The
  // caller has to pass lower-case text, since the entry does not convert what it is given.
  EXPECT_TRUE(imp->Matches(0, "10100001"));
  EXPECT_TRUE(imp->Matches(1, "imp"));
  EXPECT_FALSE(imp->Matches(1, "Imp")) << "only the entry's text is lower-cased";
  EXPECT_FALSE(imp->Matches(2, "imp"));
}

TEST_F(MapEditor, ShowsWhatItCanOfABrokenWaveWithAWarningForEachEntry) {
  WaveRow& wave = AddRow<WaveRow>(27999001);
  // Five entries for 32 cells. The third does not read, the fourth is a real type and the fifth is
  // a number without a row.
  wave.cellsText = "0|0|x|51000001|51999999";
  wave.unitsText = "10100001*1*1|oops|10199999*2*2|10100001*9*1";
  wave.objectsText = "50000003*2*3|50000003*1.5*4*0|50000003*1*12*12";
  StageConfigRow& stage = AddRow<StageConfigRow>(21999001);
  // The stage lists the broken wave alone, so selecting the stage is enough to make the editor
  // load it.
  stage.mapListText = "27999001";
  GameBehaviour::GetUiState().selectedEntryId = stage.id;

  std::vector<std::string> warnings;
  {
    // The sink lives for this block only, so warnings logged later are not counted. Filtering by
    // the wave's id keeps out lines about other things.
    const LogSink sink([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning && ContainsText(line, "27999001")) warnings.emplace_back(line);
    });
    board->OnRootReady();
    RunFrames(5);
  }
  // Cells: "x", the unknown type, and the short text; units: "oops", the unknown character, (9, 1); objects:
  // the entry of three parts, (12, 12).
  EXPECT_EQ(Count(warnings), 8) << Join("\n", warnings);
  EXPECT_EQ(board->FindCell({3, 0})->piece->id, kLanternLight);
  // An unknown type stays on its cell, where it can be seen, but the export below writes 0 for it.
  // The text is also filled up to 32 entries: the five given and 27 zeros.
  EXPECT_EQ(board->FindCell({4, 0})->piece->id, 51999999);
  EXPECT_FALSE(board->AllIdsKnown());
  EXPECT_EQ(board->ExportCells(), "0|0|0|51000001|0|" + Join("|", std::vector<std::string>(27, "0")));
  // The unknown character gets a figure too, which makes three, although the units text leaves it
  // out. Only "oops" yields nothing.
  ASSERT_TRUE(
      RunUntil([&] { return Count(board->GetUnitFigures()) == 3 && Count(board->GetObjectViews()) == 2; }));
  // A place outside the board earns a warning but is kept, so (9, 1) here and (12, 12) below are
  // written back unchanged.
  EXPECT_EQ(board->ExportUnits(), "10100001*1*1|10100001*9*1");
  EXPECT_EQ(board->ExportObjects(), "50000003*1.5*4*0|50000003*1*12*12");
}

TEST_F(MapEditor, ThePointerClicksAndDropsWithTheLeftButtonBetweenCellsOnly) {
  MapEditorPointer& pointer = *board->pointer;
  const auto screenPoint = [&](Cell cell) -> Vector2 {
    // Goes through the main camera, so that the pointer has to find its way back from a screen
    // position to the cell.
    return Camera::Main()->WorldToScreenPoint(board->FindCell(cell)->GetTransform().Position());
  };
  // As the event system does, one record for each button, updated in place.
  PointerEventData left;
  PointerEventData right;
  right.button = PointerEventData::InputButton::Right;
  right.pointerId = -2;
  const auto press = [&](PointerEventData& event, Cell cell) {
    event.position = screenPoint(cell);
    pointer.OnPointerDown(event);
  };
  std::vector<Cell> clicked;
  std::vector<std::pair<Cell, Cell>> dropped;
  Tracked listening;
  // The callbacks hold the two lists by reference, so they may be called only while this test's
  // variables exist.
  pointer.clicked = {&listening, [&](MapEditorCell& cell) { clicked.push_back(cell.position); }};
  pointer.dropped = {&listening, [&](MapEditorCell& from, MapEditorCell& to, bool copy) {
                       EXPECT_FALSE(copy);
                       dropped.push_back({from.position, to.position});
                     }};

  press(right, {1, 1});
  // Press and release on one cell would be a click with the left button; with the right one
  // nothing may be reported.
  pointer.OnPointerUp(right);
  EXPECT_TRUE(clicked.empty());

  press(left, {1, 1});
  pointer.OnPointerUp(left);
  EXPECT_EQ(clicked, (std::vector<Cell>{{1, 1}}));

  press(left, {1, 1});
  // The same record is moved before the release. Ending on another cell makes it a drop, and the
  // click count checked at the end stays at 1.
  left.position = screenPoint({6, 3});
  pointer.OnPointerUp(left);
  EXPECT_EQ(dropped, (std::vector<std::pair<Cell, Cell>>{{{1, 1}, {6, 3}}}));

  // Let go over the sky: the press is forgotten, and a later release does nothing.
  press(left, {2, 0});
  left.position = {10, 740};
  pointer.OnPointerUp(left);
  // Back on the cell that was pressed: if the press were still remembered, this release would
  // count as a click.
  left.position = screenPoint({2, 0});
  pointer.OnPointerUp(left);
  EXPECT_EQ(Count(clicked), 1);
  EXPECT_EQ(Count(dropped), 1);
}

TEST(MapPieceTest, IsEqualByKindIdTimeAndNearlyTheSameCell) {
  const MapPiece piece(MapPieceKind::Unit, 0, {1, 2}, 0);
  // The column differs by a millionth, which is treated as the same cell.
  EXPECT_TRUE(piece.Equals(MapPiece(MapPieceKind::Unit, 0, {1.000001f, 2}, 0)));
  EXPECT_FALSE(piece.Equals(MapPiece(MapPieceKind::FieldObject, 0, {1, 2}, 0)));
  EXPECT_FALSE(piece.Equals(MapPiece(MapPieceKind::Unit, 0, {1, 2}, 0.5f)));
  const MapPiece notANumber(MapPieceKind::FieldObject, 0, {1, 2}, std::numeric_limits<float>::quiet_NaN());
  // NaN differs from itself, so two pieces with that time are unequal even if all else agrees. The
  // next line passes because a piece is always equal to itself as an object.
  EXPECT_FALSE(notANumber.Equals(MapPiece(notANumber.kind, 0, {1, 2}, notANumber.time)));
  EXPECT_TRUE(notANumber.Equals(notANumber));
  // Both zeros hash alike: kind 2, and 1.0f is 0x3f800000, 2.0f is 0x40000000.
  EXPECT_EQ(MapPiece(MapPieceKind::FieldObject, 0, {1, 2}, -0.0f).GetHashCode(),
            2 ^ (0x3f800000 ^ static_cast<std::int32_t>(0x40000000u << 2)));
}

TEST(MapPieceTest, SortsByRowThenColumnThenTime) {
  const MapPiece a(MapPieceKind::FieldObject, 0, {5, 1}, 2);
  const MapPiece b(MapPieceKind::FieldObject, 0, {5, 1}, 1.5f);
  const MapPiece c(MapPieceKind::FieldObject, 0, {0, 2}, 0);
  const MapPiece spare(MapPieceKind::FieldObject, 0, kAnyCell, 9);
  // Same cell, so the time decides: 2 comes after 1.5.
  EXPECT_GT(MapEditorBoard::ComparePieces(a, b), 0);
  // The nearer row wins although its column 5 is greater than 0.
  EXPECT_LT(MapEditorBoard::ComparePieces(a, c), 0);
  // The spare cell has row -1 and comes before the real rows, whatever its time.
  EXPECT_LT(MapEditorBoard::ComparePieces(spare, b), 0);
  EXPECT_EQ(MapEditorBoard::ComparePieces(a, a), 0);
}

}  // namespace
}  // namespace game
