/*
 * Shows one `ProfileRow` and plays its sounds in turn. `Setup`, called directly or through
 * `ApplyArgument`, loads the row, turns its list into sound ids, goes back to the first and fills
 * the view. Each press of the play button then runs `PlayNext`, which works from `Sounds`,
 * `NextIndex` and `CurrentSound` alone. `Refresh` reads `Row` without a check, so it needs a
 * `Setup` that has found its row.
 */
#include "ui/screens/gear/SoundSamplePanel.h"

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ListText.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AudioManager.h"
#include "views/SoundSamplePanelPrefabView.h"

namespace game {

void SoundSamplePanel::Describe(TypeBuilder<SoundSamplePanel>& type) { type.Base<UIPanelBase>(); }

void SoundSamplePanel::Setup(int rowId) {
  Row = ConfigTables::GetRow<ProfileRow>(rowId);
  if (!Row) return;
  // A part that is no number is a mistake in the row, and stops the set-up with an error.
  Sounds = {};
  for (const std::string& part : Split(Row->voiceSounds, ListText::ItemSeparator))
    Sounds.push_back(ParseInt(part));
  NextIndex = 0;
  Refresh();
}

void SoundSamplePanel::ApplyArgument(std::string_view argument) {
  // Text that is not a number leaves the panel as it was.
  if (const std::optional<int> rowId = TryParseInt(argument)) Setup(*rowId);
}

void SoundSamplePanel::Initialise() {
  BindClick(View().CloseButton(), [this] { OnCloseClicked(); });
  BindClick(View().PlayButton(), &SoundSamplePanel::PlayNext);
}

void SoundSamplePanel::Refresh() {
  UiUtil::LoadSpriteInto(View().Picture()->GetImage(), Row->samplePicture);
  UiUtil::SetTextById(View().SampleTitle()->GetText(), TextId::Voice, {Row->GetNameText()});
  UiUtil::SetText(View().Description()->GetText(), Row->GetDescText());
}

void SoundSamplePanel::PlayNext() {
  if (NextIndex < Count(Sounds)) {
    if (CurrentSound > 0) {
      if (const Ref<AudioManager> audio = Root().GetAudioManager()) audio->StopSound(CurrentSound);
    }
    CurrentSound = Sounds[NextIndex];
    PlaySound(CurrentSound);
    ++NextIndex;
  }
  // The wrap comes after the sound has started, so with three sounds the presses play indices 0,
  // 1, 2 and then 0 again.
  if (NextIndex >= Count(Sounds)) NextIndex = 0;
}

}  // namespace game
