/*
 * Fills the pieces of view that several chapter screens share: goal stars, weapon icons, effects
 * and lists of prefab cells. The functions keep no state of their own and find repeated nodes by a
 * numbered name, so they can run again on the same view. ShowEffect rests on FitCells, and
 * ShowGoals on Numbered and ShowGoalStar.
 */
#include "ui/screens/chapters/ChapterWidgets.h"

#include "base/Collections.h"
#include "core/GameBehaviour.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "ui/screens/chapters/ChapterProgress.h"

namespace game::ChapterWidgets {
namespace {

constexpr int kMaxGoals = 6;
constexpr char kGoalPattern[] = "Goal{0}";
constexpr char kKindIconPattern[] = "WeaponKind{0}";
constexpr char kGoalMetSprite[] = "IconStar";
constexpr char kGoalOpenSprite[] = "IconStarEmpty";

}  // namespace

std::string QuestMarkerPrefab() { return UiUtil::LocalizeAssetName("QuestMarker"); }

ViewNode& Numbered(ViewRegistry& view, std::string_view pattern, int number) {
  return *view.GetNode(Format(pattern, number));
}

std::vector<Ref<GameObject>> FitCells(const ViewNode& content, std::string_view prefab, int count) {
  Transform& parent = *content.GetTransform();
  // The loop ends only because a destroyed child leaves its parent at once; otherwise ChildCount
  // would never fall. Surplus cells go from the end, and the remaining ones keep their old content
  // until the caller fills them again.
  while (parent.ChildCount() > count)
    GameBehaviour::DestroyDetached(parent.GetChild(parent.ChildCount() - 1).GetGameObject());
  for (int i = parent.ChildCount(); i < count; ++i) GameBehaviour::InstantiateUnder(prefab, parent);
  return Select(parent.Children(), [](const auto& child) { return Ref<GameObject>(child->GetGameObject()); });
}

void ShowEffect(const ViewNode& holder, std::string_view prefab, bool shown) {
  holder.SetActive(shown);
  // A holder that already has a child keeps it, so showing it again adds no second effect.
  if (shown) FitCells(holder, prefab, 1);
}

bool ShowGoalStar(ViewNode& image, int stageId, int goalIndex) {
  const bool met = ChapterProgress::IsGoalMet(stageId, goalIndex);
  UiUtil::LoadSpriteInto(image.GetImage(), met ? kGoalMetSprite : kGoalOpenSprite);
  return met;
}

bool ShowGoals(ViewRegistry& view, int stageId, int count) {
  bool allMet = true;
  for (int goal = 0; goal < kMaxGoals; ++goal) {
    ViewNode& mark = Numbered(view, kGoalPattern, goal);
    mark.SetActive(goal < count);
    // ShowGoalStar stands before the && so that it runs for each listed goal. The other way round,
    // the stars after the first unmet goal would not be drawn.
    if (goal < count) allMet = ShowGoalStar(mark, stageId, goal) && allMet;
  }
  return allMet;
}

void ShowKindIcon(ViewNode& image, int kind) {
  image.SetActive(kind > 0);
  if (kind > 0) UiUtil::LoadSpriteInto(image.GetImage(), Format(kKindIconPattern, kind));
}

Shared<SkillRow> GetBaseSkill(int characterId) {
  const Shared<UnitTemplate> unit = GameBehaviour::GetPlayerRecord(characterId);
  const auto character = ConfigTables::GetRow<CharacterRow>(characterId);
  if (!character) return nullptr;
  const auto equipment =
      ConfigTables::GetRow<EquipmentRow>(unit ? unit->partId : character->GetDefaultPartId());
  return equipment ? UiUtil::GetLevelSkillRow(*equipment, unit) : nullptr;
}

}  // namespace game::ChapterWidgets
