/*
 * Lets a designer mark cells by click and turns the marks into cell-set text and back. Both tools
 * write through WriteCellSetText, but they hold their state differently. The picker works on cells
 * that already exist and keeps a list of the selected ones, with the sprites merely following. The
 * grid editor makes its own cells, keeps their coordinates in value tags, and treats the sprite
 * itself as the mark, so any Rebuild clears the marks.
 */
#include "ui/framework/parts/AreaCellEditors.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ObjectValueTags.h"
#include "core/ui/UiUtilCells.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Text.h"
#include "ui/framework/ClickListener.h"

namespace game {
namespace {

// Only for display in the grid editor: its text is built from the tags, so this pattern can differ
// from the x*y of the tables.
constexpr char kLabelPattern[] = "{0},{1}";
constexpr float kLabelFontSize = 20;

// The pair has to go first; removing the bare line feeds before it would leave stray carriage
// returns behind.
std::string WithoutLineBreaks(std::string_view text) { return Replace(Replace(text, "\r\n", ""), "\n", ""); }

/// What a picker cell's label says it is. Throws `FormatError` for a label that is not `x*y`.
std::pair<int, int> CellOfLabel(const std::string& label) {
  // A label of 3*-2 gives (3, -2). An empty label has no two parts and throws, which is how a cell
  // without a label fails too.
  const std::vector<std::string> parts = Split(label, '*');
  if (parts.size() != 2) throw FormatError(fmt::format("The cell label \"{}\" is not x*y", label));
  return {ParseInt(parts[0]), ParseInt(parts[1])};
}

}  // namespace

std::string WriteCellSetText(std::vector<std::pair<int, int>> cells) {
  // Sorting makes the text independent of the click order: (1, 0), (-1, 2), (-1, -3) gives
  // -1*-3|-1*2|1*0. Duplicates are kept, and an empty set gives an empty text.
  std::ranges::sort(cells);
  std::string text;
  for (const auto& [x, y] : cells) {
    if (!text.empty()) text += '|';
    text += fmt::format("{}*{}", x, y);
  }
  Log::Info("{}", text);
  return WithoutLineBreaks(text);
}

// The picker

void AreaCellPicker::Describe(TypeBuilder<AreaCellPicker>& type) {
  type.Base<GameBehaviour>()
      .Field("offSprite", &AreaCellPicker::offSprite)
      .Field("onSprite", &AreaCellPicker::onSprite);
}

void AreaCellPicker::Init() {
  selected.clear();
  const Ref<Transform> parent = GetTransform().Parent();
  // Without a parent, or without one of the buttons, the cells can still be clicked; only the
  // missing action is absent.
  if (parent) {
    if (const Ref<Transform> write = parent->Find(kWriteButtonName))
      ClickListener::Attach(write->GetGameObject()).onClick = {this, &AreaCellPicker::WriteText};
    if (const Ref<Transform> read = parent->Find(kReadButtonName))
      ClickListener::Attach(read->GetGameObject()).onClick = {this, &AreaCellPicker::ReadText};
  }
  // Unlike the buttons, the field is not looked up under the parent but by its name alone.
  if (const Ref<GameObject> field = GameObject::Find(kInputFieldName)) {
    inputField = field->GetComponent<InputField>();
    ClickListener::Attach(*field).onClick = {this, [](GameObject&) {}};
  }
  for (int i = 0; i < GetTransform().ChildCount(); ++i) {
    GameObject& cell = GetTransform().GetChild(i).GetGameObject();
    ClickListener::Attach(cell).onClick = {this, &AreaCellPicker::ToggleCell};
    // ApplyText finds cells by object name while BuildText reads their labels, so name and label
    // must agree for a text to survive the round trip.
    cellsByName.Set(cell.Name(), &cell);
  }
}

void AreaCellPicker::ToggleCell(GameObject& cell) {
  // Membership in the list decides whether the cell is on, not its sprite, so a cell without an
  // image can be selected as well.
  const auto found = std::ranges::find(selected, Ref<GameObject>(&cell));
  const Ref<Image> image = cell.GetComponent<Image>();
  if (found != selected.end()) {
    selected.erase(found);
    if (image) image->SetSprite(offSprite);
  } else {
    selected.push_back(&cell);
    if (image) image->SetSprite(onSprite);
  }
}

void AreaCellPicker::WriteText(GameObject&) {
  const std::string text = BuildText();
  if (inputField) inputField->SetText(text);
}

void AreaCellPicker::ReadText(GameObject&) {
  if (inputField) ApplyText(inputField->GetText());
}

std::string AreaCellPicker::BuildText() {
  std::vector<std::pair<int, int>> cells;
  for (const Ref<GameObject>& cell : selected) {
    const Ref<Text> label = cell->GetComponentInChildren<Text>();
    cells.push_back(CellOfLabel(label ? label->GetText() : std::string()));
  }
  lastText = WriteCellSetText(std::move(cells));
  return lastText;
}

int AreaCellPicker::ApplyText(std::string_view text) {
  // Text that was wrapped over several lines is joined first, so a break inside or between items
  // does not spoil the match.
  lastText = WithoutLineBreaks(text);
  while (!selected.empty()) ToggleCell(*selected.front());
  const std::vector<std::string> items = Split(lastText, '|');
  for (const std::string& item : items) {
    // Items are matched as exact text, so 01*2 does not find the cell 1*2. Skipped items still
    // count in the result: for 1*2|9*9 with no cell 9*9, one cell is selected and 2 is returned.
    if (const Ref<GameObject>* cell = cellsByName.Find(item); cell && *cell) ToggleCell(**cell);
  }
  return static_cast<int>(items.size());
}

// The grid editor

void AreaGridEditor::Describe(TypeBuilder<AreaGridEditor>& type) {
  type.Base<Behaviour>()
      .Field("gridRoot", &AreaGridEditor::gridRoot)
      .Field("font", &AreaGridEditor::font)
      .Field("offSprite", &AreaGridEditor::offSprite)
      .Field("onSprite", &AreaGridEditor::onSprite)
      .Field("halfWidth", &AreaGridEditor::halfWidth)
      .Field("halfHeight", &AreaGridEditor::halfHeight)
      .Field("widenButton", &AreaGridEditor::widenButton)
      .Field("narrowButton", &AreaGridEditor::narrowButton)
      .Field("widthLabel", &AreaGridEditor::widthLabel)
      .Field("heightenButton", &AreaGridEditor::heightenButton)
      .Field("lowerButton", &AreaGridEditor::lowerButton)
      .Field("heightLabel", &AreaGridEditor::heightLabel)
      .Field("writeButton", &AreaGridEditor::writeButton)
      .Field("readButton", &AreaGridEditor::readButton)
      .Field("clearButton", &AreaGridEditor::clearButton)
      .Field("inputField", &AreaGridEditor::inputField);
}

void AreaGridEditor::Init() {
  // Adapts a method without parameters to the click handler, and passes over buttons that were not
  // assigned.
  auto bind = [this](const Ref<GameObject>& button, void (AreaGridEditor::*action)()) {
    if (button)
      ClickListener::Attach(*button).onClick = {this, [this, action](GameObject&) { (this->*action)(); }};
  };
  bind(widenButton, &AreaGridEditor::IncreaseHalfWidth);
  bind(narrowButton, &AreaGridEditor::DecreaseHalfWidth);
  bind(heightenButton, &AreaGridEditor::IncreaseHalfHeight);
  bind(lowerButton, &AreaGridEditor::DecreaseHalfHeight);
  bind(writeButton, &AreaGridEditor::WriteText);
  bind(readButton, &AreaGridEditor::ReadText);
  bind(clearButton, &AreaGridEditor::ClearText);
  Rebuild();
}

void AreaGridEditor::IncreaseHalfWidth() {
  ++halfWidth;
  Rebuild();
}

void AreaGridEditor::DecreaseHalfWidth() {
  // The half width stops at 1, which leaves a grid three columns wide.
  if (halfWidth < 2) return;
  --halfWidth;
  Rebuild();
}

void AreaGridEditor::IncreaseHalfHeight() {
  ++halfHeight;
  Rebuild();
}

void AreaGridEditor::DecreaseHalfHeight() {
  // The same lower limit as for the width, so there are at least three rows.
  if (halfHeight < 2) return;
  --halfHeight;
  Rebuild();
}

void AreaGridEditor::WriteText() {
  const std::string text = BuildText();
  if (inputField) inputField->SetText(text);
}

void AreaGridEditor::ReadText() {
  // An empty field leaves the marks alone; clearing them is left to ClearText.
  if (!inputField || inputField->GetText().empty()) return;
  ApplyText(inputField->GetText());
}

void AreaGridEditor::ClearText() {
  if (inputField) inputField->SetText("");
  // Rebuilding is what removes the marks, since it gives each cell the off sprite.
  Rebuild();
}

// Lays out the grid for the current half sizes, reusing the child objects it already has and
// creating only those it lacks. It runs after each change of size, and the marks do not carry
// over.
void AreaGridEditor::Rebuild() {
  if (widthLabel) widthLabel->SetText(std::to_string(halfWidth));
  if (heightLabel) heightLabel->SetText(std::to_string(halfHeight));
  Transform& root = gridRoot->GetTransform();
  root.SetLocalScale(Vector3(1, 1, 1));
  const int columns = 2 * halfWidth + 1;
  const int rows = 2 * halfHeight + 1;
  GridLayoutGroup& grid = gridRoot->GetOrAddComponent<GridLayoutGroup>();
  grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(columns);
  gridRoot->GetComponent<RectTransform>()->SetSizeDelta(Vector2(kCellSize * columns, kCellSize * rows));
  // Starts at full size and shrinks in steps until both sides fit; a small grid is never enlarged.
  // Half sizes 7 and 4 give 15 by 9 cells, or 1500 by 900 units. At 0.7 the width is still 1050,
  // so the factor ends near 0.65, which gives about 975 by 585.
  fitFactor = 1;
  while (kCellSize * columns * fitFactor > kFrameWidth || kCellSize * rows * fitFactor > kFrameHeight)
    fitFactor -= kFitStep;
  // All cells are switched off first and the needed ones switched on again below. After a shrink
  // the surplus stays as inactive children, ready for the next growth.
  for (int i = 0; i < root.ChildCount(); ++i) root.GetChild(i).GetGameObject().SetActive(false);

  // Counts the cells row by row and doubles as the child index, so a reused child can stand for
  // another cell after a resize. With both half sizes at 1, child 3 is (-1, 0); once the half
  // width is 2, it is (1, -1).
  int k = 0;
  for (int y = -halfHeight; y <= halfHeight; ++y) {
    for (int x = -halfWidth; x <= halfWidth; ++x, ++k) {
      GameObject* cell = nullptr;
      GameObject* label = nullptr;
      if (root.ChildCount() > k) {
        cell = &root.GetChild(k).GetGameObject();
        // Relies on the label being the cell's first child, as the creating branch makes it.
        label = &cell->GetTransform().GetChild(0).GetGameObject();
      } else {
        cell = &GameObject::Create(fmt::format("{}*{}", x, y), &root);
        cell->GetRectTransform();
        label = &GameObject::Create("Label", &cell->GetTransform());
        RectTransform& labelRect = label->GetRectTransform();
        // Anchored to opposite corners with no extra size, the label always fills its cell.
        labelRect.SetAnchorMin({0, 0});
        labelRect.SetAnchorMax({1, 1});
        labelRect.SetSizeDelta({0, 0});
      }
      cell->SetActive(true);
      Image& image = cell->GetOrAddComponent<Image>();
      image.SetSprite(offSprite);
      image.SetRaycastTarget(true);
      // The tags are rewritten for reused cells too and are the authority on coordinates. The
      // object's name is set only on creation and may name an earlier cell.
      ObjectValueTags& tags = cell->GetOrAddComponent<ObjectValueTags>();
      tags.SetPrimaryInt(x);
      tags.SetSecondaryInt(y);
      ClickListener::Attach(*cell).onClick = {this, &AreaGridEditor::ToggleCell};
      Text& text = label->GetOrAddComponent<Text>();
      text.SetText(Format(kLabelPattern, x, y));
      text.SetFont(font);
      text.SetFontSize(kLabelFontSize);
      text.SetAlignment(TextAnchor::MiddleCenter);
    }
  }
  root.SetLocalScale(Vector3(fitFactor, fitFactor, fitFactor));
}

void AreaGridEditor::ToggleCell(GameObject& cell) {
  const Ref<Image> image = cell.GetComponent<Image>();
  if (!image) return;
  // The sprite is the only record of the mark, so onSprite and offSprite must be different
  // sprites.
  image->SetSprite(image->GetSprite() == onSprite ? offSprite : onSprite);
}

template <class Visit>
void AreaGridEditor::ForEachCell(Visit visit) {
  for (const Ref<ObjectValueTags>& tags : gridRoot->GetComponentsInChildren<ObjectValueTags>()) {
    // Skips the surplus cells a smaller Rebuild left behind, whose tags still hold coordinates of
    // an earlier grid. If the grid root itself is inactive, no cell is visited.
    if (!tags->GetGameObject().ActiveInHierarchy()) continue;
    if (const Ref<Image> image = tags->GetComponent<Image>()) visit(*tags, *image);
  }
}

std::string AreaGridEditor::BuildText() {
  std::vector<std::pair<int, int>> cells;
  ForEachCell([&](const ObjectValueTags& tags, const Image& image) {
    if (image.GetSprite() == onSprite) cells.emplace_back(tags.GetPrimaryInt(), tags.GetSecondaryInt());
  });
  return WriteCellSetText(std::move(cells));
}

void AreaGridEditor::ApplyText(std::string_view text) {
  // Parsing comes before the first sprite is changed, which is why a refused text leaves the marks
  // as they were.
  const OrderedSet<Vector2> wanted = UiUtil::ParseCellSet(text, /*asWritten=*/true);
  int marked = 0;
  ForEachCell([&](const ObjectValueTags& tags, Image& image) {
    const Vector2 cell(static_cast<float>(tags.GetPrimaryInt()), static_cast<float>(tags.GetSecondaryInt()));
    const bool on = wanted.Contains(cell);
    image.SetSprite(on ? onSprite : offSprite);
    marked += on;
  });
  // The wanted cells form a set, so a repeated item counts once and cannot cause this error. With
  // a half width of 7, the text 0*0|20*0 marks one of two cells; the error is logged and the mark
  // at (0, 0) stays.
  if (marked < static_cast<int>(wanted.size()))
    Log::Error("Some cells of the text lie outside the grid: {} of {} marked", marked, wanted.size());
}

}  // namespace game
