/*
 * Looks at the running scene for scripts: it finds objects by path and gives paths back, tells
 * whether a click would reach an object, and lists the buttons, texts and panels that are in view.
 * Paths in both directions go through `Named`, so an index that `ShortPath` writes counts the same
 * list that `FindBelow` reads. Reachability is settled by `WhyNotClickable`, which picks at the
 * point that `ScreenPointOf` gives. Nothing is kept between calls, so an answer holds only until
 * the next frame runs.
 */
#include "app/SceneQueries.h"

#include "engine/text/TextMesh.h"

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "engine/assets/Instantiate.h"
#include "engine/gui/GuiPass.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycasters.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "mobile/demo/DemoButtons.h"
#include "ui/framework/UIPanelManager.h"

namespace app {
namespace {

using Objects = std::vector<Ref<GameObject>>;

// The suffix comes off in a loop, since a clone of a clone carries it more than once.
std::string_view PlainName(const Object& object) {
  std::string_view name = object.Name();
  while (name.ends_with(kCloneSuffix)) name.remove_suffix(std::string_view(kCloneSuffix).size());
  return name;
}

/// The active objects of that name below `root`, or anywhere.
Objects Named(std::string_view name, Ref<GameObject> root) {
  Objects found;
  for (const auto& candidate :
       root ? root->GetComponentsInChildren<Transform>() : FindObjectsOfType<Transform>()) {
    // The search takes in `root` itself, which has to be left out, or a step could match the
    // object that it starts from. Without a root the second test passes for every object.
    if (PlainName(*candidate) == name && root != candidate->GetGameObject())
      found.emplace_back(candidate->GetGameObject());
  }
  return found;
}

// Goes depth first and backs out of dead ends: for "Cell/BuyButton" with two cells of which only
// the second has a button, the first is tried, fails, and the second is taken. A step with an
// index commits to that one candidate. With no steps left, `root` is the answer.
Ref<GameObject> FindBelow(Ref<GameObject> root, std::span<const std::string> steps) {
  if (steps.empty()) return root;
  const std::string_view step = steps.front();
  // For "Cell[2]" the bracket is at 4, the name is the first 4 letters, and the index is the 7 - 4
  // - 2 = 1 letter after the bracket. A step without brackets leaves `npos`, and `substr` then
  // takes all of it.
  const size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
  const Objects candidates = Named(step.substr(0, bracket), root);
  if (bracket != std::string_view::npos) {
    // An index that is no number becomes -1, and like one past the end it finds nothing.
    const int index = TryParseInt(step.substr(bracket + 1, step.size() - bracket - 2)).value_or(-1);
    return index >= 0 && index < std::ssize(candidates) ? FindBelow(candidates[index], steps.subspan(1))
                                                        : nullptr;
  }
  for (const Ref<GameObject>& candidate : candidates) {
    if (const Ref<GameObject> found = FindBelow(candidate, steps.subspan(1))) return found;
  }
  return nullptr;
}

bool IsOnScreen(Vector2 point) { return Rect({}, Screen::Size()).Contains(point); }

bool TakesThePointer(GameObject& object) {
  return std::ranges::any_of(object.GetComponentsInChildren<Graphic>(), [](const Ref<Graphic>& graphic) {
    return graphic->Enabled() && graphic->RaycastTarget();
  });
}

// The label's own alpha is multiplied by that of its canvas groups, so a faded group hides an
// opaque text. Any overlap with the screen is enough here, while a world-space text needs its
// middle in the picture.
bool IsVisible(TextGraphic& label) {
  const Ref<Canvas> canvas = label.GetCanvas();
  return label.Enabled() && canvas && canvas->IsShown() &&
         label.GetColor().a * CanvasGroup::EffectOn(label.GetTransform()).alpha > 0 &&
         Rect({}, Screen::Size()).Overlaps(RectTransformUtility::ScreenRect(label.GetRectTransform()));
}

// A world-space text shows while its object is active and its middle is in the main camera's picture.
bool IsVisible(TextMesh& label) {
  const Ref<Camera> camera = Camera::Main();
  if (!label.IsActiveAndEnabled() || !camera || label.GetColor().a <= 0) return false;
  const Vector3 point = camera->WorldToScreenPoint(label.GetTransform().Position());
  // A point behind the camera can also project to a place within the screen, so its depth is
  // tested as well.
  return point.z > 0 && IsOnScreen(Vector2(point));
}

}  // namespace

Ref<GameObject> FindByPath(std::string_view path) { return FindBelow(nullptr, Split(path, '/')); }

// The path starts at the nearest open panel above the object, or has no panel in it when there is
// none. The search starts at the parent, so a panel is not put in front of its own name.
std::string ShortPath(GameObject& object) {
  Ref<GameObject> panel;
  const std::vector<std::string> panels = OpenPanels();
  for (Ref<Transform> level = object.GetTransform().Parent(); level && !panel; level = level->Parent()) {
    if (Contains(panels, level->Name())) panel = level->GetGameObject();
  }
  // An index is added only where the name alone would be ambiguous: the second of two gets "[1]",
  // a single one gets none.
  const Objects namesakes = Named(PlainName(object), panel);
  return fmt::format("{}{}{}", panel ? panel->Name() + '/' : "", PlainName(object),
                     namesakes.size() > 1 ? fmt::format("[{}]", IndexOf(namesakes, Ref(object))) : "");
}

// An object with a rect but outside a canvas is projected by the main camera, like anything else
// in the world.
std::optional<Vector2> ScreenPointOf(GameObject& object) {
  const Transform& transform = object.GetTransform();
  if (transform.AsRect() && Canvas::Of(transform))
    return RectTransformUtility::ScreenRect(*transform.AsRect()).Center();
  if (const Ref<Camera> camera = Camera::Main())
    return Vector2(camera->WorldToScreenPoint(transform.Position()));
  return std::nullopt;
}

std::optional<std::string> WhyNotClickable(GameObject& object) {
  const std::optional<Vector2> point = ScreenPointOf(object);
  if (!point || !IsOnScreen(*point)) return "is off the screen";

  // Where the pick hits nothing, the empty result leaves `hit` null, which the tests below allow
  // for.
  const Ref<GameObject> hit = Picking::HitAt(*point).value_or(RaycastResult()).gameObject;
  if (hit && hit->GetTransform().IsChildOf(object.GetTransform())) return std::nullopt;
  // A screen may take the pointer on behalf of the world behind it.
  if (hit && hit->GetComponent<EventTrigger>() && !Canvas::Of(object.GetTransform())) return std::nullopt;
  // A caption or a figure lets the pointer through to the button or the ground that it stands on.
  const bool standsOnHit = !hit || object.GetTransform().IsChildOf(hit->GetTransform()) ||
                           (!Canvas::Of(object.GetTransform()) && !Canvas::Of(hit->GetTransform()));
  // An example is a caption on a button: the pick hits the button, the caption lies below it and
  // takes no pointer itself, so a click there counts as reaching it. If it did take the pointer,
  // it should have been hit first, so something must be cutting it off.
  if (standsOnHit && !TakesThePointer(object)) return std::nullopt;
  return standsOnHit ? "is clipped, or lets the pointer through" : "is covered by " + hit->Path();
}

Objects PointerHandlers() {
  Objects found;
  for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
    GameObject& object = behaviour->GetGameObject();
    const bool handles = behaviour.As<IPointerClickHandler>() || behaviour.As<IPointerDownHandler>();
    // An object with several handlers is listed once.
    if (handles && behaviour->Enabled() && !Contains(found, Ref(object))) found.emplace_back(object);
  }
  return found;
}

Objects ClickableObjects() {
  // No reason against a click means that the object can be clicked, hence the negation.
  return Where(PointerHandlers(), [](const Ref<GameObject>& object) { return !WhyNotClickable(*object); });
}

Objects ClickableWorldButtons() {
  Objects found;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return found;
  for (const Ref<mobile::DemoButton>& button : FindObjectsOfType<mobile::DemoButton>()) {
    GameObject& object = button->GetGameObject();
    const Ref<Collider> collider = object.GetComponent<Collider>();
    if (!button->Enabled() || !collider || !collider->Enabled() || Contains(found, Ref(object))) continue;
    const Vector3 point = camera->WorldToScreenPoint(object.GetTransform().Position());
    if (point.z <= 0 || !IsOnScreen(Vector2(point))) continue;
    // The first collider on the ray must be the button's own; a button behind a wall is left out.
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Vector2(point)));
    if (hit && hit->collider == collider) found.emplace_back(object);
  }
  return found;
}

std::vector<GuiTarget> ClickableGuiButtons() {
  std::vector<GuiTarget> found;
  for (const GuiControl& control : GuiPass::Current().Controls()) {
    if (control.kind != GuiControl::Kind::Button || !control.enabled) continue;
    // A control with no shown area offers no point to click.
    if (control.shown.width <= 0 || control.shown.height <= 0) continue;
    const Vector2 point = GuiPass::ScreenPointOf(control);
    if (IsOnScreen(point)) found.push_back({control.text, point});
  }
  return found;
}

std::vector<ShownText> VisibleTexts(Ref<GameObject> root) {
  // Matches tags such as "<b>" and "</color>", but leaves a text like "5 < 6" as it is, since a
  // letter must follow the bracket.
  const Regex markup("</?[a-z][^<>]*>");
  std::vector<ShownText> shown;
  for (const auto& label :
       root ? root->GetComponentsInChildren<TextGraphic>() : FindObjectsOfType<TextGraphic>()) {
    // Emptiness is tested before the markup goes, so a label that holds nothing but tags is listed
    // with an empty text.
    if (label->GetText().empty() || !IsVisible(*label)) continue;
    shown.push_back({label->GetGameObject(), markup.Replace(label->GetText(), "")});
  }
  for (const auto& label : root ? root->GetComponentsInChildren<TextMesh>() : FindObjectsOfType<TextMesh>()) {
    if (label->GetText().empty() || !IsVisible(*label)) continue;
    shown.push_back({label->GetGameObject(), markup.Replace(label->GetText(), "")});
  }
  return shown;
}

std::vector<std::string> OpenPanels() {
  // A panel in transition is not counted yet, so a script that waits for it goes on only when it
  // has settled.
  const auto isShown = [](const Ref<game::UIPanel>& panel) {
    return panel->IsVisible() && !panel->IsTransitioning();
  };
  auto shown = Where(game::UIPanelManager::GetOpenPanels(), isShown);
  SortBy(shown, [](const Ref<game::UIPanel>& panel) { return panel->Layer(); });
  return Select(shown, [](const Ref<game::UIPanel>& panel) { return panel->Name(); });
}

}  // namespace app
