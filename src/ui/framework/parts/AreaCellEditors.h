#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "core/GameBehaviour.h"

namespace engine {
class InputField;
class Sprite;
class Text;
class Font;
}  // namespace engine

namespace game {

/// The text of a cell set as the tables write it: `x*y` items sorted by x and then y, joined by `|`. It is
/// also logged, for a designer to copy.
std::string WriteCellSetText(std::vector<std::pair<int, int>> cells);

/// A designer's tool over a fixed grid of cells, the children of its object, each named and labelled `x*y`.
/// Clicks toggle cells; the sibling buttons write the selection into the input field, or read it back.
class AreaCellPicker : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<AreaCellPicker>& type);

  static constexpr std::string_view kWriteButtonName = "WriteCellsButton";
  static constexpr std::string_view kReadButtonName = "ReadCellsButton";
  static constexpr std::string_view kInputFieldName = "CellsInput";

  void Start() override { Init(); }
  void Init();
  void ToggleCell(GameObject& cell);
  void WriteText(GameObject& clicked);
  void ReadText(GameObject& clicked);
  /// Throws `FormatError` for a selected cell whose label is not `x*y`.
  std::string BuildText();
  /// Selects the cells that the text names, and only them; gives the number of items. An item listed twice
  /// ends unselected, and one that names no cell is skipped.
  int ApplyText(std::string_view text);

  const std::vector<Ref<GameObject>>& Selected() const { return selected; }

  Ref<Sprite> offSprite;
  Ref<Sprite> onSprite;

 private:
  std::vector<Ref<GameObject>> selected;
  OrderedMap<std::string, Ref<GameObject>> cellsByName;
  Ref<InputField> inputField;
  std::string lastText;
};

/// A designer's tool that builds a grid of cells around (0, 0), marks them by click, and writes or reads the
/// text that the cell-set parser takes.
class AreaGridEditor : public Behaviour {
 public:
  static void Describe(TypeBuilder<AreaGridEditor>& type);

  /// Of a cell in the grid's own units; the whole grid is shrunk to fit the designer's frame.
  static constexpr float kCellSize = 100;
  static constexpr float kFrameWidth = 1000;
  static constexpr float kFrameHeight = 600;
  static constexpr float kFitStep = 0.05f;

  void Start() override { Init(); }
  void Init();
  void Rebuild();
  void ToggleCell(GameObject& cell);
  std::string BuildText();
  /// Marks exactly the cells of the text; one outside the grid is logged as an error. Throws `FormatError`
  /// for a text the parser refuses, and keeps the marks then.
  void ApplyText(std::string_view text);

  void IncreaseHalfWidth();
  void DecreaseHalfWidth();
  void IncreaseHalfHeight();
  void DecreaseHalfHeight();
  void WriteText();
  void ReadText();
  void ClearText();
  /// The scale that `Rebuild` gave the grid.
  float FitFactor() const { return fitFactor; }

  Ref<GameObject> gridRoot;
  Ref<Font> font;
  Ref<Sprite> offSprite;
  Ref<Sprite> onSprite;
  int halfWidth = 7;
  int halfHeight = 4;
  Ref<GameObject> widenButton;
  Ref<GameObject> narrowButton;
  Ref<Text> widthLabel;
  Ref<GameObject> heightenButton;
  Ref<GameObject> lowerButton;
  Ref<Text> heightLabel;
  Ref<GameObject> writeButton;
  Ref<GameObject> readButton;
  Ref<GameObject> clearButton;
  Ref<InputField> inputField;

 private:
  template <class Visit>
  void ForEachCell(Visit visit);

  float fitFactor = 1;
};

}  // namespace game
