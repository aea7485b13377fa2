/*
 * Binds the fields of the dialogue, guide, help page and video rows to the names they are read by.
 * Each Describe takes in the ConfigRow base first, then pairs a name with a member pointer. Some
 * id fields also carry a mark that says whether the ids are texts or rows of a named table, so the
 * name, the member and the mark have to be changed together.
 */
#include "data/rows/StoryRows.h"

#include "base/Describe.h"
#include "data/rows/RowMarks.h"

namespace game {

void DialogueLineRow::Describe(TypeBuilder<DialogueLineRow>& type) {
  type.Base<ConfigRow>();
  type.Field("speakerTextId", &DialogueLineRow::speakerTextId).With(TextIdMark{});
  // The table named here is this row's own, as DialogueLineRow is an alias of ItemDataCRow: lines
  // chain to each other inside one table.
  type.Field("nextLineId", &DialogueLineRow::nextLineId).With(RowIdMark{DataTableName::ItemDataC});
  // The member is a `|` separated string, so the mark covers a list of ids and not a single
  // number.
  type.Field("voiceSounds", &DialogueLineRow::voiceSounds).With(RowIdMark{DataTableName::AssetPath});
  type.Field("modelPrefab", &DialogueLineRow::modelPrefab);
  type.Field("modelPosition", &DialogueLineRow::modelPosition);
  type.Field("animation", &DialogueLineRow::animation);
  type.Field("modelScale", &DialogueLineRow::modelScale);
}

void GuideRow::Describe(TypeBuilder<GuideRow>& type) {
  type.Base<ConfigRow>();
  type.Field("flagId", &GuideRow::flagId).With(RowIdMark{DataTableName::BattleDataA});
  type.Field("disabled", &GuideRow::disabled);
  type.Field("order", &GuideRow::order);
  // Like flagId, this points back into the guide table: a step links to the next step, and a group
  // is named by the id of a guide row.
  type.Field("nextStepId", &GuideRow::nextStepId).With(RowIdMark{DataTableName::BattleDataA});
  type.Field("recordCompletion", &GuideRow::recordCompletion);
  type.Field("kind", &GuideRow::kind);
  type.Field("panelName", &GuideRow::panelName);
  type.Field("text", &GuideRow::text);
  type.Field("panelText", &GuideRow::panelText);
  type.Field("conditionKinds", &GuideRow::conditionKinds);
  type.Field("conditionArguments", &GuideRow::conditionArguments);
  type.Field("triggerKind", &GuideRow::triggerKind);
  type.Field("dialoguePosition", &GuideRow::dialoguePosition);
  type.Field("pointerOffset", &GuideRow::pointerOffset);
  type.Field("pointerScale", &GuideRow::pointerScale);
  type.Field("holeSprite", &GuideRow::holeSprite);
  type.Field("waitId", &GuideRow::waitId);
  type.Field("soundId", &GuideRow::soundId).With(RowIdMark{DataTableName::AssetPath});
  type.Field("progressStepId", &GuideRow::progressStepId);
}

void PanelHelpRow::Describe(TypeBuilder<PanelHelpRow>& type) {
  type.Base<ConfigRow>();
  type.Field("panelKey", &PanelHelpRow::panelKey);
  type.Field("pictures", &PanelHelpRow::pictures);
  type.Field("pageTexts", &PanelHelpRow::pageTexts).With(TextIdMark{});
}

void VideoRow::Describe(TypeBuilder<VideoRow>& type) {
  type.Base<ConfigRow>();
  type.Field("clipPath", &VideoRow::clipPath);
  type.Field("showSkip", &VideoRow::showSkip);
  type.Field("stopMusic", &VideoRow::stopMusic);
}

void VideoCueRow::Describe(TypeBuilder<VideoCueRow>& type) {
  type.Base<ConfigRow>();
  // The link is held by the cue alone; VideoRow lists no cues, so the captions of a video are
  // found by this id.
  type.Field("videoId", &VideoCueRow::videoId).With(RowIdMark{DataTableName::VideoGallery});
  type.Field("soundId", &VideoCueRow::soundId).With(RowIdMark{DataTableName::AssetPath});
  type.Field("startTime", &VideoCueRow::startTime);
  type.Field("endTime", &VideoCueRow::endTime);
}

}  // namespace game
