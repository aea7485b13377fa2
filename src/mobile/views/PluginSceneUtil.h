#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/OrderedMap.h"
#include "base/Regex.h"
#include "base/Uri.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

/// Small scene operations for the demo scenes: bounds of renderers and points on them, what a camera sees,
/// clearing and resetting transforms, material alpha, sprites and textures, cut texts, averaged points and
/// the name and value pairs of a URI.
namespace mobile::PluginSceneUtil {

/// Side selectors of the point operations: the maximum side of an axis, the minimum, or else the centre.
inline constexpr int kMaxSide = 0;
inline constexpr int kMinSide = 1;
/// The colour property that `SetAlpha` changes.
inline constexpr std::string_view kColorProperty = engine::ShaderProperty::kColor;

/// Moves the object's world position to the target with the tween engine's ease code, then calls `completed`
/// and removes the tweener it added; the object stays.
void TweenPosition(engine::GameObject& object, engine::Vector3 target, float duration, int ease,
                   base::Callback<> completed);
/// The same for the local scale.
void TweenScale(engine::GameObject& object, engine::Vector3 target, float duration, int ease,
                base::Callback<> completed);

/// A box that encloses the object's position and every renderer of non-zero size of the object and of its
/// active descendants.
engine::Bounds GetBounds(const engine::GameObject& object);
engine::Bounds GetComponentBounds(const engine::Component& component);
/// The box of the renderers of the object and its active descendants alone; none gives an empty box at the
/// origin.
engine::Bounds GetRendererBounds(const engine::GameObject& object);
engine::Bounds GetComponentRendererBounds(const engine::Component& component);
engine::Vector3 GetPointOfBounds(const engine::Bounds& bounds, int sideX, int sideY, int sideZ);
engine::Vector3 GetBoundsPoint(const engine::GameObject& object, int sideX, int sideY, int sideZ);
engine::Vector3 GetComponentBoundsPoint(const engine::Component& component, int sideX, int sideY, int sideZ);
/// Whether the renderer's box meets the camera's view.
bool IsVisibleFrom(engine::Renderer& renderer, const engine::Camera& camera);

/// Destroys, at once, every active descendant; children of inactive objects stay.
engine::Transform& DestroyChildren(engine::Transform& transform);
void ResetTransform(engine::Transform& transform);
void ResetGameObjectTransform(engine::GameObject& object);

/// Changes only the alpha of the material's main colour, and only when it has one.
void SetAlpha(engine::Material& material, float alpha);
engine::Sprite& CreateSprite(engine::Texture2D& texture);
engine::Texture2D& RotateTexture(const engine::Texture2D& texture, float degrees);

/// The first or last n characters, or the whole text when it is shorter. Throws `ArgumentError` for a
/// negative n.
std::string Left(std::string_view text, int n);
std::string Right(std::string_view text, int n);
/// Finds the name and value pairs of a query: group 1 is a pair's name, group 2 its value. Compiled once per
/// world.
const base::Regex& QueryPattern();
/// Throws `FormatError` for a text that is no absolute URI.
base::Uri ParseUri(std::string_view text);
/// The name and value pairs of the URI's query, still escaped. Throws `ArgumentError` for a name that comes
/// twice.
base::OrderedMap<std::string, std::string> ParseQuery(const base::Uri& uri);
/// The mean of the points other than the zero vector, leaving out the last point.
engine::Vector3 AverageNonZero(std::span<const engine::Vector3> points);
engine::Vector3 WithoutX(engine::Vector3 point);
engine::Vector3 WithoutY(engine::Vector3 point);
engine::Vector3 WithoutZ(engine::Vector3 point);
engine::Vector3 Zero();

}  // namespace mobile::PluginSceneUtil
