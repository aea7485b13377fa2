#pragma once

#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace mobile {

/// Watches the screen size, and measures renderers in screen pixels for the demo scenes.
class DemoLayout : public engine::Behaviour {
 public:
  static constexpr std::string_view kObjectName = "DemoLayout";

  static void Describe(base::TypeBuilder<DemoLayout>& type);

  /// The one layout, made on first use on an object that outlives scene loads.
  static DemoLayout& Instance();

  /// The on-screen rectangle of the object's renderer, y down from the top; all zero without a live renderer.
  static engine::Rect ScreenRectOfRenderer(engine::GameObject& object);
  /// The same for a renderer, through the main camera; its depth is taken as 0.
  static engine::Rect RendererScreenRect(engine::Renderer& renderer);
  /// Whether the point, y up from the bottom, lies in the rectangle; left and top edges count as inside.
  static bool ContainsScreenPoint(const engine::Rect& rect, engine::Vector2 point);

  void Start() override;
  void Update() override;

  /// Raised once for each change of the screen size.
  base::Event<> ScreenChanged;
  int width = 0;
  int height = 0;
};

/// Puts objects at one of nine points of the screen, as a camera sees them: 0 to 2 along the top, 3 to 5
/// across the middle, 6 to 8 along the bottom, each row from left to right. Another number puts them at the
/// origin.
namespace ScreenAnchor {
/// Positive offsets move inwards from the screen's edges; in the centre column x moves right, and on the
/// middle row y moves down. The object keeps its distance from the camera along the camera's z.
void Place(engine::Transform& target, int anchor, engine::Vector2 offset,
           const base::Ref<engine::Camera>& camera);
void Place(engine::GameObject& object, int anchor);
void Place(engine::GameObject& object, int anchor, const base::Ref<engine::Camera>& camera);
void Place(engine::GameObject& object, int anchor, engine::Vector2 offset);
void Place(engine::GameObject& object, int anchor, engine::Vector2 offset,
           const base::Ref<engine::Camera>& camera);
void Place(engine::Component& component, int anchor);
void Place(engine::Component& component, int anchor, const base::Ref<engine::Camera>& camera);
void Place(engine::Component& component, int anchor, engine::Vector2 offset);
void Place(engine::Component& component, int anchor, engine::Vector2 offset,
           const base::Ref<engine::Camera>& camera);
}  // namespace ScreenAnchor

/// Keeps an object at a screen anchor, with its edge rather than its centre at the anchor.
class DemoScreenAnchor : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<DemoScreenAnchor>& type);

  void Start() override;
  void Update() override;
  void Place();

  int anchor = 0;
  float offsetX = 0;
  float offsetY = 0;
  /// Offsets count in hundredths of the screen size.
  bool offsetsInPercent = false;
  bool everyFrame = true;
  /// Whose renderer is measured; the object itself when none.
  base::Ref<engine::GameObject> target;
  float appliedX = 0;
  float appliedY = 0;
};

/// Scales its object until its renderer covers a share of the screen height.
class FitToScreenHeight : public engine::Behaviour {
 public:
  /// A fit stops after this many passes even when the measured height never follows the scale.
  static constexpr int kMaxPasses = 200;

  static void Describe(base::TypeBuilder<FitToScreenHeight>& type);

  void Start() override;
  void Update() override;
  void Fit();

  bool fitAtStartOnly = true;
  float heightPercentage = 100;
  float currentScale = 1;
  float aspect = 0;

 private:
  void Grow(float target);
  void Shrink(float target);
  float MeasuredHeight();
};

/// Scales its object in one step so that its renderer covers a share of the screen width.
class FitToScreenWidth : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<FitToScreenWidth>& type);

  void Start() override;
  void Update() override;
  void Fit();

  float widthPercentage = 10;
  bool neverEnlarge = false;
  bool fitAtStartOnly = false;
};

}  // namespace mobile
