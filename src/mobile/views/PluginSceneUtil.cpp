/*
 * Gathers stateless helpers, except for the query pattern, which is kept in world state. The
 * bounds functions build on each other: a component passes on its object, the object's renderers
 * are merged into one box, and a point is then picked from that box axis by axis. The tween
 * functions check the ease code, add a tweener to the object and start it from the object's
 * current value. The text functions count characters, and the query parser collects the pattern's
 * matches into an ordered map.
 */
#include "mobile/views/PluginSceneUtil.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "engine/math/Frustum.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/services/ServiceUtil.h"
#include "tween/Ease.h"
#include "tween/ValueTweener.h"

namespace mobile::PluginSceneUtil {
namespace {

/// A pair after the query's question mark or an ampersand: the name up to '=', the value up to the next '&'.
constexpr std::string_view kQueryPattern = R"([?&]([^=&?#]+)=([^&#]*))";

struct QueryPatternSlot {
  base::Regex pattern{kQueryPattern};
};

std::vector<base::Ref<engine::Renderer>> RenderersOf(const engine::GameObject& object) {
  return object.GetComponentsInChildren<engine::Renderer>();
}

void RequireNotNegative(int n, std::string_view operation) {
  if (n < 0) throw base::ArgumentError(std::string(operation) + " takes no negative count");
}

// With centre 2 and extent 3, side 0 gives 5, side 1 gives -1 and any other side gives 2.
float PointOnAxis(float centre, float extent, int side) {
  if (side == kMaxSide) return centre + extent;
  if (side == kMinSide) return centre - extent;
  return centre;
}

/// A tweener on the object itself, which leaves the object when it is done.
tween::ValueTweener& TweenerOn(engine::GameObject& object, base::Callback<> completed) {
  tween::ValueTweener& tweener = object.AddComponent<tween::ValueTweener>();
  // Set before the tween starts, since the tweener sits on the very object it moves and must not
  // take it along when it completes.
  tweener.destroyObjectOnComplete = false;
  tweener.Completed += std::move(completed);
  return tweener;
}

tween::EaseKind EaseOf(int code) {
  // The cast accepts any number, so the range is checked first; valid codes run from 0 to
  // `kEaseKindCount` - 1.
  if (code < 0 || code >= tween::kEaseKindCount)
    throw base::ArgumentError("There is no ease of code " + std::to_string(code));
  return static_cast<tween::EaseKind>(code);
}

}  // namespace

void TweenPosition(engine::GameObject& object, engine::Vector3 target, float duration, int ease,
                   base::Callback<> completed) {
  // Converted before the tweener is added, so a bad code throws and leaves the object as it was.
  const tween::EaseKind kind = EaseOf(ease);
  TweenerOn(object, std::move(completed))
      .TweenPosition(object.GetTransform().Position(), target, duration, kind);
}

void TweenScale(engine::GameObject& object, engine::Vector3 target, float duration, int ease,
                base::Callback<> completed) {
  // Checked first for the same reason as in `TweenPosition`.
  const tween::EaseKind kind = EaseOf(ease);
  TweenerOn(object, std::move(completed))
      .TweenScale(object.GetTransform().LocalScale(), target, duration, kind);
}

engine::Bounds GetBounds(const engine::GameObject& object) {
  // Starts as a point at the object's position, so an object without renderers gives a box of no
  // size there, not at the origin.
  engine::Bounds box(object.GetTransform().Position(), engine::Vector3::Zero());
  for (const auto& renderer : RenderersOf(object)) {
    const engine::Bounds taken = renderer->GetBounds();
    // A box of no size would still stretch the result to its centre: with the object at x = 10,
    // one at the origin would widen the box to 0..10.
    if (taken.Size() == engine::Vector3::Zero()) continue;
    box.Encapsulate(taken);
  }
  return box;
}

engine::Bounds GetComponentBounds(const engine::Component& component) {
  return GetBounds(component.GetGameObject());
}

engine::Bounds GetRendererBounds(const engine::GameObject& object) {
  // Empty until the first renderer is seen. Starting from a default box would draw in the origin,
  // so a single renderer at x = 10..12 would give 0..12. Boxes of no size count here, unlike in
  // `GetBounds`.
  std::optional<engine::Bounds> box;
  for (const auto& renderer : RenderersOf(object)) {
    const engine::Bounds taken = renderer->GetBounds();
    if (box) {
      box->Encapsulate(taken);
    } else {
      box = taken;
    }
  }
  return box.value_or(engine::Bounds());
}

engine::Bounds GetComponentRendererBounds(const engine::Component& component) {
  return GetRendererBounds(component.GetGameObject());
}

engine::Vector3 GetPointOfBounds(const engine::Bounds& bounds, int sideX, int sideY, int sideZ) {
  return {PointOnAxis(bounds.center.x, bounds.extents.x, sideX),
          PointOnAxis(bounds.center.y, bounds.extents.y, sideY),
          PointOnAxis(bounds.center.z, bounds.extents.z, sideZ)};
}

engine::Vector3 GetBoundsPoint(const engine::GameObject& object, int sideX, int sideY, int sideZ) {
  return GetPointOfBounds(GetRendererBounds(object), sideX, sideY, sideZ);
}

engine::Vector3 GetComponentBoundsPoint(const engine::Component& component, int sideX, int sideY, int sideZ) {
  return GetBoundsPoint(component.GetGameObject(), sideX, sideY, sideZ);
}

bool IsVisibleFrom(engine::Renderer& renderer, const engine::Camera& camera) {
  // The view matrix applies first, then the projection, so the planes come out in world space,
  // like the renderer's box. Only the planes are tested: a renderer hidden behind another still
  // counts as visible.
  const auto planes = engine::ExtractFrustumPlanes(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
  return engine::TestPlanesBox(planes, renderer.GetBounds());
}

engine::Transform& DestroyChildren(engine::Transform& transform) {
  if (transform.ChildCount() == 0) return transform;
  for (const auto& listed : transform.GetGameObject().GetComponentsInChildren<engine::Transform>()) {
    // The list is taken before anything is destroyed and includes the transform itself, which must
    // stay. Destroying a parent takes its children with it, so entries further on may be gone by
    // their turn, hence the test of `listed`.
    if (listed && &*listed != &transform) engine::DestroyImmediate(&listed->GetGameObject());
  }
  return transform;
}

void ResetTransform(engine::Transform& transform) {
  // All three values are local, so the transform ends up aligned with its parent, not with the
  // world.
  transform.SetLocalScale(engine::Vector3::One());
  transform.SetLocalPosition(engine::Vector3::Zero());
  transform.SetLocalRotation(engine::Quaternion::Identity());
}

void ResetGameObjectTransform(engine::GameObject& object) { ResetTransform(object.GetTransform()); }

void SetAlpha(engine::Material& material, float alpha) {
  if (!material.HasProperty(kColorProperty)) return;
  engine::Color colour = material.GetColor();
  colour.a = alpha;
  material.SetColor(colour);
}

engine::Sprite& CreateSprite(engine::Texture2D& texture) {
  // The sprite covers the whole texture, with its pivot in the middle.
  return engine::Sprite::Create(
      texture, {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())},
      {0.5f, 0.5f});
}

engine::Texture2D& RotateTexture(const engine::Texture2D& texture, float degrees) {
  return ServiceUtil::RotateTexture(texture, degrees);
}

std::string Left(std::string_view text, int n) {
  RequireNotNegative(n, "Left");
  // `Substring` is never asked for more than there is: n = 10 on a text of 4 characters takes 4.
  return base::Substring(text, 0, std::min(n, base::CharacterCount(text)));
}

std::string Right(std::string_view text, int n) {
  RequireNotNegative(n, "Right");
  const int length = base::CharacterCount(text);
  // For 7 characters and n = 3 the cut starts at character 4.
  return n < length ? base::Substring(text, length - n, n) : std::string(text);
}

const base::Regex& QueryPattern() { return engine::WorldState<QueryPatternSlot>().pattern; }

base::Uri ParseUri(std::string_view text) { return base::Uri::Parse(text); }

base::OrderedMap<std::string, std::string> ParseQuery(const base::Uri& uri) {
  // The question mark is put back because the pattern needs '?' or '&' before a name; without it
  // the first pair would be missed.
  const std::string pathAndQuery = uri.Path() + (uri.Query() ? "?" + *uri.Query() : std::string());
  base::OrderedMap<std::string, std::string> pairs;
  // For `?a=1&b=x=y&c` this adds a with 1 and b with x=y. A value ends before the '&', which
  // leaves that sign to open the next pair, and c is skipped for want of an '='.
  for (const base::RegexMatch& match : QueryPattern().Matches(pathAndQuery))
    pairs.Add(std::string(match.Group(1).value), std::string(match.Group(2).value));
  return pairs;
}

engine::Vector3 AverageNonZero(std::span<const engine::Vector3> points) {
  engine::Vector3 sum = engine::Vector3::Zero();
  int count = 0;
  // Written as i + 1 < size because size() - 1 would wrap around for an empty span.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    if (points[i] == engine::Vector3::Zero()) continue;
    sum += points[i];
    ++count;
  }
  // With no point counted, dividing by 1 gives the zero vector. For x values 2, 0, 4, 9 on points
  // otherwise zero, the sum is 6 over 2 points, so x = 3.
  return sum / static_cast<float>(count == 0 ? 1 : count);
}

engine::Vector3 WithoutX(engine::Vector3 point) { return {0, point.y, point.z}; }
engine::Vector3 WithoutY(engine::Vector3 point) { return {point.x, 0, point.z}; }
engine::Vector3 WithoutZ(engine::Vector3 point) { return {point.x, point.y, 0}; }
engine::Vector3 Zero() { return engine::Vector3::Zero(); }

}  // namespace mobile::PluginSceneUtil
