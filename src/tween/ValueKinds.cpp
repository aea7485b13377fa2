/*
 * Holds the prepare and apply steps for value, colour and audio tweens, and the launch calls for
 * colours, audio and one-shot clips. A launch call normalises the caller's table, writes the kind
 * and, except for a one-shot, the method, then hands the table to Launch. A prepare step turns the
 * arguments into rows of start, end and current; an apply step fills current through Eased but
 * shows the end itself once progress is exactly 1. Value tweens put the result back into the
 * argument table for the update callback, while colour and audio tweens write to components.
 */
#include "tween/ValueKinds.h"

#include <cmath>

#include "base/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTexts.h"

namespace tween {

using namespace TweenTexts;

const char* ColorPropertyName(ColorProperty property) {
  return property == ColorProperty::Color ? "color" : "";
}

// Replaces the duration with distance over speed when the table has a speed; without one the
// duration stays as it was. The sign of the distance is dropped: from 4 to 10 at speed 3, the
// distance is -6 and the duration 2.
void TweenEngine::UseSpeed(float distance) {
  if (!arguments->Contains(TextSpeed)) return;
  const float speed = arguments->Get(TextSpeed).As<float>();
  // The negated comparison refuses NaN as well as zero and below; the finite check refuses
  // infinity, which would give a duration of 0.
  if (!(speed > 0) || !std::isfinite(speed)) return Refuse(fmt::format("its speed {} is not above 0", speed));
  duration = std::fabs(distance) / speed;
}

void TweenEngine::PrepareValueFloat() {
  floats = {arguments->Get(TextFrom).As<float>(), arguments->Get(TextTo).As<float>(), 0.0f};
  UseSpeed(floats[0] - floats[1]);
}

void TweenEngine::PrepareValueVector2() {
  vector2s = {
      arguments->Get(TextFrom).As<engine::Vector2>(), arguments->Get(TextTo).As<engine::Vector2>(), {}};
  // Speed is measured along the straight line between the ends: (0, 0) to (3, 4) at speed 5 gives
  // a duration of 1.
  UseSpeed(engine::Vector2::Distance(vector2s[0], vector2s[1]));
}

void TweenEngine::PrepareValueVector3() {
  vectors = {
      arguments->Get(TextFrom).As<engine::Vector3>(), arguments->Get(TextTo).As<engine::Vector3>(), {}};
  UseSpeed(engine::Vector3::Distance(vectors[0], vectors[1]));
}

// Fills a single row of the list in which PrepareColor keeps one row per material. No speed is
// read here, so the duration stays as set.
void TweenEngine::PrepareValueColor() {
  colors = {{arguments->Get(TextFrom).As<engine::Color>(), arguments->Get(TextTo).As<engine::Color>(), {}}};
}

void TweenEngine::PrepareValueRect() {
  rects = {arguments->Get(TextFrom).As<engine::Rect>(), arguments->Get(TextTo).As<engine::Rect>(), {}};
}

void TweenEngine::ApplyValueFloat() {
  floats[2] = Eased(floats[0], floats[1]);
  // At progress 1 the exact end is passed on, so rounding in the easing cannot leave the callback
  // just short of it.
  arguments->Set(TextOnUpdateParams, progress == 1 ? floats[1] : floats[2]);
}

void TweenEngine::ApplyValueVector2() {
  vector2s[2] = {Eased(vector2s[0].x, vector2s[1].x), Eased(vector2s[0].y, vector2s[1].y)};
  arguments->Set(TextOnUpdateParams, progress == 1 ? vector2s[1] : vector2s[2]);
}

void TweenEngine::ApplyValueVector3() {
  const engine::Vector3 &from = vectors[0], &to = vectors[1];
  vectors[2] = {Eased(from.x, to.x), Eased(from.y, to.y), Eased(from.z, to.z)};
  arguments->Set(TextOnUpdateParams, progress == 1 ? vectors[1] : vectors[2]);
}

void TweenEngine::ApplyValueColor() {
  // These are references into the row, so assigning to current stores the colour in the list.
  auto& [from, to, current] = colors[0];
  current = {Eased(from.r, to.r), Eased(from.g, to.g), Eased(from.b, to.b), Eased(from.a, to.a)};
  arguments->Set(TextOnUpdateParams, progress == 1 ? to : current);
}

void TweenEngine::ApplyValueRect() {
  const engine::Rect &from = rects[0], &to = rects[1];
  rects[2] = {Eased(from.x, to.x), Eased(from.y, to.y), Eased(from.width, to.width),
              Eased(from.height, to.height)};
  arguments->Set(TextOnUpdateParams, progress == 1 ? rects[1] : rects[2]);
}

}  // namespace tween

namespace tween {

namespace {

// The colour that a colour call starts from: the material's, else the light's, else none.
engine::Color PresentColor(engine::GameObject& object, ColorProperty property) {
  // One material stands for the whole renderer here, so a from launch gives every material the
  // same end colour.
  if (const auto renderer = object.GetComponent<engine::Renderer>()) {
    return renderer->GetMaterial().GetColor(ColorPropertyName(property));
  }
  if (const auto light = object.GetComponent<engine::Light>()) return light->color;
  // With neither component, transparent black serves as the present colour, and so as the end of a
  // from launch.
  return {0, 0, 0, 0};
}

}  // namespace

// Builds one row per material of the renderer, else one for the light, else a single placeholder
// row. Material and light rows begin with the present colour in all three places, so a channel
// that the table leaves out has equal ends and does not move.
void TweenEngine::PrepareColor() {
  const char* property = ColorPropertyName(colorProperty);
  if (const auto renderer = GetGameObject().GetComponent<engine::Renderer>()) {
    for (const auto& material : renderer->GetMaterials()) {
      const engine::Color present = material->GetColor(property);
      colors.push_back({present, present, present});
    }
  } else if (const auto light = GetGameObject().GetComponent<engine::Light>()) {
    colors.push_back({light->color, light->color, light->color});
  } else {
    colors.push_back({});
  }
  for (auto& row : colors) {
    engine::Color& end = row[1];
    // A whole colour replaces all four channels, and the channel keys are then not read. Without
    // it, a present (1, 0, 0, 1) and g = 0.5 give the end (1, 0.5, 0, 1).
    if (arguments->Contains(TextColor)) {
      end = arguments->Get(TextColor).As<engine::Color>();
    } else {
      end.r = arguments->GetOr<float>(TextRed, end.r);
      end.g = arguments->GetOr<float>(TextGreen, end.g);
      end.b = arguments->GetOr<float>(TextBlue, end.b);
      end.a = arguments->GetOr<float>(TextAlphaChannel, end.a);
    }
    // Read after the colour, so either key overrides the alpha set above; amount wins when both
    // are present.
    if (arguments->Contains(TextAmount)) {
      end.a = arguments->Get(TextAmount).As<float>();
    } else if (arguments->Contains(TextAlpha)) {
      end.a = arguments->Get(TextAlpha).As<float>();
    }
  }
}

void TweenEngine::ApplyColor() {
  for (auto& [from, to, current] : colors) {
    current = {Eased(from.r, to.r), Eased(from.g, to.g), Eased(from.b, to.b), Eased(from.a, to.a)};
  }
  // Index into a row: 1 is the end, 2 the current value.
  const size_t shown = progress == 1 ? 1 : 2;
  const char* property = ColorPropertyName(colorProperty);
  if (const auto renderer = GetGameObject().GetComponent<engine::Renderer>()) {
    const auto materials = renderer->GetMaterials();
    // The materials are fetched again on each step, so their number may differ from that of the
    // rows; both bounds are checked.
    for (size_t row = 0; row < colors.size() && row < materials.size(); ++row) {
      materials[row]->SetColor(property, colors[row][shown]);
    }
  } else if (const auto light = GetGameObject().GetComponent<engine::Light>()) {
    light->color = colors[0][shown];
  }
}

// Uses the two-component row for both settings at once, with volume in x and pitch in y. A source
// in the table goes before the object's own, and a setting that the table leaves out keeps its
// present value at both ends.
void TweenEngine::PrepareAudio() {
  audioSource = arguments->GetOr<base::Ref<engine::AudioSource>>(TextAudioSource, nullptr);
  if (!audioSource) audioSource = GetGameObject().GetComponent<engine::AudioSource>();
  if (!audioSource) return Refuse("it has no audio source");
  const engine::Vector2 present(audioSource->Volume(), audioSource->Pitch());
  vector2s = {present, present, present};
  vector2s[1].x = arguments->GetOr<float>(TextVolume, present.x);
  vector2s[1].y = arguments->GetOr<float>(TextPitch, present.y);
}

void TweenEngine::ApplyAudio() {
  vector2s[2] = {Eased(vector2s[0].x, vector2s[1].x), Eased(vector2s[0].y, vector2s[1].y)};
  const engine::Vector2 shown = progress == 1 ? vector2s[1] : vector2s[2];
  if (!audioSource) return;
  audioSource->SetVolume(shown.x);
  audioSource->SetPitch(shown.y);
}

// Unlike PrepareAudio, this adds a source when neither the table nor the object has one. The
// duration does not come from the table but from the clip and the pitch.
void TweenEngine::PrepareOneShot() {
  audioSource = arguments->GetOr<base::Ref<engine::AudioSource>>(TextAudioSource, nullptr);
  if (!audioSource) audioSource = GetGameObject().GetComponent<engine::AudioSource>();
  if (!audioSource) {
    audioSource = GetGameObject().AddComponent<engine::AudioSource>();
    audioSource->SetPlayOnAwake(false);
  }
  const auto clip = arguments->GetOr<base::Ref<engine::AudioClip>>(TextAudioClip, nullptr);
  if (!clip) return Refuse("a one-shot needs a clip");
  audioSource->SetClip(clip);
  // Both go onto the source itself, because PlayOneShot passes on just the clip and a factor of 1.
  if (arguments->Contains(TextPitch)) audioSource->SetPitch(arguments->Get(TextPitch).As<float>());
  if (arguments->Contains(TextVolume)) audioSource->SetVolume(arguments->Get(TextVolume).As<float>());
  // Pitch is the divisor below, so it must be above 0 for a usable duration; the negated test also
  // refuses NaN.
  if (!(audioSource->Pitch() > 0)) return Refuse("a one-shot needs a pitch above 0");
  // A higher pitch plays faster: a 3-second clip at pitch 1.5 lasts 2 seconds.
  duration = clip->Length() / audioSource->Pitch();
}

void TweenEngine::ApplyNothing() {}

// Relies on PrepareOneShot having run, since the clip is read back from the source.
void TweenEngine::PlayOneShot() {
  if (audioSource) audioSource->PlayOneShot(audioSource->Clip(), 1);
}

// Launch calls.

void TweenEngine::LaunchColor(engine::GameObject& target, ArgumentTable& table, bool from) {
  const TablePtr t = table.Normalised();
  LaunchColorOn(target, t, from);
}

// Launches one tween per object through the whole subtree, unless the table turns children off.
// The table is changed further down, so each child gets a copy of its own.
void TweenEngine::LaunchColorOn(engine::GameObject& target, const TablePtr& t, bool from) {
  if (t->GetOr<bool>(TextIncludeChildren, true)) {
    // Children go first, while the table still holds the caller's values. After the from branch
    // below, a copy would carry this object's present colour in place of the requested start.
    for (const auto& child : target.GetTransform().Children()) {
      auto copy = std::make_shared<ArgumentTable>(*t);
      copy->Set(TextChildTween, true);
      LaunchColorOn(child->GetGameObject(), copy, from);
    }
  }
  if (!t->Contains(TextEase)) t->Set(TextEase, EaseKind::Linear);
  // Turns a from tween into a to tween: the object takes the given colour at once, and the colour
  // it had becomes the end. With a present alpha of 1 and a given alpha of 0, it is set to 0 and
  // tweens back to 1.
  if (from) {
    const engine::Color present = PresentColor(target, ColorProperty::Color);
    engine::Color start = present;
    if (t->Contains(TextColor)) {
      start = t->Get(TextColor).As<engine::Color>();
    } else {
      start.r = t->GetOr<float>(TextRed, start.r);
      start.g = t->GetOr<float>(TextGreen, start.g);
      start.b = t->GetOr<float>(TextBlue, start.b);
      start.a = t->GetOr<float>(TextAlphaChannel, start.a);
    }
    for (const auto key : {TextAmount, TextAlpha}) {
      if (!t->Contains(key)) continue;
      start.a = t->Get(key).As<float>();
      // The key just used must go, or PrepareColor would lay the starting alpha over the end
      // colour stored below.
      t->Remove(key);
      break;
    }
    // The start is written before the launch, because PrepareColor takes its start from the
    // component.
    if (const auto renderer = target.GetComponent<engine::Renderer>()) {
      renderer->GetMaterial().SetColor(start);
    } else if (const auto light = target.GetComponent<engine::Light>()) {
      light->color = start;
    }
    // With a whole colour in the table PrepareColor ignores the channel keys, so those may stay.
    t->Set(TextColor, present);
  }
  t->Set(TextKind, std::string(TextColor));
  t->Set(TextMethod, std::string(TextTo));
  Launch(target, t);
}

void TweenEngine::TweenColorTo(engine::GameObject& target, ArgumentTable& table) {
  LaunchColor(target, table, false);
}
void TweenEngine::TweenColorTo(engine::GameObject& target, engine::Color color, float duration) {
  ArgumentTable table = ShortTable(TextColor, color, duration);
  TweenColorTo(target, table);
}
void TweenEngine::TweenColorFrom(engine::GameObject& target, ArgumentTable& table) {
  LaunchColor(target, table, true);
}
void TweenEngine::TweenColorFrom(engine::GameObject& target, engine::Color color, float duration) {
  ArgumentTable table = ShortTable(TextColor, color, duration);
  TweenColorFrom(target, table);
}
// Does the same as TweenColorTo, so colour keys in the table take effect here too.
void TweenEngine::TweenAlphaTo(engine::GameObject& target, ArgumentTable& table) {
  TweenColorTo(target, table);
}
// The table names just the alpha, so red, green and blue keep their present values in
// PrepareColor.
void TweenEngine::TweenAlphaTo(engine::GameObject& target, float alpha, float duration) {
  ArgumentTable table = ShortTable(TextAlpha, alpha, duration);
  TweenColorTo(target, table);
}
void TweenEngine::TweenAlphaFrom(engine::GameObject& target, ArgumentTable& table) {
  TweenColorFrom(target, table);
}
void TweenEngine::TweenAlphaFrom(engine::GameObject& target, float alpha, float duration) {
  ArgumentTable table = ShortTable(TextAlpha, alpha, duration);
  TweenColorFrom(target, table);
}

void TweenEngine::TweenAudioTo(engine::GameObject& target, ArgumentTable& table) {
  const TablePtr t = table.Normalised();
  if (!t->Contains(TextEase)) t->Set(TextEase, EaseKind::Linear);
  t->Set(TextKind, std::string(TextAudio));
  t->Set(TextMethod, std::string(TextTo));
  Launch(target, t);
}
void TweenEngine::TweenAudioTo(engine::GameObject& target, float volume, float pitch, float duration) {
  ArgumentTable table;
  table.Set(TextVolume, volume);
  table.Set(TextPitch, pitch);
  table.Set(TextDuration, duration);
  TweenAudioTo(target, table);
}

// Stores the source's present volume and pitch in the table as the end, and keeps the given ones
// for the source itself. A source at volume 0.8 that is given volume 0 gets a table ending at 0.8.
void TweenEngine::TweenAudioFrom(engine::GameObject& target, ArgumentTable& table) {
  const TablePtr t = table.Normalised();
  auto source = t->GetOr<base::Ref<engine::AudioSource>>(TextAudioSource, nullptr);
  if (!source) source = target.GetComponent<engine::AudioSource>();
  if (!source) {
    base::Log::Error("An audio tween on {} needs an audio source", target.Path());
    return;
  }
  const float volume = source->Volume(), pitch = source->Pitch();
  // Must be read before the two keys are overwritten below, as start and end use the same keys in
  // turn.
  const float startVolume = t->GetOr<float>(TextVolume, volume),
              startPitch = t->GetOr<float>(TextPitch, pitch);
  t->Set(TextVolume, volume);
  t->Set(TextPitch, pitch);
  if (!t->Contains(TextEase)) t->Set(TextEase, EaseKind::Linear);
  t->Set(TextKind, std::string(TextAudio));
  t->Set(TextMethod, std::string(TextTo));
  // Checked before the source changes, so that a refused launch leaves it as it was.
  Launch(target, t);
  source->SetVolume(startVolume);
  source->SetPitch(startPitch);
}
void TweenEngine::TweenAudioFrom(engine::GameObject& target, float volume, float pitch, float duration) {
  ArgumentTable table;
  table.Set(TextVolume, volume);
  table.Set(TextPitch, pitch);
  table.Set(TextDuration, duration);
  TweenAudioFrom(target, table);
}

// Needs no duration in the table, since PrepareOneShot works it out.
void TweenEngine::PlayClipOnce(engine::GameObject& target, ArgumentTable& table) {
  const TablePtr t = table.Normalised();
  t->Set(TextKind, std::string(TextOneShot));
  Launch(target, t);
}
// Pitch and volume are left out, so PrepareOneShot keeps those of the source.
void TweenEngine::PlayClipOnce(engine::GameObject& target, base::Ref<engine::AudioClip> clip, float delay) {
  ArgumentTable table;
  table.Set(TextAudioClip, clip);
  table.Set(TextDelay, delay);
  PlayClipOnce(target, table);
}

}  // namespace tween
