#pragma once

// Dialogue, tutorial, help pages and videos.

#include <string>

#include "data/rows/ConfigRow.h"

namespace game {

/// A line of a story dialogue, in `descTextId`. `typeCode` 0 is the left speaker, 1 narration, 2 the right
/// speaker.
struct ItemDataCRow : ConfigRow {
  static void Describe(TypeBuilder<ItemDataCRow>& type);

  int speakerTextId = 0;
  int nextLineId = 0;       ///< `DialogueLineRow`. 0 or less ends the chain.
  std::string voiceSounds;  ///< `SoundRow`s. `id|...`, played in order.
  std::string modelPrefab;
  std::string modelPosition;  ///< `x|y`.
  std::string animation;
  float modelScale = 0;
};
using DialogueLineRow = ItemDataCRow;

/// A tutorial step. `descTextId` is what the guide says.
struct BattleDataARow : ConfigRow {
  static void Describe(TypeBuilder<BattleDataARow>& type);

  /// `GuideRow`. The guide's group, under which its completion is recorded.
  int flagId = 0;
  int disabled = 0;
  int order = 0;
  int nextStepId = 0;        ///< `GuideRow`. 0 or less ends the guide.
  int recordCompletion = 0;  ///< 1 records the group.
  /// 0 pointer, 1 pointer with mask, 2 battle cells, 3 broken body part.
  int kind = 0;
  std::string panelName;
  /// The target: a node path, cells `x*y|x*y`, or body part ids, by kind.
  std::string text;
  std::string panelText;           ///< A link.
  std::string conditionKinds;      ///< Parallel `|` lists.
  std::string conditionArguments;  ///< Parallel `|` lists.
  int triggerKind = 0;             ///< 1: opening `panelName`.
  std::string dialoguePosition;    ///< Empty, `x|y` or an anchor number.
  std::string pointerOffset;       ///< `x|y`.
  float pointerScale = 0;          ///< 0 or less shows no finger.
  std::string holeSprite;
  int waitId = 0;
  int soundId = 0;  ///< `SoundRow`.
  int progressStepId = 0;
};
using GuideRow = BattleDataARow;

/// The help pages of a panel.
struct HubDataBRow : ConfigRow {
  static void Describe(TypeBuilder<HubDataBRow>& type);

  std::string panelKey;
  std::string pictures;   ///< `a|b|...`.
  std::string pageTexts;  ///< `id|id|...`, one per picture.
};
using PanelHelpRow = HubDataBRow;

/// A video.
struct VideoGalleryRow : ConfigRow {
  static void Describe(TypeBuilder<VideoGalleryRow>& type);

  std::string clipPath;
  int showSkip = 0;
  int stopMusic = 0;
};
using VideoRow = VideoGalleryRow;

/// A caption of a video: `nameTextId` over `descTextId`. `typeCode` 0 is dialogue, 1 narration.
struct VideoEntryRow : ConfigRow {
  static void Describe(TypeBuilder<VideoEntryRow>& type);

  int videoId = 0;      ///< `VideoRow`.
  int soundId = 0;      ///< `SoundRow`.
  float startTime = 0;  ///< Seconds.
  float endTime = 0;    ///< Seconds.
};
using VideoCueRow = VideoEntryRow;

}  // namespace game
