/*
 * Covers the screen with a texture whose colour and alpha come from the material of one fade
 * object, held by the current registry. CreateFade and its default forms make that object,
 * ScreenFade draws it in OnGUI, and the TweenScreenFade functions hand it to the colour tweens, so
 * it has to be created before a fade starts. The Approach functions stand apart: they move a value
 * towards a target by one frame's step.
 */
#include "tween/Fade.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/gui/Gui.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "tween/TweenDefaults.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTexts.h"

namespace tween {

using namespace TweenTexts;
using engine::GameObject;

void ScreenFade::Describe(engine::TypeBuilder<ScreenFade>& type) {
  type.Base<engine::Behaviour>().Field("texture", &ScreenFade::texture);
}

void ScreenFade::OnGUI() {
  const auto renderer = GetGameObject().GetComponent<engine::Renderer>();
  if (!texture || !renderer) return;
  const engine::Color tint = renderer->GetMaterial().GetColor();
  // A clear tint shows nothing, so the full-screen draw is spared while no fade is on.
  if (tint.a <= 0) return;
  engine::GUI::SetColor(tint);
  engine::GUI::DrawTexture(
      {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())},
      texture);
  // The GUI colour outlives this call, so it goes back to white; otherwise the fade's tint would
  // colour what is drawn next.
  engine::GUI::SetColor(engine::Color::White());
}

namespace Fade {

engine::Texture2D& MakeScreenTexture(engine::Color color) {
  return engine::Texture2D::Create(engine::Bitmap(engine::Screen::Width(), engine::Screen::Height(), color));
}

base::Ref<GameObject> CreateFade(base::Ref<engine::Texture> texture, int depth) {
  // Taken by reference, so that the assignment at the end stores the new object in the registry.
  base::Ref<GameObject>& fade = TweenRegistry::Current().fadeObject;
  // A fade that exists already is not handed back: null tells the caller nothing was made, and
  // FadeObject gives the present one.
  if (fade) return nullptr;
  GameObject& object = GameObject::Create("Screen Fade");
  object.GetTransform().SetPosition({0.5f, 0.5f, static_cast<float>(depth)});
  // Clear until a fade tween gives it some alpha.
  object.AddComponent<engine::MeshRenderer>().GetMaterial().SetColor({1, 1, 1, 0});
  object.AddComponent<ScreenFade>().texture = texture;
  fade = object;
  return fade;
}

base::Ref<GameObject> CreateFadeDefault(base::Ref<engine::Texture> texture) {
  return CreateFade(std::move(texture), TweenDefaults::Defaults().fadeDepth);
}

base::Ref<GameObject> CreateFadeDefault2() {
  // Checked here too, before a screen-sized texture is made that CreateFade would turn down.
  if (TweenRegistry::Current().fadeObject) return nullptr;
  return CreateFadeDefault(MakeScreenTexture(engine::Color::Black()));
}

void SetFadeDepth(int depth) {
  if (const auto fade = TweenRegistry::Current().fadeObject) {
    const engine::Vector3 place = fade->GetTransform().Position();
    fade->GetTransform().SetPosition({place.x, place.y, static_cast<float>(depth)});
  }
}

void DestroyFade() {
  if (const auto fade = TweenRegistry::Current().fadeObject) engine::Destroy(fade);
}

base::Ref<GameObject> FadeObject() { return TweenRegistry::Current().fadeObject; }

float ApproachFloat(float current, float target, float speed) {
  // From 0 towards 10 at speed 5 with a frame of 0.02 s gives 1, then 1.9. If speed times the
  // frame time exceeds 1, the step passes the target.
  return current + (target - current) * speed * engine::Time::DeltaTime();
}

engine::Vector2 ApproachVector2(engine::Vector2 current, engine::Vector2 target, float speed) {
  return {ApproachFloat(current.x, target.x, speed), ApproachFloat(current.y, target.y, speed)};
}

engine::Vector3 ApproachVector3(engine::Vector3 current, engine::Vector3 target, float speed) {
  return {ApproachFloat(current.x, target.x, speed), ApproachFloat(current.y, target.y, speed),
          ApproachFloat(current.z, target.z, speed)};
}

engine::Color ApproachColor(engine::Color current, engine::Color target, float speed) {
  return {ApproachFloat(current.r, target.r, speed), ApproachFloat(current.g, target.g, speed),
          ApproachFloat(current.b, target.b, speed), ApproachFloat(current.a, target.a, speed)};
}

}  // namespace Fade

namespace {

bool FindFade(base::Ref<GameObject>& fade) {
  fade = TweenRegistry::Current().fadeObject;
  if (!fade) base::Log::Error("A screen fade needs the fade object; create it first");
  return static_cast<bool>(fade);
}

}  // namespace

// Without a fade object this logs an error and leaves the table as it was.
void TweenEngine::TweenScreenFadeTo(ArgumentTable& table) {
  base::Ref<GameObject> fade;
  if (FindFade(fade)) TweenColorTo(*fade, table);
}

void TweenEngine::TweenScreenFadeTo(float amount, float duration) {
  base::Ref<GameObject> fade;
  if (!FindFade(fade)) return;
  ArgumentTable table;
  table.Set(TextAmount, amount);
  table.Set(TextDuration, duration);
  TweenColorTo(*fade, table);
}

void TweenEngine::TweenScreenFadeFrom(ArgumentTable& table) {
  base::Ref<GameObject> fade;
  if (FindFade(fade)) TweenColorFrom(*fade, table);
}

void TweenEngine::TweenScreenFadeFrom(float amount, float duration) {
  base::Ref<GameObject> fade;
  // Left before the table is built, the error already logged by FindFade.
  if (!FindFade(fade)) return;
  ArgumentTable table;
  table.Set(TextAmount, amount);
  table.Set(TextDuration, duration);
  TweenColorFrom(*fade, table);
}

}  // namespace tween
