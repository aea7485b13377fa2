/*
 * Puts the tween engine through its paces in a scene, one button per kind of tween. Start ties the
 * buttons to handlers, and most handlers fill an argument table and hand it to TweenEngine
 * together with a scene object. A finished tween calls back by method name with a message, which
 * TweenDone expands or passes on to the message label. A shake also spans frames: its handler
 * starts a recording, Update adds to it and TweenDone logs it. The scene must hold objects with
 * the names used here, or the lookups throw.
 */
#include "support/demo/TweenDemoPanel.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tween/Fade.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTexts.h"
#include "tween/TweenTypes.h"
#include "tween/ValueTweener.h"
#include "util/scene/TransformUtil.h"

namespace tween {

using namespace TweenTexts;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Base duration in seconds; the punch takes twice this (1 s) and the path three times (1.5 s).
constexpr float kSeconds = 0.5f;
const Color kEmber(1, 0.35f, 0.2f, 1);

// The g format drops trailing zeros, so kEmber reads "(1, 0.35, 0.2, 1)".
std::string ColourText(Color color) {
  return fmt::format("({:g}, {:g}, {:g}, {:g})", color.r, color.g, color.b, color.a);
}

}  // namespace

// Tweens reach the two callbacks through the names registered here, so these strings must match
// those that ReportCompletion and Value put in their tables.
void TweenDemoPanel::Describe(engine::TypeBuilder<TweenDemoPanel>& type) {
  type.Base<engine::Behaviour>()
      .Method("TweenDone", &TweenDemoPanel::TweenDone)
      .Method("ValueUpdated", &TweenDemoPanel::ValueUpdated);
}

// Looks the name up through GameObject::Find, for objects that need not sit under the panel. A
// missing object throws with its name instead of leading to a null dereference.
GameObject& TweenDemoPanel::Object(std::string_view name) const {
  const base::Ref<GameObject> found = GameObject::Find(name);
  if (!found) throw base::RangeError(fmt::format("The tween demo has no {}", name));
  return *found;
}

// Searches below the panel's own transform, at any depth, and returns the component of type T on
// the object found. T can't be deduced, so callers name it, as in Part<engine::Button>(name).
template <class T>
T& TweenDemoPanel::Part(std::string_view name) const {
  const base::Ref<engine::Transform> found = util::TransformUtil::FindDeep(GetTransform(), name);
  if (!found) throw base::RangeError(fmt::format("The tween demo has no {}", name));
  return *found->GetComponent<T>();
}

void TweenDemoPanel::Say(std::string text) { Part<engine::TextLabel>("MessageLabel").SetText(text); }

// The two further keys are the completion key with a suffix added. The target has to be the
// panel's own object, because the tweens run on other objects, such as the box, which have no
// TweenDone.
void TweenDemoPanel::ReportCompletion(ArgumentTable& table, std::string message) const {
  table.Set(TextOnComplete, std::string("TweenDone"));
  table.Set(std::string(TextOnComplete) + std::string(TextTarget), base::Ref<GameObject>(GetGameObject()));
  table.Set(std::string(TextOnComplete) + std::string(TextParamsSuffix), std::move(message));
}

ArgumentTable TweenDemoPanel::Reporting(std::string_view key, base::Value value, float seconds,
                                        std::string message) const {
  ArgumentTable table = ShortTable(key, std::move(value), seconds);
  ReportCompletion(table, std::move(message));
  return table;
}

void TweenDemoPanel::Start() {
  // Each name must belong to a child that has a Button. Part throws on the first missing one,
  // which ends Start before the materials, the sound and the fade are set up.
  const std::pair<const char*, void (TweenDemoPanel::*)()> buttons[] = {
      {"MoveButton", &TweenDemoPanel::Move},       {"RotateButton", &TweenDemoPanel::Rotate},
      {"ScaleButton", &TweenDemoPanel::Scale},     {"PunchButton", &TweenDemoPanel::Punch},
      {"ShakeButton", &TweenDemoPanel::Shake},     {"ColourButton", &TweenDemoPanel::Colour},
      {"AlphaButton", &TweenDemoPanel::Alpha},     {"AudioButton", &TweenDemoPanel::Audio},
      {"ValueButton", &TweenDemoPanel::Value},     {"PathButton", &TweenDemoPanel::Path},
      {"FadeButton", &TweenDemoPanel::Fade},       {"LoopButton", &TweenDemoPanel::Loop},
      {"PauseButton", &TweenDemoPanel::Pause},     {"ResumeButton", &TweenDemoPanel::Resume},
      {"StopAllButton", &TweenDemoPanel::StopAll}, {"ValueTweenerButton", &TweenDemoPanel::Tweener},
  };
  for (const auto& [name, action] : buttons) Part<engine::Button>(name).onClick += {this, action};
  // The box has a second material, which the colour tweens change as well.
  auto& renderer = *Object("Cube").GetComponent<engine::Renderer>();
  // The second material is a copy, a separate object with its own colour. That is why TweenDone
  // lists two colours rather than reading one material.
  renderer.SetMaterials({renderer.GetMaterial(), engine::Material::Copy(renderer.GetMaterial())});
  engine::Score chime;
  chime.length = 3;
  Object("Sound").GetComponent<engine::AudioSource>()->SetClip(engine::AudioClip::Create("Chime", chime));
  // Before "::" the compiler looks only for types and namespaces, so this Fade is not the member
  // function of the same name.
  Fade::CreateFadeDefault2();
}

void TweenDemoPanel::Update() {
  Part<engine::TextLabel>("CountLabel").SetText(fmt::format("Tweens: {}", TweenEngine::CountAll()));
  // Takes one sample per frame while a shake runs, so the number of places depends on the frame
  // rate.
  if (shaking) shakePlaces.push_back(Object("Sphere").GetTransform().Position());
}

void TweenDemoPanel::Move() {
  ArgumentTable table =
      Reporting(TextPosition, Vector3(3, 2, 0), kSeconds, "Move: the box reached (3, 2, 0)");
  TweenEngine::TweenPositionTo(Object("Cube"), table);
}

void TweenDemoPanel::Rotate() {
  ArgumentTable table =
      Reporting(TextRotation, Vector3(0, 0, 45), kSeconds, "Rotate: the box turned to 45 degrees");
  TweenEngine::TweenRotationTo(Object("Cube"), table);
}

void TweenDemoPanel::Scale() {
  ArgumentTable table = Reporting(TextScale, Vector3(1.6f, 1.6f, 1), kSeconds, "Scale: the box grew to 1.6");
  TweenEngine::TweenScaleTo(Object("Cube"), table);
}

void TweenDemoPanel::Punch() {
  ArgumentTable table =
      Reporting(TextAmount, Vector3(1, 0, 0), kSeconds * 2, "Punch: the disc swung and came back");
  TweenEngine::TweenPunchPosition(Object("Sphere"), table);
}

// Empties the list before recording starts, so the log holds no places from an earlier shake. Both
// fields are set before the tween is created, so that a completion finds them ready.
void TweenDemoPanel::Shake() {
  shakePlaces.clear();
  shaking = true;
  ArgumentTable table = Reporting(TextAmount, Vector3(0.5f, 0.5f, 0), kSeconds, "Shake: the disc settled");
  TweenEngine::TweenShakePosition(Object("Sphere"), table);
}

void TweenDemoPanel::Colour() {
  // "Colour" is a tag rather than the final text: TweenDone compares it and puts the measured
  // colours in its place. Changing the word here means changing it there too. Alpha and Audio work
  // the same way.
  ArgumentTable table = Reporting(TextColor, kEmber, kSeconds, "Colour");
  TweenEngine::TweenColorTo(Object("Cube"), table);
}

void TweenDemoPanel::Alpha() {
  ArgumentTable table = Reporting(TextAlpha, 0.4f, kSeconds, "Alpha");
  TweenEngine::TweenAlphaTo(Object("Cube"), table);
}

void TweenDemoPanel::Audio() {
  ArgumentTable table = Reporting(TextVolume, 0.25f, kSeconds, "Audio");
  // Reporting takes a single setting, so the pitch is added afterwards. One tween then carries
  // both, and reaching its targets reads "Audio: volume 0.25, pitch 2".
  table.Set(TextPitch, 2.0f);
  TweenEngine::TweenAudioTo(Object("Sound"), table);
}

// Builds its table by hand because it needs two end values and an update callback. ValueUpdated
// then rewrites the label with each number it is sent, and no completion message is requested.
void TweenDemoPanel::Value() {
  ArgumentTable table;
  table.Set(TextFrom, 0.0f);
  table.Set(TextTo, 100.0f);
  table.Set(TextDuration, kSeconds);
  table.Set(TextOnUpdate, std::string("ValueUpdated"));
  table.Set(std::string(TextOnUpdate) + std::string(TextTarget), base::Ref<GameObject>(GetGameObject()));
  TweenEngine::TweenValue(GetGameObject(), table);
}

void TweenDemoPanel::Path() {
  std::vector<base::Ref<engine::Transform>> markers;
  // The markers are named from 1, Marker1 to Marker4, and are collected in the order in which the
  // path lists them.
  for (int index = 1; index <= 4; ++index)
    markers.emplace_back(Object(fmt::format("Marker{}", index)).GetTransform());
  ArgumentTable table;
  table.Set(TextPath, markers);
  table.Set(TextDuration, kSeconds * 3);
  table.Set(TextEase, EaseKind::Linear);
  ReportCompletion(table, "Path: the disc followed the four markers");
  TweenEngine::TweenPositionTo(Object("Sphere"), table);
  Paths::DrawCurve(markers);
}

void TweenDemoPanel::Fade() {
  ArgumentTable table = Reporting(TextAmount, 0.6f, kSeconds, "Fade: the screen is 60% dark");
  TweenEngine::TweenScreenFadeTo(table);
}

void TweenDemoPanel::Loop() {
  // Clears the fade first, so that the rest shows plainly.
  TweenEngine::TweenScreenFadeTo(0, 0);
  ArgumentTable table;
  table.Set(TextAmount, Vector3(0, 1, 0));
  table.Set(TextDuration, kSeconds);
  table.Set(TextLoop, std::string("BackAndForth"));
  table.Set(TextName, std::string("Bob"));
  // No completion is requested for this tween, so the message is shown straight away.
  TweenEngine::TweenPositionBy(Object("Cube"), table);
  Say("Loop: the box bobs up and down");
}

void TweenDemoPanel::Pause() {
  TweenEngine::PauseAll();
  Say(fmt::format("Pause: {} tweens held", TweenEngine::CountAll()));
}

void TweenDemoPanel::Resume() {
  TweenEngine::ResumeAll();
  Say("Resume: the box bobs again");
}

void TweenDemoPanel::StopAll() {
  TweenEngine::StopAll();
  Say(fmt::format("Stop all: {} tweens left", TweenEngine::CountAll()));
}

void TweenDemoPanel::Tweener() {
  ValueTweener& tweener = ValueTweener::Create();
  // Both handlers are attached before TweenX starts the run, so they are in place for its first
  // value and its end.
  tweener.Completed.Add({this, [this] { Say("ValueTweener: the marker slid to x = 3"); }});
  GameObject& slider = Object("Slider");
  tweener.GetTransform().SetPosition(slider.GetTransform().Position());
  // The reference is bound to the scene's object and not to a local copy, so the handler may run
  // after this method returns, as long as that object exists. It replaces x and keeps the current
  // y and z.
  tweener.ValueChanged.Add({this, [&slider](float x) {
                              const Vector3 place = slider.GetTransform().Position();
                              slider.GetTransform().SetPosition({x, place.y, place.z});
                            }});
  tweener.TweenX(-1, 3, kSeconds, EaseKind::QuadInOut);
}

// Reads the real state back for the tagged messages, so the label shows what the tween did and not
// what was asked for. Other messages pass through unchanged. When a shake is being recorded, the
// recording is closed and its places go to the log with four decimals.
void TweenDemoPanel::TweenDone(std::string message) {
  if (message == "Colour" || message == "Alpha") {
    std::vector<std::string> colours;
    for (const auto& material : Object("Cube").GetComponent<engine::Renderer>()->GetMaterials()) {
      colours.push_back(ColourText(material->GetColor()));
    }
    message = fmt::format("{}: both materials at {}", message, fmt::join(colours, " and "));
  } else if (message == "Audio") {
    const auto source = Object("Sound").GetComponent<engine::AudioSource>();
    message = fmt::format("Audio: volume {:g}, pitch {:g}", source->Volume(), source->Pitch());
  } else if (shaking) {
    shaking = false;
    std::vector<std::string> places;
    for (const Vector3 place : shakePlaces)
      places.push_back(fmt::format("({:.4f}, {:.4f})", place.x, place.y));
    base::Log::Info("Shake: {}", fmt::join(places, " "));
  }
  Say(std::move(message));
}

void TweenDemoPanel::ValueUpdated(float value) { Say(fmt::format("Value: {:g}", value)); }

void RegisterTweenDemoTypes() {
  RegisterTweenTypes();
  engine::RegisterTypes<TweenDemoPanel>();
}

}  // namespace tween
