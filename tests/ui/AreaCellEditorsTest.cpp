/*
 * Tests two editors that turn sets of marked grid cells into text and back, writing each cell as
 * x*y and joining cells with a bar. The first fixture loads a scene whose grid is built from half
 * sizes and finds cells by their integer tags. The second assembles a small hierarchy by hand, in
 * which the cells are known by their object names. Both check sorting, toggling and malformed
 * text, and the first also sends random sets through the shared parser.
 */
#include <random>

#include "core/ObjectValueTags.h"
#include "core/ui/UiUtilCells.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/ExpectedError.h"
#include "support/GameTest.h"
#include "ui/framework/parts/AreaCellEditors.h"

namespace game {
namespace {

using Cells = std::vector<std::pair<int, int>>;

/// The shipped editor scene, with its grid built.
class AreaEditor : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SceneManager::LoadScene("AreaEditor");
    // The grid needs a few frames to be built before its cells can be counted or marked.
    RunFrames(3);
    editor = FindObjectOfType<AreaGridEditor>();
    ASSERT_TRUE(editor);
  }
  void Mark(int x, int y) {
    // Goes through the same toggle as an edit, so marking a cell twice clears it. Inactive cells
    // are passed over, and a coordinate outside the grid matches nothing and changes nothing.
    for (const Ref<ObjectValueTags>& tags : editor->gridRoot->GetComponentsInChildren<ObjectValueTags>())
      if (tags->GetGameObject().ActiveInHierarchy() && tags->GetPrimaryInt() == x &&
          tags->GetSecondaryInt() == y)
        editor->ToggleCell(tags->GetGameObject());
  }
  int ActiveCells() const {
    int count = 0;
    for (const Ref<ObjectValueTags>& tags : editor->gridRoot->GetComponentsInChildren<ObjectValueTags>())
      count += tags->GetGameObject().ActiveInHierarchy();
    return count;
  }

  Ref<AreaGridEditor> editor;
};

TEST_F(AreaEditor, TheDefaultGridFitsItsFrameAtSixtyFivePercent) {
  // Half sizes count the cells on each side of the centre: 2 * 7 + 1 = 15 across and 2 * 4 + 1 = 9
  // down.
  EXPECT_EQ(ActiveCells(), 15 * 9);
  EXPECT_NEAR(editor->FitFactor(), 0.65f, 1e-5);
  EXPECT_LT(editor->FitFactor(), 0.65f) << "seven steps of 0.05 in single precision";
  EXPECT_EQ(editor->gridRoot->GetRectTransform().SizeDelta(), Vector2(1500, 900));
  EXPECT_EQ(editor->widthLabel->GetText(), "7");
}

TEST_F(AreaEditor, NeitherSideShrinksBelowThreeCells) {
  // Eight decreases from 7 and five from 4 would go below 1, where both half sizes stop. That
  // leaves 3 by 3 cells, and one widening makes it 5 by 3.
  for (int i = 0; i < 8; ++i) editor->DecreaseHalfWidth();
  for (int i = 0; i < 5; ++i) editor->DecreaseHalfHeight();
  EXPECT_EQ(editor->halfWidth, 1);
  EXPECT_EQ(editor->halfHeight, 1);
  EXPECT_EQ(ActiveCells(), 9);
  EXPECT_FLOAT_EQ(editor->FitFactor(), 1);
  editor->IncreaseHalfWidth();
  EXPECT_EQ(ActiveCells(), 15);
}

TEST_F(AreaEditor, MarksAreWrittenSortedByXThenY) {
  // Marked out of order on purpose: the text follows x first and then y, with numeric order
  // putting -1 before 0.
  Mark(0, 1);
  Mark(-1, 0);
  Mark(0, 0);
  editor->WriteText();
  EXPECT_EQ(editor->inputField->GetText(), "-1*0|0*0|0*1");
  Mark(0, 0);
  EXPECT_EQ(editor->BuildText(), "-1*0|0*1");
}

TEST_F(AreaEditor, ReadingMarksExactlyTheCellsOfTheText) {
  Mark(3, 3);
  editor->inputField->SetText("");
  editor->ReadText();
  EXPECT_EQ(editor->BuildText(), "3*3") << "an empty field changes nothing";

  // The earlier mark at 3*3 must go, since a text replaces the marks instead of adding to them.
  // The -7*4 is a corner of the default grid.
  editor->inputField->SetText("2*-1|-7*4");
  editor->ReadText();
  EXPECT_EQ(editor->BuildText(), "-7*4|2*-1");

  {
    const ExpectedError outside("outside the grid");
    // The 9 passes the half width of 7 and the 5 the half height of 4. Both cells are left out
    // under a single log message, and the valid 0*0 is still applied.
    editor->ApplyText("0*0|9*0|0*5");
    EXPECT_EQ(outside.Count(), 1);
  }
  EXPECT_EQ(editor->BuildText(), "0*0");

  EXPECT_THROW(editor->ApplyText("1*x"), FormatError);
  EXPECT_EQ(editor->BuildText(), "0*0") << "a refused text keeps the marks";

  editor->ClearText();
  EXPECT_EQ(editor->BuildText(), "");
  EXPECT_EQ(editor->inputField->GetText(), "");
}

TEST_F(AreaEditor, RandomCellSetsComeBackThroughTheParser) {
  // A fixed seed makes each run try the same sets, so a failure can be repeated.
  std::mt19937 random(2718);
  for (int round = 0; round < 1000; ++round) {
    Cells cells;
    for (int x = -7; x <= 7; ++x)
      for (int y = -4; y <= 4; ++y)
        if (random() % 5 == 0) cells.emplace_back(x, y);
    const std::string text = WriteCellSetText(cells);
    const OrderedSet<Vector2> parsed = UiUtil::ParseCellSet(text);
    ASSERT_EQ(parsed.size(), cells.size()) << text;
    for (const auto& [x, y] : cells) ASSERT_TRUE(parsed.Contains(Vector2(x, y))) << text;
    // Every fiftieth round, 20 in all, also goes through the grid. The texts can be compared
    // directly because the loops above list cells by x and then y, the order the editor writes.
    if (round % 50 == 0) {
      editor->ApplyText(text);
      ASSERT_EQ(editor->BuildText(), text);
    }
  }
}

// The picker over a fixed grid

class AreaPicker : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The field and button exist under the same parent before the picker is spawned beside them.
    GameObject& tool = GameObject::Create("Tool");
    GameObject& field =
        GameObject::Create(std::string(AreaCellPicker::kInputFieldName), &tool.GetTransform());
    field.AddComponent<InputField>();
    GameObject::Create(std::string(AreaCellPicker::kWriteButtonName), &tool.GetTransform());
    picker = &Spawn<AreaCellPicker>("Cells", &tool.GetTransform());
    // The child order gives the indices used by Cell. The last name holds no coordinates, so it
    // can be selected but not written.
    for (const char* name : {"0*0", "1*0", "-2*3", "bad"}) {
      GameObject& cell = GameObject::Create(name, &picker->GetTransform());
      cell.AddComponent<Image>();
      GameObject::Create("Label", &cell.GetTransform()).AddComponent<Text>().SetText(name);
    }
    RunFrames(2);
  }
  GameObject& Cell(int index) { return picker->GetTransform().GetChild(index).GetGameObject(); }

  Ref<AreaCellPicker> picker;
};

TEST_F(AreaPicker, TogglesWritesAndReadsItsCells) {
  picker->ToggleCell(Cell(2));
  picker->ToggleCell(Cell(1));
  picker->ToggleCell(Cell(0));
  EXPECT_EQ(picker->BuildText(), "-2*3|0*0|1*0");
  picker->ToggleCell(Cell(1));
  EXPECT_EQ(picker->BuildText(), "-2*3|0*0");

  // The old selection is dropped first, or -2*3 would remain. The result counts the entries read,
  // including 5*5, which has no cell, and the repeated 0*0, which toggles on and off again. The
  // line ending after the last entry does no harm.
  EXPECT_EQ(picker->ApplyText("1*0|5*5|0*0|0*0\r\n"), 4);
  ASSERT_EQ(picker->Selected().size(), 1u) << "0*0 is listed twice and ends unselected";
  EXPECT_EQ(picker->Selected()[0]->Name(), "1*0");

  picker->ToggleCell(Cell(3));
  // Selecting the cell named "bad" succeeds; the failure comes when its name has to be read as
  // coordinates.
  EXPECT_THROW(picker->BuildText(), FormatError);
}

}  // namespace
}  // namespace game
