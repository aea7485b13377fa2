/*
 * Describes the rows of effects, sounds, backdrops and sprite cyclers to a `TypeBuilder`, each on
 * top of the `ConfigRow` fields. Prefabs, animations, clips and sprites are plain names without a
 * mark; `effectIds` is the one field here that refers to other rows.
 */
#include "data/rows/MediaRows.h"

#include "base/Describe.h"
#include "data/rows/RowMarks.h"

namespace game {

void EffectRow::Describe(TypeBuilder<EffectRow>& type) {
  type.Base<ConfigRow>();
  type.Field("prefabPath", &EffectRow::prefabPath);
  type.Field("animation", &EffectRow::animation);
  type.Field("nextAnimation", &EffectRow::nextAnimation);
  type.Field("altAnimation", &EffectRow::altAnimation);
  type.Field("loop", &EffectRow::loop);
  type.Field("randomRotation", &EffectRow::randomRotation);
  // Each axis has its own pair of bounds; both default to 0, a range of no width.
  type.Field("randomXFrom", &EffectRow::randomXFrom);
  type.Field("randomXTo", &EffectRow::randomXTo);
  type.Field("randomYFrom", &EffectRow::randomYFrom);
  type.Field("randomYTo", &EffectRow::randomYTo);
  // Offsets stay texts here and are split where they are used: `10*-5` is x 10 and y -5.
  type.Field("offsetText", &EffectRow::offsetText);
  type.Field("altOffsetText", &EffectRow::altOffsetText);
  type.Field("sortingOffset", &EffectRow::sortingOffset);
  type.Field("sortingMode", &EffectRow::sortingMode);
  type.Field("oneShotDelay", &EffectRow::oneShotDelay);
  type.Field("layerMode", &EffectRow::layerMode);
  type.Field("mirrorTarget", &EffectRow::mirrorTarget);
  type.Field("followParentRotation", &EffectRow::followParentRotation);
  type.Field("followBone", &EffectRow::followBone);
  type.Field("scale", &EffectRow::scale);
}

// `ConfigRow::param4` refers to these rows by id.
void SoundRow::Describe(TypeBuilder<SoundRow>& type) {
  type.Base<ConfigRow>();
  type.Field("clipName", &SoundRow::clipName);
  type.Field("volume", &SoundRow::volume);
}

void SceneAssetRow::Describe(TypeBuilder<SceneAssetRow>& type) {
  type.Base<ConfigRow>();
  type.Field("assetPath", &SceneAssetRow::assetPath);
  type.Field("backgroundSprite", &SceneAssetRow::backgroundSprite);
  type.Field("backgroundPosition", &SceneAssetRow::backgroundPosition);
  type.Field("backgroundScale", &SceneAssetRow::backgroundScale);
  // One backdrop can carry several effects: the ids are joined by `|` in a single text.
  type.Field("effectIds", &SceneAssetRow::effectIds).With(RowIdMark{DataTableName::Effect});
  type.Field("channelList", &SceneAssetRow::channelList);
}

void SpriteCycleRow::Describe(TypeBuilder<SpriteCycleRow>& type) {
  type.Base<ConfigRow>();
  type.Field("interval", &SpriteCycleRow::interval);
}

}  // namespace game
