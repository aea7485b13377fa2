/*
 * Plays the level change of the stronghold as a timed sequence. BuildLevelKeys runs at preload
 * time and also settles shownLevel and defenderModelRow, on which the later steps depend.
 * Initialise then sets up the defender and both level models, mostly hidden, and OnShowEnd starts
 * ChangeSequence, which reveals them step by step and ends in Finish. The kind of change is read
 * from arg1 of the site's message, and Finish sets that value back to 0.
 */
#include "ui/screens/league/StrongholdChangePanel.h"

#include "engine/ui/Canvas.h"

#include "base/Collections.h"
#include "base/Format.h"
#include "core/ObjectNames.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/screens/league/StrongholdParts.h"
#include "util/ui/UiEffectMaterial.h"
#include "views/StrongholdChangePanelPrefabView.h"

namespace game {
namespace {

constexpr char kLoopAnimation[] = "loop";
constexpr char kIntroAnimation[] = "intro";
constexpr char kLevelUpAnimation[] = "levelUp";
constexpr char kLevelDownAnimation[] = "levelDown";
constexpr char kPartSpritePrefix[] = "StrongholdPart";
constexpr char kTitleOpen[] = "<color=#f2b84b>";
constexpr char kFallenTitleOpen[] = "<color=#e06a5a>";
constexpr char kTitleClose[] = "</color>";

constexpr int kRoseTitle = 80420027;
constexpr int kRoseMessage = 80420028;
constexpr int kFellTitle = 80420029;
constexpr int kFellMessage = 80420030;
constexpr int kOtherTitle = 80420032;
constexpr int kOtherMessage = 80420033;
// Local x from which the defender slides in, far to the left of its resting place.
constexpr float kSlideFrom = -2000;

}  // namespace

void StrongholdChangePanel::Describe(TypeBuilder<StrongholdChangePanel>& type) { type.Base<UIPanelBase>(); }

int StrongholdChangePanel::ChangeCode() const {
  const rules::GameMessage* site = StrongholdParts::CurrentSite();
  return site ? site->arg1 : 0;
}

int StrongholdChangePanel::SiteKind() const {
  const rules::StrongholdInfo* info = StrongholdParts::CurrentInfo();
  return info ? info->firstKind : 0;
}

// Besides listing the assets this works out the former level, since the message carries only the
// new one. A site now of kind 3 that fell came from 4, and one that rose came from 2; both models
// are then needed. With another code shownLevel equals the kind and one level model is enough.
std::vector<std::string> StrongholdChangePanel::BuildLevelKeys() {
  const int kind = SiteKind();
  std::vector<std::string> keys{Format(kLevelModelFormat, kind)};
  shownLevel = kind;
  if (ChangeCode() == kLevelFell) shownLevel = kind + 1;
  if (ChangeCode() == kLevelRose) shownLevel = kind - 1;
  if (shownLevel != kind) keys.push_back(Format(kLevelModelFormat, shownLevel));

  if (const rules::EnemyPartyRecord* garrison = StrongholdParts::CurrentGarrison()) {
    // Slots without a unit hold 0, so the first positive id stands for the garrison: 0, 0, 57, 12
    // gives 57.
    const auto defender = std::ranges::find_if(garrison->unitIds, [](int id) { return id > 0; });
    if (defender != garrison->unitIds.end()) {
      const rules::UnitRecord* unit = garrison->units.Find(*defender);
      const Shared<CharacterRow> character = ConfigTables::GetRow<CharacterRow>(*defender);
      // The outfit recorded for the unit comes first; without a record or an outfit in it, the
      // character's default outfit is used.
      const Shared<SkinRow> skin = unit && unit->linkedId > 0 ? ConfigTables::GetRow<SkinRow>(unit->linkedId)
                                                              : UiUtil::TryGetSkinRow(character);
      if (skin && skin->effectId > 0) {
        // The row is kept for SetupDefenderModel; if it stays null, no defender model is built.
        defenderModelRow = ConfigTables::GetRow<EffectRow>(skin->effectId);
        if (defenderModelRow) keys.push_back(defenderModelRow->prefabPath);
      }
    }
  }
  return keys;
}

void StrongholdChangePanel::Initialise() {
  View().Decor()->SetActive(false);
  View().LevelFrame()->SetActive(true);
  UiEffectMaterial::Apply(*View().LevelImage()->GetImage(), true);
  SetupDefenderModel();
  Play();
}

void StrongholdChangePanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  StartTrackedCoroutine(ChangeSequence());
}

void StrongholdChangePanel::Play() {
  const int kind = SiteKind();
  const int code = ChangeCode();
  oldModel = InstantiateUnder(Format(kLevelModelFormat, shownLevel), View().OldLevel()->GetTransform());
  View().OldLevel()->SetActive(true);
  if (oldModel) PlayGraphicAnimation(oldModel, 0, kLoopAnimation, true);
  UiUtil::LoadSpriteInto(View().LevelImage()->GetImage(), kPartSpritePrefix + std::to_string(kind));
  // Code 1 has no second model, so newModel stays null and the sequence leaves out the exchange of
  // models.
  if (code != kNoNewLevel) {
    newModel = InstantiateUnder(Format(kLevelModelFormat, kind), View().NewLevel()->GetTransform());
    View().NewLevel()->SetActive(false);
  }
  // Several rows may share a tier, so the one with the lowest id names the level. Without a row
  // the name is empty and the panel still runs, with a warning in the log.
  const auto levels = OrderBy(Where(ConfigTables::GetTable<LeagueTierRow>(),
                                    [kind](const Shared<LeagueTierRow>& row) { return row->tier == kind; }),
                              [](const Shared<LeagueTierRow>& row) { return row->id; });
  const std::string levelName = levels.empty() ? "" : levels.front()->GetNameText();
  if (levels.empty()) Log::Warning("{}: there is no level of kind {}", PanelKey::StrongholdChange, kind);
  UiUtil::SetText(View().LevelName()->GetText(), levelName);
  // Codes other than rose and fell share the third pair of texts.
  const auto [title, message] = code == kLevelRose   ? std::pair(kRoseTitle, kRoseMessage)
                                : code == kLevelFell ? std::pair(kFellTitle, kFellMessage)
                                                     : std::pair(kOtherTitle, kOtherMessage);
  UiUtil::SetText(View().ChangeTitle()->GetText(), (code == kLevelFell ? kFallenTitleOpen : kTitleOpen) +
                                                       GameRoot::GetText(title) + kTitleClose);
  UiUtil::SetTextById(View().Message()->GetText(), message, {levelName});
  View().SkipHint()->SetActive(false);
}

// Sorts the foreground at the base minus 2 and the defender's model at the base minus 1, so that
// both stay under the panel itself.
void StrongholdChangePanel::SetupDefenderModel() {
  // The window lies under the defender, who stands in front of it.
  if (const Ref<Canvas> foreground = View().Foreground()->GetComponent<Canvas>())
    foreground->SetSortingOrder(SortingOrderBase() - 2);
  if (!defenderModelRow) return;
  // The slot is active while the model is created and its animation started, then hidden again
  // until ChangeSequence slides it in.
  View().Defender()->SetActive(true);
  const Ref<GameObject> model =
      InstantiateUnder(defenderModelRow->prefabPath, View().Defender()->GetTransform());
  if (model) {
    UiUtil::PlaceEffectModel(*model, *defenderModelRow, SortingOrderBase() - 1);
    PlayGraphicAnimation(model, 0, defenderModelRow->nextAnimation, true);
  }
  View().Defender()->SetActive(false);
}

WaitForSeconds StrongholdChangePanel::Wait(float seconds) {
  waits.push_back(seconds);
  return WaitForSeconds(seconds);
}

// The waits add up to 6.5 seconds for a rise (0.5 + 2.0 + 3.2 + 0.5 + 0.3), 6.4 for a fall, whose
// animation gets 1.9, and 1.3 for other codes, which skip the exchange of models.
Routine StrongholdChangePanel::ChangeSequence() {
  // Read once at the start, so the whole sequence follows one code although Finish clears the
  // value.
  const int code = ChangeCode();
  co_await Wait(0.5f);
  if (code == kLevelFell || code == kLevelRose) {
    if (oldModel)
      PlayGraphicAnimation(oldModel, 0, code == kLevelFell ? kLevelDownAnimation : kLevelUpAnimation, false);
    co_await Wait(code == kLevelFell ? 1.9f : 2.0f);
    View().NewLevel()->SetActive(true);
    // The intro plays once and passes into the loop, so the new model keeps moving after its
    // entrance.
    if (newModel) PlayGraphicAnimation(newModel, 0, kIntroAnimation, false, kLoopAnimation);
    co_await Wait(3.2f);
  }
  View().OldLevel()->SetActive(false);
  View().LevelFrame()->SetActive(false);
  Tweens::LocalMoveX(*View().NewLevel()->GetTransform(),
                     View().ChangeTitle()->GetTransform()->LocalPosition().x, 0.3f)
      .SetEase(Ease::Linear);
  View().Defender()->SetActive(true);
  // From makes -2000 the starting point, and the defender ends where the view placed it.
  Tweens::LocalMoveX(*View().Defender()->GetTransform(), kSlideFrom, 0.3f).SetEase(Ease::Linear).From();
  // Longer than the two slides of 0.3 seconds, so they have come to rest before the texts appear.
  co_await Wait(0.5f);
  View().ChangeTitle()->SetActive(true);
  View().Decor()->SetActive(true);
  Tweens::Color(*View().LevelImage()->GetImage(), Color(120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 0), 0.3f)
      .SetEase(Ease::Linear)
      .From();
  // Fades each text from fully transparent to the colour it already has.
  for (const Ref<ViewNode>& text : {View().ChangeTitle(), View().Message(), View().LevelName()})
    Tweens::Color(*text->GetText(), Color(0, 0, 0, 0), 0.3f).SetEase(Ease::Linear).From();
  co_await Wait(0.3f);
  Finish();
}

// StrongholdPanel opens this panel whenever arg1 is not 0, so the value has to be cleared here.
// The close button is bound only now, which is why clicks on it do nothing earlier.
void StrongholdChangePanel::Finish() {
  if (const Shared<ResponseEnvelope>& answer = GetUiState().currentAnswer) answer->message.arg1 = 0;
  canClose = true;
  BindClick(View().CloseButton(), &StrongholdChangePanel::OnCloseClicked);
}

void StrongholdChangePanel::Skip() { Finish(); }

}  // namespace game
