// What the map editor's loaded cell visuals, unit figures and object views show.

#include "battle/editor/MapPieceViews.h"

#include "base/Describe.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/editor/MapEditorBoard.h"
#include "battle/field/FieldObject.h"
#include "core/AssetPath.h"
#include "core/ListText.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilSkeletons.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/MediaRows.h"
#include "data/rows/StageRows.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

using ConfigTables::GetRow;

/// Figures lean back to face the camera over the board.
constexpr float kFigureTilt = -42;
// Shared by cell visuals and field objects, whatever cell they stand on; unit models derive their
// order from their cell instead.
constexpr int kVisualSortingOrder = 20;

/// Undoes the parent's tilt about x where the row asks for it; otherwise square to the parent.
void ApplyCounterTilt(GameObject& object, bool counterTilt) {
  // A parent turned 30 about x gives the child -30, while y and z are copied as they are. Without
  // a parent the rotation stays as the object brought it.
  Transform& transform = object.GetTransform();
  if (!counterTilt) return transform.SetLocalEulerAngles({});
  if (const Ref<Transform> parent = transform.Parent()) {
    const Vector3 tilt = parent->LocalEulerAngles();
    transform.SetLocalEulerAngles({-tilt.x, tilt.y, tilt.z});
  }
}

// Looks only at the object itself, so one without a renderer of its own keeps its order.
void SetRendererOrder(GameObject& object, int order) {
  if (const Ref<Renderer> renderer = object.GetComponent<Renderer>()) renderer->SetSortingOrder(order);
}

}  // namespace

void MapUnitFigure::Describe(TypeBuilder<MapUnitFigure>& type) { type.Base<GameBehaviour>(); }
void MapObjectView::Describe(TypeBuilder<MapObjectView>& type) { type.Base<GameBehaviour>(); }

// Cell visuals

void MapEditorCell::OnVisualLoaded(const EffectRow& row, GameObject& object) {
  // The tilt, scale and position below replace what the prefab brought. The row's own scale is not
  // applied here.
  ApplyCounterTilt(object, row.followParentRotation != 0);
  Transform& transform = object.GetTransform();
  transform.SetLocalScale(Vector3::One());
  // Either separator works: "1.5*-2" and "1.5|-2" both give x 1.5 and y -2.
  const std::vector<std::string> offset = SplitAny(row.offsetText, "*|");
  if (Trim(row.offsetText).empty()) {
    transform.SetLocalPosition({});
  } else {
    // A part that is absent or no number counts as 0, so "3" gives (3, 0, 0). This is more lenient
    // than `EffectInstance::ParseOffset`, which throws on a single number.
    const auto part = [&](int i) {
      return HasIndex(offset, i) ? TryParseFloat(Trim(offset[i])).value_or(0) : 0;
    };
    transform.SetLocalPosition({part(0), part(1), 0});
  }
  SetRendererOrder(object, kVisualSortingOrder);
  object.SetActive(true);
  // A visual without a skeleton, or whose row names no animation, is simply shown as it is. Only a
  // loop value of 1 repeats the animation.
  if (const Ref<SkeletonAnimation> skeleton = object.GetComponent<SkeletonAnimation>();
      skeleton && skeleton->State() && !row.animation.empty()) {
    UiUtil::SetSpineAnimationLocalized(*skeleton->State(), 0, row.animation, row.loop == 1);
  }
  visual = object;
}

// Unit figures

void MapEditorBoard::OnUnitFigureLoaded(GameObject& object, Shared<MapPiece> piece) {
  // If `Start` has not run yet when `SetPiece` is called, `modelSlot` is still null and only the
  // marker numbers are collected; `Start` then loads the model and shows the markers.
  object.GetTransform().SetLocalEulerAngles({kFigureTilt, 0, 0});
  MapUnitFigure& figure = object.AddComponent<MapUnitFigure>();
  figure.SetPiece(std::move(piece));
  unitFigures.emplace_back(figure);
}

// The slot must be found first, because both calls below use it. Without one the model hangs on
// the figure itself and no markers are shown.
void MapUnitFigure::Start() {
  modelSlot = FindChildByName(kModelSlotName);
  base = FindChildByName(kBaseName);
  label = FindChildByName(kLabelName);
  LoadModel();
  ShowMarkers();
}

// Renews the marker numbers at once and the shown markers only if the piece's id differs from
// `markersOf`. The model is not touched here: it follows the piece when `LoadModel` runs.
void MapUnitFigure::SetPiece(Shared<MapPiece> unitPiece) {
  piece = std::move(unitPiece);
  flipped = true;
  CollectMarkerIds();
  if (HasStarted() && piece && piece->id != markersOf) ShowMarkers();
}

// Clears the references into the model together with the model, so that the null tests in
// `PlayIdle` and `ApplyFacing` turn those calls into no-ops until another model has arrived.
void MapUnitFigure::DestroyModel() {
  if (model) DestroyDetached(model);
  model = nullptr;
  skeleton = nullptr;
  animationState = nullptr;
  renderer = nullptr;
}

// The variant number comes from the look row for a character that uses its own variant, and
// otherwise from the skin row to which the look row points. An empty result makes `LoadModel` fall
// back to the placeholder.
std::string MapUnitFigure::GetModelPath() const {
  if (!piece || !piece->characterRow || !lookRow || !sourceRow) return {};
  int variant = lookRow->variantNumber;
  if (!piece->characterRow->UsesOwnVariant()) {
    const Shared<SkinRow> skin = GetRow<SkinRow>(lookRow->variantRowId);
    if (!skin) return {};
    variant = skin->variantNumber;
  }
  return Format(TextFormat::ModelName, lookRow->modelName, variant, sourceRow->modelNumber);
}

// Loading ends later, in a callback, so the old model goes first and the figure may stand empty
// for a while. Each case in which no path can be built ends in `LoadPlaceholder`.
void MapUnitFigure::LoadModel() {
  DestroyModel();
  // Each load remembers its own number. If two calls get 1 and 2, the object of load 1 finds
  // `modelLoads` at 2 when it arrives and is destroyed, even if it arrives last.
  const int load = ++modelLoads;
  const Shared<CharacterRow> character = piece ? piece->characterRow : nullptr;
  if (!character) return LoadPlaceholder();
  lookRow = GetRow<CharacterAnimationRow>(character->animationRowId);
  // Only a spec that holds a separator is read, and of that only the first part, which must be an
  // integer id once trimmed. `GetModelPath` gives no path while `sourceRow` is null.
  if (Contains(character->partSpec, ListText::PairSeparator)) {
    const std::string first = Split(character->partSpec, ListText::PairSeparator)[0];
    if (const std::optional<int> sourceId = TryParseInt(Trim(first)))
      sourceRow = GetRow<EquipmentRow>(*sourceId);
  }
  const std::string path = GetModelPath();
  if (path.empty()) return LoadPlaceholder();
  LoadAsset(path, modelSlot ? modelSlot->GetTransform() : GetTransform(),
            {this, [this, load](GameObject& object) {
               if (load == modelLoads) return OnModelLoaded(object);
               DestroyDetached(object);
             }});
}

// Whatever is thrown in here is logged and answered with the placeholder, so one broken model does
// not stop the editor from showing the other pieces.
void MapUnitFigure::OnModelLoaded(GameObject& object) {
  try {
    // Stored before the checks, so that after a failure `LoadPlaceholder` finds the unusable
    // object through `DestroyModel` and removes it.
    model = object;
    object.SetActive(true);
    object.GetTransform().SetLocalEulerAngles({});
    // A scale of 0 or less in the row means that the prefab keeps its own.
    if (lookRow && lookRow->modelScale > 0)
      object.GetTransform().SetLocalScale(Vector3::One() * lookRow->modelScale);
    skeleton = object.GetComponent<SkeletonAnimation>();
    if (!skeleton || !skeleton->State())
      throw StateError(fmt::format("The model {} has no skeleton", object.Name()));
    animationState = skeleton->State();
    renderer = object.GetComponent<Renderer>();
    if (!renderer) throw StateError(fmt::format("The model {} has no renderer", object.Name()));
    // The cell decides the depth and the offset lifts the model above it: a cell order of 100
    // gives 150.
    renderer->SetSortingOrder(GameRoot::GetCellSortingOrder(piece->position) + kModelSortingOffset);
    // Both calls work on the members set above, so they have to come after them.
    PlayIdle();
    ApplyFacing();
  } catch (const std::exception& failure) {
    Log::Error("The map editor cannot show unit {}: {}", piece ? piece->id : 0, failure.what());
    LoadPlaceholder();
  }
}

// Also the way out for a model that failed after loading, hence the `DestroyModel` first. The
// placeholder gets neither a skeleton, a sorting order nor a facing; only `model` is set, so that
// the next load can remove it.
void MapUnitFigure::LoadPlaceholder() {
  DestroyModel();
  // Taking a new number also makes a model load that is still under way out of date, so it cannot
  // arrive later and replace the placeholder.
  const int load = ++modelLoads;
  LoadAsset(kPlaceholderModel, modelSlot ? modelSlot->GetTransform() : GetTransform(),
            {this, [this, load](GameObject& object) {
               if (load != modelLoads) return DestroyDetached(object);
               model = object;
             }});
}

// Loops the look row's idle animation on track 0, or `kDefaultIdle` when the row is missing or
// names none.
void MapUnitFigure::PlayIdle() {
  if (!animationState) return;
  const std::string idle = lookRow && !lookRow->idleAnimation.empty() ? lookRow->idleAnimation : kDefaultIdle;
  UiUtil::SetSpineAnimationLocalized(*animationState, 0, idle, true);
}

// Half a turn about y mirrors the flat model. The angles are set rather than added, so repeated
// calls do not turn it back.
void MapUnitFigure::ApplyFacing() {
  if (model) model->GetTransform().SetLocalEulerAngles({0, flipped ? 180.0f : 0.0f, 0});
}

// Markers

bool MapUnitFigure::HasMarkers() const {
  // A filled list is not enough: the character's `markerMode` must be 1 as well.
  const Shared<CharacterRow> character = piece ? piece->characterRow : nullptr;
  return character && character->markerMode == 1 && !character->markerList.empty();
}

// Does not look at `markerMode`, so numbers may be collected for a character whose markers
// `ShowMarkers` then leaves out.
void MapUnitFigure::CollectMarkerIds() {
  markerNumbers.clear();
  const Shared<CharacterRow> character = piece ? piece->characterRow : nullptr;
  if (!character || character->markerList.empty()) return;
  for (const std::string& item : Split(character->markerList, ListText::ItemSeparator)) {
    const std::optional<int> id = TryParseInt(Trim(item));
    // An item that is no integer or has no row is skipped with a warning, and the later ones move
    // up. Of three items with a bad second one, the first and third end up at indexes 0 and 1.
    // Duplicates are kept.
    const Shared<BodyPartRow> part = id ? ConfigTables::FindRow<BodyPartRow>(*id) : nullptr;
    if (!part) {
      Log::Warning("Character {} lists \"{}\", which is no body part", character->id, item);
      continue;
    }
    markerNumbers.push_back(part->number);
  }
}

void MapUnitFigure::ShowMarkers() {
  // The list is emptied before its objects are destroyed, so `markers` does not hold on to old
  // copies when one of the returns below is taken.
  for (const Ref<GameObject>& marker : std::exchange(markers, {})) DestroyDetached(marker);
  // Noted before the early returns, so that a character without markers counts as dealt with too
  // and `SetPiece` does not ask again for the same id.
  markersOf = piece ? piece->id : 0;
  if (!HasMarkers() || !modelSlot) return;
  const Ref<MapEditorBoard> board = MapEditorBoard::Instance();
  if (!board) return;
  for (int j = 0; j < Count(markerNumbers); ++j) {
    const int number = markerNumbers[j];
    // The body part's number is an index into the board's templates; one out of range is treated
    // like an empty entry.
    const Ref<SpriteRenderer> marker =
        HasIndex(board->markerTemplates, number) ? board->markerTemplates[number] : nullptr;
    if (!marker) {
      Log::Warning("The map editor has no marker {} for character {}", number, piece->id);
      continue;
    }
    GameObject& copy = InstantiateUnder(marker->GetGameObject(), modelSlot->GetTransform());
    // The place follows the index in `markerNumbers`: index 2 stands at x 0.6. A marker skipped
    // above therefore leaves a gap instead of moving its successors.
    copy.GetTransform().SetLocalPosition({kMarkerSpacing * static_cast<float>(j), 0, 0});
    copy.SetActive(true);
    if (const Ref<SpriteRenderer> sprite = copy.GetComponent<SpriteRenderer>()) {
      sprite->SetSortingOrder(kMarkerSortingOrder);
    }
    markers.emplace_back(copy);
  }
}

// Field objects

void MapEditorBoard::OnObjectLoaded(GameObject& object, Shared<MapPiece> piece) {
  // The view is registered before the rows are checked, so an object without a row or visual is
  // still listed in `objectViews`.
  MapObjectView& view = object.AddComponent<MapObjectView>();
  view.piece = piece;
  objectViews.emplace_back(view);
  if (!piece->objectRow) return;
  const Shared<EffectRow> visual = GetRow<EffectRow>(piece->objectRow->visualId);
  if (!visual) return;
  ApplyCounterTilt(object, visual->followParentRotation != 0);
  SetRendererOrder(object, kVisualSortingOrder);
  object.AddComponent<FieldObjectView>();
  // Repeats whatever the row's loop value says, unlike the visual of a cell.
  if (!visual->animation.empty()) PlaySkeletonAnimation(object, 0, visual->animation, true);
}

// Only registers the view: the fallback object keeps its own rotation, sorting order and
// animation.
void MapEditorBoard::OnFallbackObjectLoaded(GameObject& object, Shared<MapPiece> piece) {
  MapObjectView& view = object.AddComponent<MapObjectView>();
  view.piece = std::move(piece);
  objectViews.emplace_back(view);
}

}  // namespace game
