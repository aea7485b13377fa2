/*
 * Changes how objects look: grey images, icons, sprites, an area grid, label texts and skeleton
 * animations. Most methods find a component on or below the object and hand it to `UiUtil` with a
 * sprite name or a text id. Greying goes through `SetGray`, to which `SetEnabledLook` adds a swap
 * of button sprites and the dimming. The two animation methods share `PlayOn` and differ in the
 * player component they look for and in what happens when it throws.
 */
#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/AssetPath.h"
#include "core/GameBehaviour.h"
#include "core/ObjectNames.h"
#include "core/ui/DimState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilCells.h"
#include "core/ui/UiUtilSkeletons.h"
#include "data/ConfigTables.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "util/ui/UiEffectMaterial.h"

namespace game {
namespace {

/// From the centre of the area grid to its edges, in cells.
constexpr int kAreaReachX = 7;
// With the centre, 7 cells to each side make 15 columns and 3 up and down make 7 rows, so the
// container needs 105 children.
constexpr int kAreaReachY = 3;

/// By grade; the first is for every other value.
constexpr Color32 kGradeColors[] = {
    {237, 237, 237, 255}, {0, 192, 255, 255}, {228, 0, 255, 255},
    {255, 180, 0, 255},   {255, 0, 92, 255},  {14, 204, 166, 255},
};

void SetGray(Image& image, bool gray, const std::optional<Color>& color) {
  UiEffectMaterial::Apply(image, gray, /*includeChildren=*/false);
  // A clear colour counts as none given, and the image keeps its own. A given colour is set
  // whether the image turns grey or back.
  if (color && *color != Color::Clear()) image.SetColor(*color);
}

void SetImageEnabled(Image& image, bool enabled, const std::optional<Color>& color) {
  SetGray(image, !enabled, color);
  const char* from = enabled ? AssetPath::DisabledButtonSprite : AssetPath::EnabledButtonSprite;
  const char* to = enabled ? AssetPath::EnabledButtonSprite : AssetPath::DisabledButtonSprite;
  // Swaps only an image that shows the button sprite of the opposite state. Any other picture is
  // just greyed, and repeating the same state loads nothing.
  if (image.GetSprite() && image.GetSprite()->Name() == from) UiUtil::LoadSpriteInto(image, to);
}

template <class Player>
bool PlayOn(const Ref<GameObject>& object, int track, std::string_view name, bool loop,
            std::string_view nextName) {
  if (!object) return false;
  // Comes before the search for a player, so the object ends up active even when the result is
  // false.
  UiUtil::SetActiveIfChanged(object, true);
  const Ref<Player> player = object->GetComponent<Player>();
  const Shared<AnimationState> state = player ? player->State() : nullptr;
  if (!state) return false;

  UiUtil::SetSpineAnimationLocalized(*state, track, name, loop);
  // A looping animation never ends by itself, so `nextName` is ignored when `loop` is true.
  if (!loop && !nextName.empty()) UiUtil::AddSpineAnimationLocalized(*state, track, nextName, /*loop=*/true);
  return true;
}

}  // namespace

void GameBehaviour::SetEnabledLook(Ref<GameObject> object, bool enabled, bool includeChildren,
                                   std::optional<Color> color) {
  if (!object) return;
  const auto images =
      includeChildren ? object->GetComponentsInChildren<Image>(true) : object->GetComponents<Image>();
  for (const auto& image : images) SetImageEnabled(*image, enabled, color);
  DimState::SetDimmed(*object, !enabled);
}

void GameBehaviour::SetImagesGray(Ref<GameObject> object, bool gray, std::optional<Color> color) {
  if (!object) return;
  for (const auto& image : object->GetComponentsInChildren<Image>(true)) SetGray(*image, gray, color);
}

Color GameBehaviour::GetGradeColor(int grade) {
  // Grades 1 to 5 have their own colours. For example, 3 gives {255, 180, 0}, while -1 and 6 are
  // no index and fall back to the first entry.
  return kGradeColors[HasIndex(kGradeColors, grade) ? grade : 0];
}

void GameBehaviour::SetIconById(Ref<Image> image, int id) {
  UiUtil::LoadSpriteInto(image, Format(TextFormat::IconSprite, id));
}

void GameBehaviour::SetSpriteByName(Ref<GameObject> object, std::string_view spriteName, float sizeMode) {
  if (!object) return;
  // A sprite renderer wins over an image on the same object, and `sizeMode` has an effect only on
  // an image.
  if (const auto renderer = object->GetComponent<SpriteRenderer>()) {
    UiUtil::LoadSpriteIntoRenderer(renderer, spriteName);
  } else if (const auto image = object->GetComponent<Image>()) {
    UiUtil::LoadSpriteInto(image, spriteName, nullptr, sizeMode);
  }
}

void GameBehaviour::ShowItemIcon(GameObject& root, int rowId, int count) {
  const Shared<ConfigRow> row = ConfigTables::Store().TryGetRow(rowId);
  // An unknown row leaves the icon as it was, so a reused cell still shows its former picture,
  // frame and count.
  if (!row) {
    Log::Error("There is no row {} to show as an item", rowId);
    return;
  }
  UiUtil::LoadSpriteInto(FindChildComponent<Image>(root, ViewNodeName::ItemIcon), row->iconName);
  UiUtil::LoadSpriteInto(FindChildComponent<Image>(root, ViewNodeName::ItemFrame),
                         Format(TextFormat::ItemFrameSprite, row->quality));
  const Ref<TextLabel> countLabel = FindChildComponent<TextLabel>(root, ViewNodeName::ItemCount);
  // The label is activated for every count. A count of 0 shows nothing because `IdToString` turns
  // it into an empty text.
  UiUtil::SetActiveIfChanged(countLabel->GetGameObject(), true);
  UiUtil::SetText(countLabel, IdToString(count));
}

void GameBehaviour::BuildGridLayout(Ref<Transform> container, std::string_view cellText,
                                    std::string_view spriteName) {
  if (!container || cellText.empty() || spriteName.empty()) return;
  const OrderedSet<Vector2> area = UiUtil::ParseCellSet(cellText);

  // Children are taken in their order, with y running fastest: the cell (x, y) is child (x + 7) *
  // 7 + (y + 3). So (-7, -3) is child 0, the centre is 52 and (7, 3) is 104. Reordering the
  // children or swapping the loops would scramble the picture.
  int child = 0;
  for (int x = -kAreaReachX; x <= kAreaReachX; ++x) {
    for (int y = -kAreaReachY; y <= kAreaReachY; ++y) {
      std::string_view sprite = area.Contains(Vector2(x, y)) ? spriteName : AssetPath::GridEmptySprite;
      // Tested last, so the centre keeps its own sprite even when the area contains it.
      if (x == 0 && y == 0) sprite = AssetPath::GridCentreSprite;
      UiUtil::LoadSpriteInto(container->GetChild(child++).GetComponent<Image>(), sprite);
    }
  }
}

void GameBehaviour::LocalizeLabels(GameObject& root) {
  for (const auto& node : root.GetComponentsInChildren<Transform>(true)) {
    if (!node->Name().starts_with(ViewNodeName::TextIdPrefix)) continue;
    // What remains of the name without the prefix must be a whole number. If not, the label keeps
    // its text and the path is logged.
    if (const auto textId = TryParseInt(Replace(node->Name(), ViewNodeName::TextIdPrefix, ""))) {
      UiUtil::SetTextById(node->GetComponent<TextLabel>(), *textId);
    } else {
      Log::Error("{} is not named after a text id", node->GetGameObject().Path());
    }
  }
}

bool GameBehaviour::PlaySkeletonAnimation(Ref<GameObject> object, int track, std::string_view name, bool loop,
                                          std::string_view nextName) {
  try {
    return PlayOn<SkeletonAnimation>(object, track, name, loop, nextName);
  } catch (const ArgumentError& error) {
    // `object` is not null here, as `PlayOn` returns false for null before it does anything that
    // could throw.
    Log::Error("{} cannot play \"{}\", then \"{}\": {}", object->Path(), name, nextName, error.what());
    return false;
  }
}

bool GameBehaviour::PlayGraphicAnimation(Ref<GameObject> object, int track, std::string_view name, bool loop,
                                         std::string_view nextName) {
  // Nothing is caught here, so an `ArgumentError` goes on to the caller.
  return PlayOn<SkeletonGraphic>(object, track, name, loop, nextName);
}

}  // namespace game
