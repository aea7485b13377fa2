#pragma once

#include "base/Collections.h"
#include "core/root/GameRoot.h"
#include "data/ConfigTables.h"
#include "data/rows/MediaRows.h"

namespace game {

/// Values of `SceneAssetRow::typeCode`.
enum class SceneAssetKind { Title = 0, Hub = 1 };

/// The first of that kind which this build has, or null.
inline Shared<SceneAssetRow> FindSceneAsset(SceneAssetKind kind) {
  return FirstOrDefault(ConfigTables::GetTable<SceneAssetRow>(), [kind](const Shared<SceneAssetRow>& row) {
    return row->typeCode == static_cast<int>(kind) && GameRoot::IsInListSetting(row->channelList);
  });
}

}  // namespace game
