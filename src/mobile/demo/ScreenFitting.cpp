/*
 * Measures renderers in screen pixels through a camera and uses those measures to place and scale
 * demo objects. DemoLayout turns world bounds into a rectangle with y down from the top, and the
 * anchoring and fitting behaviours measure through it. ScreenAnchor turns an anchor number and an
 * offset into a screen point and that into a world position; its overloads end in the one that
 * takes a Transform. The behaviours work in Start, on each Update or both, depending on the class
 * and its flags, and none of them listens to ScreenChanged.
 */
#include "mobile/demo/ScreenFitting.h"

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace mobile {

// The layout

void DemoLayout::Describe(base::TypeBuilder<DemoLayout>& type) {
  type.Base<engine::Behaviour>().Field("width", &DemoLayout::width).Field("height", &DemoLayout::height);
}

DemoLayout& DemoLayout::Instance() {
  static base::Ref<DemoLayout> instance;
  // The handle is tested on every call, so an object is made whenever it is empty, not just the
  // first time.
  if (!instance) {
    engine::GameObject& object = engine::GameObject::Create(std::string(kObjectName));
    engine::DontDestroyOnLoad(object);
    instance = object.AddComponent<DemoLayout>();
  }
  return *instance;
}

engine::Rect DemoLayout::ScreenRectOfRenderer(engine::GameObject& object) {
  const base::Ref<engine::Renderer> renderer = object.GetComponent<engine::Renderer>();
  return renderer ? RendererScreenRect(*renderer) : engine::Rect();
}

engine::Rect DemoLayout::RendererScreenRect(engine::Renderer& renderer) {
  const engine::Bounds bounds = renderer.GetBounds();
  const base::Ref<engine::Camera> camera = engine::Camera::Main();
  // p is the top left corner and q the bottom right, both with y up from the bottom. Taking y from
  // the screen height turns it round: on a screen 600 high, p (100, 500) and q (300, 400) return x
  // 100, y 600 - 500 = 100, width 200 and height 100.
  const engine::Vector3 p = camera->WorldToScreenPoint({bounds.Min().x, bounds.Max().y, 0});
  const engine::Vector3 q = camera->WorldToScreenPoint({bounds.Max().x, bounds.Min().y, 0});
  const float screenHeight = static_cast<float>(engine::Screen::Height());
  return {p.x, screenHeight - p.y, q.x - p.x, p.y - q.y};
}

bool DemoLayout::ContainsScreenPoint(const engine::Rect& rect, engine::Vector2 point) {
  // The point has y up and the rectangle y down, so the point is flipped first: on a screen 600
  // high, y 450 is tested as 150.
  return rect.Contains({point.x, static_cast<float>(engine::Screen::Height()) - point.y});
}

// Takes the size at the start as the known one; otherwise the first Update would compare with 0
// and report a change.
void DemoLayout::Start() {
  width = engine::Screen::Width();
  height = engine::Screen::Height();
}

void DemoLayout::Update() {
  if (engine::Screen::Width() == width && engine::Screen::Height() == height) return;
  // The new size is stored before the event is raised, so a listener that reads width and height
  // sees it.
  width = engine::Screen::Width();
  height = engine::Screen::Height();
  ScreenChanged.Invoke();
}

// Anchoring

void ScreenAnchor::Place(engine::Transform& target, int anchor, engine::Vector2 offset,
                         const base::Ref<engine::Camera>& camera) {
  // The present depth goes back into the conversion below, so the object moves across the view and
  // not towards the camera or away from it.
  const float depth = target.Position().z - camera->GetTransform().Position().z;
  const int w = engine::Screen::Width();
  const int h = engine::Screen::Height();
  // Tested before the division, because the last branches below take whatever is left: 9 would
  // give row 3 and pass for the bottom row.
  if (anchor < 0 || anchor > 8) {
    target.SetPosition(engine::Vector3::Zero());
    return;
  }
  // The remainder is the column and the quotient the row: anchor 5 gives column 2 and row 1, the
  // right end of the middle row. On a screen of 800 by 600 with offset (10, 20) that is x 800 - 10
  // = 790 and y 300 - 20 = 280, y up. The halves are whole numbers, so a width of 801 has its
  // centre at 400.
  const int column = anchor % 3;
  const int row = anchor / 3;
  const float x = column == 0 ? offset.x : column == 1 ? static_cast<float>(w / 2) + offset.x : w - offset.x;
  const float y = row == 0 ? h - offset.y : row == 1 ? static_cast<float>(h / 2) - offset.y : offset.y;
  target.SetPosition(camera->ScreenToWorldPoint({x, y, depth}));
}

void ScreenAnchor::Place(engine::GameObject& object, int anchor) {
  Place(object.GetTransform(), anchor, engine::Vector2(), engine::Camera::Main());
}
void ScreenAnchor::Place(engine::GameObject& object, int anchor, const base::Ref<engine::Camera>& camera) {
  Place(object.GetTransform(), anchor, engine::Vector2(), camera);
}
void ScreenAnchor::Place(engine::GameObject& object, int anchor, engine::Vector2 offset) {
  Place(object.GetTransform(), anchor, offset, engine::Camera::Main());
}
void ScreenAnchor::Place(engine::GameObject& object, int anchor, engine::Vector2 offset,
                         const base::Ref<engine::Camera>& camera) {
  Place(object.GetTransform(), anchor, offset, camera);
}
void ScreenAnchor::Place(engine::Component& component, int anchor) {
  Place(component.GetGameObject(), anchor);
}
void ScreenAnchor::Place(engine::Component& component, int anchor, const base::Ref<engine::Camera>& camera) {
  Place(component.GetGameObject(), anchor, camera);
}
void ScreenAnchor::Place(engine::Component& component, int anchor, engine::Vector2 offset) {
  Place(component.GetGameObject(), anchor, offset);
}
void ScreenAnchor::Place(engine::Component& component, int anchor, engine::Vector2 offset,
                         const base::Ref<engine::Camera>& camera) {
  Place(component.GetGameObject(), anchor, offset, camera);
}

void DemoScreenAnchor::Describe(base::TypeBuilder<DemoScreenAnchor>& type) {
  type.Base<engine::Behaviour>()
      .Field("anchor", &DemoScreenAnchor::anchor)
      .Field("offsetX", &DemoScreenAnchor::offsetX)
      .Field("offsetY", &DemoScreenAnchor::offsetY)
      .Field("offsetsInPercent", &DemoScreenAnchor::offsetsInPercent)
      .Field("everyFrame", &DemoScreenAnchor::everyFrame)
      .Field("target", &DemoScreenAnchor::target)
      .Field("appliedX", &DemoScreenAnchor::appliedX)
      .Field("appliedY", &DemoScreenAnchor::appliedY)
      .Method("Place", &DemoScreenAnchor::Place);
}

void DemoScreenAnchor::Start() {
  if (!everyFrame) Place();
}

void DemoScreenAnchor::Update() {
  if (everyFrame) Place();
}

void DemoScreenAnchor::Place() {
  // A first placement with the plain offsets, so that the object is measured at its anchor and not
  // where it stood before.
  ScreenAnchor::Place(GetGameObject(), anchor, {offsetX, offsetY});
  const engine::Rect rect = DemoLayout::ScreenRectOfRenderer(target ? *target : GetGameObject());
  float ox = offsetX;
  float oy = offsetY;
  if (offsetsInPercent) {
    ox = static_cast<float>(engine::Screen::Width() / 100) * offsetX;
    oy = static_cast<float>(engine::Screen::Height() / 100) * offsetY;
  }
  const bool corner = anchor == 0 || anchor == 2 || anchor == 6 || anchor == 8;
  // Half the measured size is added so that the edge, not the centre, keeps the offset: at anchor
  // 2 a renderer 80 pixels wide with an offset of 10 has its centre 40 + 10 = 50 from the right.
  // Only axes that touch a screen edge are worked out; on the others, and on both at anchor 4, the
  // applied value stays as the fields hold it.
  if (corner || anchor == 3 || anchor == 5) appliedX = rect.width / 2 + ox;
  if (corner || anchor == 1 || anchor == 7) appliedY = rect.height / 2 + oy;
  ScreenAnchor::Place(GetGameObject(), anchor, {appliedX, appliedY});
}

// Fitting

void FitToScreenHeight::Describe(base::TypeBuilder<FitToScreenHeight>& type) {
  type.Base<engine::Behaviour>()
      .Field("fitAtStartOnly", &FitToScreenHeight::fitAtStartOnly)
      .Field("heightPercentage", &FitToScreenHeight::heightPercentage)
      .Field("currentScale", &FitToScreenHeight::currentScale)
      .Field("aspect", &FitToScreenHeight::aspect)
      .Method("Fit", &FitToScreenHeight::Fit);
}

void FitToScreenHeight::Start() {
  const engine::Vector3 scale = GetTransform().LocalScale();
  // Remembers the height scale and the ratio of width to height that Grow builds its scales from:
  // a scale of (2, 1) gives an aspect of 2.
  currentScale = scale.y;
  aspect = scale.x / scale.y;
  if (fitAtStartOnly) Fit();
}

void FitToScreenHeight::Update() {
  if (!fitAtStartOnly) Fit();
}

float FitToScreenHeight::MeasuredHeight() { return DemoLayout::ScreenRectOfRenderer(GetGameObject()).height; }

void FitToScreenHeight::Fit() {
  // The share in pixels: 50 percent of a screen 600 high is 300. Equal heights change nothing.
  const float target = static_cast<float>(engine::Screen::Height()) / 100.0f * heightPercentage;
  const float measured = MeasuredHeight();
  if (target > measured) {
    Grow(target);
  } else if (measured > target) {
    Shrink(target);
  }
}

// Each pass compares the height measured before its own change, so the fit overshoots by one pass. A pass
// whose height equals the previous one's shows that the height does not follow the scale (no renderer, or
// one the camera does not see): the fit stops there rather than forever.
void FitToScreenHeight::Grow(float target) {
  float previous = -1;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const float before = MeasuredHeight();
    GetTransform().SetLocalScale({aspect * currentScale, currentScale, 0});
    // Stepped after the scale is written, so the field runs one step ahead of the object: with 1.0
    // written it holds 1.1.
    currentScale += 0.1f;
    if (!(target > before) || before == previous) return;
    previous = before;
  }
}

void FitToScreenHeight::Shrink(float target) {
  float previous = -1;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const float before = MeasuredHeight();
    // Works from the transform's own scale and takes off a tenth each pass. If the height follows
    // the scale, 1000 with a target of 850 is measured as 1000, 900 and 810, and the last pass
    // still shrinks it to 729.
    const engine::Vector3 scale = GetTransform().LocalScale();
    GetTransform().SetLocalScale({scale.x - 0.1f * scale.x, scale.y - 0.1f * scale.y, scale.z});
    if (!(before > target) || before == previous) return;
    previous = before;
  }
}

void FitToScreenWidth::Describe(base::TypeBuilder<FitToScreenWidth>& type) {
  type.Base<engine::Behaviour>()
      .Field("widthPercentage", &FitToScreenWidth::widthPercentage)
      .Field("neverEnlarge", &FitToScreenWidth::neverEnlarge)
      .Field("fitAtStartOnly", &FitToScreenWidth::fitAtStartOnly)
      .Method("Fit", &FitToScreenWidth::Fit);
}

// Fits once whatever fitAtStartOnly says; the flag only stops the fits in Update.
void FitToScreenWidth::Start() { Fit(); }

void FitToScreenWidth::Update() {
  if (!fitAtStartOnly) Fit();
}

void FitToScreenWidth::Fit() {
  const float measured = DemoLayout::ScreenRectOfRenderer(GetGameObject()).width;
  const float target = static_cast<float>(engine::Screen::Width()) / 100.0f * widthPercentage;
  // Only growth is refused; a renderer wider than the target is still shrunk.
  if (target > measured && neverEnlarge) return;
  // Nothing on screen to measure: no scale would reach the target.
  if (measured == 0) return;
  // One factor for all three axes keeps the proportions: 200 pixels measured with a target of 400
  // doubles the scale. Once the width fits, the factor is about 1, so repeating this every frame
  // does no harm.
  GetTransform().SetLocalScale(GetTransform().LocalScale() * (target / measured));
}

}  // namespace mobile
