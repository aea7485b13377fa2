/*
 * Runs the hero showcase of the home screen: lists the owned units, shows one at a time, and moves
 * on by button or swipe. These ways all end in SelectUnit, which stores the choice, takes
 * selectionLocked and shows either animated art or a still portrait. The lock is released by the
 * load or slide callback that ends that path, so selections made in between are dropped.
 * PlaySelectionSound reads appearanceRow, which SelectUnit sets beforehand.
 */
#include <algorithm>
#include <cmath>

#include "base/Collections.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/MediaRows.h"
#include "engine/math/Random.h"
#include "engine/motion/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/hub/HubPanel.h"
#include "util/ui/RectTransformUtil.h"
#include "views/HubPanelPrefabView.h"

namespace game {
namespace {

/// The preference that holds the character shown last.
constexpr char kSelectedUnitKey[] = "HubSelectedUnit";
constexpr float kSwipeDistance = 100;
constexpr float kSwipeHintSeconds = 5;
constexpr float kSlideSeconds = 0.3f;

std::vector<int> ListOwnedUnits() {
  const auto owned = Where(PlayerDataCache::Instance()->GetUnitsSorted(),
                           [](const Shared<UnitTemplate>& unit) { return unit->IsOwned(); });
  return Select(owned, [](const Shared<UnitTemplate>& unit) { return unit->unitId; });
}

}  // namespace

void HubPanel::SetUpShowcase() {
  BindClick(View().SwipeArea(), &HubPanel::ShowSwipeHint, /*scaleOnPress=*/false).onDrag = {
      this, &HubPanel::OnShowcaseDragged};
  BindClick(View().NextButton(), &HubPanel::ShowNext);
  BindClick(View().PreviousButton(), &HubPanel::ShowPrevious);

  unitIds = ListOwnedUnits();
  // A saved character that is not in the list gives a negative index, which becomes 0, the first
  // unit. The list must be filled first, since SelectUnit does nothing on an empty one.
  SelectUnit(std::max(IndexOf(unitIds, PlayerPrefs::GetInt(kSelectedUnitKey, CharacterId::HubDefault)), 0));
}

void HubPanel::ShowNext() {
  // Restarts the hint's time, so a hint on display stays five seconds from the last press.
  hintShownAt = Time::Now();
  SelectUnit(selectedIndex + 1);
}

void HubPanel::ShowPrevious() {
  hintShownAt = Time::Now();
  SelectUnit(selectedIndex - 1);
}

void HubPanel::OnShowcaseDragged(Vector2 offset) {
  // Dragging right goes back, left goes forward: 120 selects the unit before, -120 the next, and
  // exactly 100 does nothing.
  if (std::abs(offset.x) > kSwipeDistance) SelectUnit(selectedIndex + (offset.x > 0 ? -1 : 1));
}

void HubPanel::ShowSwipeHint() {
  View().SwipeHint()->SetActive(true);
  hintShownAt = Time::Now();
}

void HubPanel::HideStaleSwipeHint() {
  if (Time::Now() - hintShownAt >= kSwipeHintSeconds) View().SwipeHint()->SetActive(false);
}

void HubPanel::SelectUnit(int index) {
  if (selectionLocked || unitIds.empty()) return;
  // With five units, index 5 becomes 0 and -1 becomes 4.
  selectedIndex = index < 0 ? Count(unitIds) - 1 : index < Count(unitIds) ? index : 0;
  const int unitId = At(unitIds, selectedIndex);
  PlayerPrefs::SetInt(kSelectedUnitKey, unitId);

  const auto character = ConfigTables::GetRow<CharacterRow>(unitId);
  appearanceRow = ConfigTables::GetRow<CharacterAnimationRow>(character->animationRowId);
  const Shared<SkinRow> outfit = UiUtil::TryGetSkinRow(character);
  // Without an outfit the lock is not taken, as no callback would come to release it.
  if (!outfit) return;

  selectionLocked = true;
  const bool isAnimated = outfit->effectId > 0;
  View().Portrait()->SetActive(!isAnimated);
  View().ArtHolder()->SetActive(isAnimated);
  if (isAnimated) {
    ShowArt(ConfigTables::GetRow<EffectRow>(outfit->effectId));
  } else {
    ShowPortrait(*outfit);
  }
}

void HubPanel::ShowArt(const Shared<EffectRow>& art) {
  const Ref<Transform> holder = View().ArtHolder()->GetTransform();
  // The former art goes before the new is loaded, so that instances do not pile up in the holder.
  if (holder->ChildCount() > 0) DestroyDetached(holder->GetChild(0).GetGameObject());
  // The lambda holds the shared row, which keeps it alive until the asset arrives.
  LoadAsset(art->prefabPath, holder,
            {this, [this, art](GameObject& instance) { OnArtLoaded(*art, instance); }});
}

void HubPanel::OnArtLoaded(const EffectRow& art, GameObject& instance) {
  UiUtil::PlaceEffectModel(instance, art, SortingOrderBase() + kPortraitSortingOffset);
  PlaySkeletonAnimation(instance, 0, art.animation, art.loop == 1, art.nextAnimation);
  artInstance = instance;
  PlaySelectionSound();
  selectionLocked = false;
}

void HubPanel::ShowPortrait(const SkinRow& outfit) {
  const Ref<Image> portrait = View().Portrait()->GetImage();
  Tweens::Kill(portrait->GetGameObject());
  portraitTarget = Vector2(ParseVector(outfit.portraitOffset));
  const auto width = static_cast<float>(portrait->MainTexture().Width());
  // The start lies left of the target by the width of the texture present before the load: target
  // 40 and width 600 start at -560.
  portrait->GetRectTransform().SetAnchoredPosition({portraitTarget.x - width, portraitTarget.y});
  UiUtil::LoadSpriteInto(portrait, outfit.portraitSprite, {this, &HubPanel::OnPortraitLoaded});
}

void HubPanel::OnPortraitLoaded() {
  const Ref<Image> portrait = View().Portrait()->GetImage();
  AspectUtil::FitToSprite(*portrait);
  // The end of the slide frees the selection, unlike animated art, which frees it once loaded.
  Tweens::AnchoredMoveX(portrait->GetRectTransform(), portraitTarget.x, kSlideSeconds)
      .OnComplete({this, [this] { selectionLocked = false; }});
  PlaySelectionSound();
}

void HubPanel::PlaySelectionSound() const {
  if (!appearanceRow || appearanceRow->voiceSounds.empty()) return;
  const std::vector<int> sounds = TextListParser::ParseIntList(appearanceRow->voiceSounds);
  const int soundId = At(sounds, Count(sounds) > 1 ? Random::Range(0, Count(sounds)) : 0);
  if (soundId > 0) PlaySound(soundId);
}

}  // namespace game
