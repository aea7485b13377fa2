/*
 * Steps through sprite names at the interval of a config row: Setup shows the first and starts the
 * clock, then Update calls ShowNext whenever the interval has passed.
 */
#include "ui/screens/hub/SpriteCycler.h"

#include <utility>

#include "base/Collections.h"
#include "base/Describe.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/MediaRows.h"
#include "engine/ui/Image.h"

namespace game {

void SpriteCycler::Describe(TypeBuilder<SpriteCycler>& type) { type.Base<GameBehaviour>(); }

void SpriteCycler::Setup(int newRowId, std::vector<std::string> names) {
  rowId = newRowId;
  spriteNames = std::move(names);
  row = ConfigTables::GetRow<SpriteCycleRow>(rowId);
  index = 0;
  lastSwitchTime = Time::Now();
  playing = true;
  ShowNext();
}

void SpriteCycler::ShowNext() {
  if (spriteNames.empty()) return;
  // The index runs one past the end and wraps here: after three sprites it is 3, then 0.
  if (index >= Count(spriteNames)) index = 0;
  if (!image) image = GetComponent<Image>();
  UiUtil::LoadSpriteInto(image, At(spriteNames, index++));
}

void SpriteCycler::Update() {
  if (!playing || !row || Time::Now() - lastSwitchTime < row->interval) return;
  ShowNext();
  lastSwitchTime = Time::Now();
}

}  // namespace game
