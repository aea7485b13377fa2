#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/Battle.h"

/// Reading the three layout texts of a wave for the map editor. A part that does not read is a warning that
/// names the wave, the text and the entry, and the rest is read on: the board shows what it can.
namespace game::MapEditorTexts {

/// One placed unit (time 0) or field object.
struct Entry {
  int id = 0;
  Cell position = kAnyCell;
  float time = 0;
};

/// Always the 32 cells of the grid, row y = 0 first; a missing or unreadable id is 0.
std::vector<int> ReadCells(std::string_view text, int waveId);
/// `character*x*y|...`.
std::vector<Entry> ReadUnits(std::string_view text, int waveId);
/// `object*time*x*y|...`.
std::vector<Entry> ReadObjects(std::string_view text, int waveId);

/// As the battle set-up reads a float: the invariant culture's shortest form, a whole value without a point.
std::string WriteFloat(float value);

}  // namespace game::MapEditorTexts
