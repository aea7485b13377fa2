/*
 * Turns launch calls into running tweens. A call's settings table is normalised, marked with a
 * kind and a method, checked, and passed to Register, which puts it at the front of the shared
 * registry and adds a TweenEngine component to the target. Many calls that give just a vector and
 * a duration skip the normalising and the full check, because they build a table whose layout is
 * known. From-calls first put the object at its starting value, then launch an ordinary to-tween
 * back to the value it had. A setting that fails its check throws before the registry or the
 * object's components change.
 */
#include <cmath>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/Guid.h"
#include "base/Log.h"
#include "base/SeededRandom.h"
#include "base/Type.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldState.h"
#include "tween/Paths.h"
#include "tween/TweenDefaults.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTexts.h"

namespace tween {

using namespace TweenTexts;
using engine::GameObject;

namespace {

// Held as state of the world and seeded from that world's settings, so the same seed and the same
// order of launches give the same ids.
struct IdSource {
  base::SeededRandom generator{engine::World::Current().Settings().seed};
};

// The ease that a launch call gives when the caller names none.
void DefaultToLinear(ArgumentTable& table) {
  // Only the presence of the key counts, so an ease set by the caller stays as given.
  if (!table.Contains(TextEase)) table.Set(TextEase, EaseKind::Linear);
}

// A selector's text as a value that every launch shares, so that a launch copies a reference instead of
// making a text.
base::Value SelectorValue(std::string_view selector) {
  // Built once, on the first call. The first half of each pair views the constant itself, not the
  // string made from it, so its address can be compared with the one a caller passes.
  static const std::vector<std::pair<std::string_view, base::Value>> kShared = [] {
    std::vector<std::pair<std::string_view, base::Value>> values;
    for (const std::string_view text :
         {TextTo, TextMove, TextBy, TextAdd, TextRotate, TextScale, TextPosition, TextRotation, TextPunch,
          TextShake, TextLook, TextColor, TextAudio, TextOneShot, TextValue, TextFloat, TextVector2,
          TextVector3, TextRect}) {
      values.emplace_back(text, std::string(text));
    }
    return values;
  }();
  // The launch calls pass the very constants listed, so their address finds them before any letter is read;
  // the commonest come first.
  for (const auto& [text, value] : kShared) {
    // The length is compared too, since two views can start at the same character and end at
    // different ones.
    if (text.data() == selector.data() && text.size() == selector.size()) return value;
  }
  // Equal text stored elsewhere, such as in a caller's own string, misses the address test and is
  // matched here by its letters.
  for (const auto& [text, value] : kShared) {
    if (text == selector) return value;
  }
  // A selector outside the list still works, at the price of a new text for each call.
  return std::string(selector);
}

// Replaces a kind or method already in the table, so the launch call made decides what runs, not
// the caller's settings.
void SetKind(ArgumentTable& table, std::string_view kind, std::string_view method) {
  table.Set(TextKind, SelectorValue(kind));
  table.Set(TextMethod, SelectorValue(method));
}

// A to-call given a transform takes its position, angles and scale.
void ConvertTransform(ArgumentTable& table, std::string_view key) {
  const auto transform = table.Get(key).TryAs<base::Ref<engine::Transform>>();
  // Vectors, null references and transforms for which AsRect answers leave the table as it was.
  if (!transform || !*transform || (*transform)->AsRect()) return;
  // Bound before the first write, because that write may replace the very entry the transform was
  // read from, as it does when the key is TextPosition.
  const engine::Transform& given = **transform;
  // A look target supplies a place and angles but no scale, and its own entry stays in the table
  // beside them.
  if (key == TextLookTarget) {
    table.Set(TextPosition, given.Position());
    table.Set(TextRotation, given.EulerAngles());
    return;
  }
  table.Set(TextPosition, given.Position());
  table.Set(TextRotation, given.EulerAngles());
  table.Set(TextScale, given.LocalScale());
}

// Takes the table by value and hands it on, so that each owner moves it rather than counting a copy.
void LaunchNormalised(GameObject& target, TablePtr table, std::string_view kind, std::string_view method,
                      std::string_view convertedKey, bool linearByDefault) {
  // An empty key marks a call whose value cannot be given as a transform, such as the add, by and
  // shake calls.
  if (!convertedKey.empty()) ConvertTransform(*table, convertedKey);
  if (linearByDefault) DefaultToLinear(*table);
  SetKind(*table, kind, method);
  TweenEngine::Launch(target, std::move(table));
}

}  // namespace

// All changes go into the table that Normalised returns, which is then moved on to Launch, so no
// second owner is left here.
void TweenEngine::LaunchKind(GameObject& target, ArgumentTable& table, std::string_view kind,
                             std::string_view method, std::string_view convertedKey, bool linearByDefault) {
  LaunchNormalised(target, table.Normalised(), kind, method, convertedKey, linearByDefault);
}

// The punch ease replaces one given by the caller, unlike DefaultToLinear, which only fills a gap.
// The method tells which property is punched.
void TweenEngine::LaunchPunch(GameObject& target, ArgumentTable& table, std::string_view method) {
  const TablePtr t = table.Normalised();
  t->Set(TextEase, EaseKind::Punch);
  SetKind(*t, TextPunch, method);
  Launch(target, t);
}

// A transform under the position key is unpacked first, so another object's transform can serve as
// the destination. No ease is filled in when the caller gives none.
void TweenEngine::TweenPositionTo(GameObject& target, ArgumentTable& table) {
  LaunchKind(target, table, TextMove, TextTo, TextPosition, false);
}
// A vector needs no conversion, so it goes straight to LaunchShortForm under the same key that the
// table form uses.
void TweenEngine::TweenPositionTo(GameObject& target, engine::Vector3 position, float duration) {
  LaunchShortForm(target, TextPosition, position, duration, TextMove, TextTo);
}
// The amount is an offset rather than a place, so there is no key to convert.
void TweenEngine::TweenPositionAdd(GameObject& target, ArgumentTable& table) {
  LaunchKind(target, table, TextMove, TextAdd, {}, false);
}
void TweenEngine::TweenPositionAdd(GameObject& target, engine::Vector3 amount, float duration) {
  LaunchShortForm(target, TextAmount, amount, duration, TextMove, TextAdd);
}
// Add and by launch in the same way; just the method selector stored in the table tells them
// apart.
void TweenEngine::TweenPositionBy(GameObject& target, ArgumentTable& table) {
  LaunchKind(target, table, TextMove, TextBy, {}, false);
}
void TweenEngine::TweenPositionBy(GameObject& target, engine::Vector3 amount, float duration) {
  LaunchShortForm(target, TextAmount, amount, duration, TextMove, TextBy);
}
// A relative move of nothing in no time still takes the full route and gets an id, a registry
// entry and a component.
void TweenEngine::ZeroMove(GameObject& target) { TweenPositionBy(target, engine::Vector3(), 0); }
// TextScale plays three parts here: the kind of tween, the key of the end value, and the key under
// which a transform is accepted.
void TweenEngine::TweenScaleTo(GameObject& target, ArgumentTable& table) {
  LaunchKind(target, table, TextScale, TextTo, TextScale, false);
}
void TweenEngine::TweenScaleTo(GameObject& target, engine::Vector3 scale, float duration) {
  LaunchShortForm(target, TextScale, scale, duration, TextScale, TextTo);
}
void TweenEngine::TweenScaleAdd(GameObject& target, ArgumentTable& table) {
  LaunchKind(target, table, TextScale, TextAdd, {}, false);
}
void TweenEngine::TweenScaleAdd(GameObject& target, engine::Vector3 amount, float duration) {
  LaunchShortForm(target, TextAmount, amount, duration, TextScale, TextAdd);
}
void TweenEngine::TweenScaleBy(GameObject& target, ArgumentTable& table) {
  LaunchKind(target, table, TextScale, TextBy, {}, false);
}
void TweenEngine::TweenScaleBy(GameObject& target, engine::Vector3 amount, float duration) {
  LaunchShortForm(target, TextAmount, amount, duration, TextScale, TextBy);
}
// The kind is TextRotate but the end angles lie under TextRotation, so the two must not be
// swapped.
void TweenEngine::TweenRotationTo(GameObject& target, ArgumentTable& table) {
  LaunchKind(target, table, TextRotate, TextTo, TextRotation, false);
}
void TweenEngine::TweenRotationTo(GameObject& target, engine::Vector3 angles, float duration) {
  LaunchShortForm(target, TextRotation, angles, duration, TextRotate, TextTo);
}
void TweenEngine::TweenRotationAdd(GameObject& target, ArgumentTable& table) {
  LaunchKind(target, table, TextRotate, TextAdd, {}, false);
}
void TweenEngine::TweenRotationAdd(GameObject& target, engine::Vector3 amount, float duration) {
  LaunchShortForm(target, TextAmount, amount, duration, TextRotate, TextAdd);
}
void TweenEngine::TweenRotationBy(GameObject& target, ArgumentTable& table) {
  LaunchKind(target, table, TextRotate, TextBy, {}, false);
}
void TweenEngine::TweenRotationBy(GameObject& target, engine::Vector3 amount, float duration) {
  LaunchShortForm(target, TextAmount, amount, duration, TextRotate, TextBy);
}
void TweenEngine::TweenFacingTo(GameObject& target, ArgumentTable& table) {
  LaunchKind(target, table, TextLook, TextTo, TextLookTarget, false);
}
void TweenEngine::TweenFacingTo(GameObject& target, engine::Vector3 point, float duration) {
  LaunchShortForm(target, TextLookTarget, point, duration, TextLook, TextTo);
}
// For shakes the method names the property shaken, where the move, scale and rotate calls use it
// to say how the end value is reached.
void TweenEngine::TweenShakePosition(GameObject& target, ArgumentTable& table) {
  LaunchKind(target, table, TextShake, TextPosition, {}, false);
}
void TweenEngine::TweenShakePosition(GameObject& target, engine::Vector3 amount, float duration) {
  LaunchShortForm(target, TextAmount, amount, duration, TextShake, TextPosition);
}
void TweenEngine::TweenShakeRotation(GameObject& target, ArgumentTable& table) {
  LaunchKind(target, table, TextShake, TextRotation, {}, false);
}
void TweenEngine::TweenShakeRotation(GameObject& target, engine::Vector3 amount, float duration) {
  LaunchShortForm(target, TextAmount, amount, duration, TextShake, TextRotation);
}
void TweenEngine::TweenShakeScale(GameObject& target, ArgumentTable& table) {
  LaunchKind(target, table, TextShake, TextScale, {}, false);
}
void TweenEngine::TweenShakeScale(GameObject& target, engine::Vector3 amount, float duration) {
  LaunchShortForm(target, TextAmount, amount, duration, TextShake, TextScale);
}
void TweenEngine::TweenPunchPosition(GameObject& target, ArgumentTable& table) {
  LaunchPunch(target, table, TextPosition);
}
// Takes the table form rather than LaunchShortForm, because LaunchPunch must add the punch ease,
// for which the short layout has no entry.
void TweenEngine::TweenPunchPosition(GameObject& target, engine::Vector3 amount, float duration) {
  ArgumentTable table = ShortTable(TextAmount, amount, duration);
  TweenPunchPosition(target, table);
}
void TweenEngine::TweenPunchRotation(GameObject& target, ArgumentTable& table) {
  LaunchPunch(target, table, TextRotation);
}
void TweenEngine::TweenPunchRotation(GameObject& target, engine::Vector3 amount, float duration) {
  ArgumentTable table = ShortTable(TextAmount, amount, duration);
  TweenPunchRotation(target, table);
}
void TweenEngine::TweenPunchScale(GameObject& target, ArgumentTable& table) {
  LaunchPunch(target, table, TextScale);
}
void TweenEngine::TweenPunchScale(GameObject& target, engine::Vector3 amount, float duration) {
  ArgumentTable table = ShortTable(TextAmount, amount, duration);
  TweenPunchScale(target, table);
}

namespace {

// Returns a reference so that callers can write a component by index: 0 is x, 1 is y and any other
// index is z.
float& Axis(engine::Vector3& vector, int axis) {
  return axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z;
}

// The start of a from-call: a transform's value, a vector, or the per-axis keys over `saved`. Throws
// `NullError` for a null value under the key.
template <class Pick>
engine::Vector3 StartFrom(const ArgumentTable& table, std::string_view key, engine::Vector3 saved,
                          Pick pick) {
  constexpr std::string_view axes[] = {TextX, TextY, TextZ};
  // The key for the whole value wins; the per-axis keys are read only when it is absent.
  if (table.Contains(key)) {
    const base::Value& value = table.Get(key);
    if (value.IsNull()) throw base::NullError(fmt::format("The tween setting \"{}\" has no value", key));
    if (const auto transform = value.TryAs<base::Ref<engine::Transform>>(); transform && *transform) {
      return pick(**transform);
    }
    // Another type under the key, a null transform reference included, makes the tween start from
    // the value the object already has.
    return value.Is<engine::Vector3>() ? value.As<engine::Vector3>() : saved;
  }
  // With saved at (1, 2, 3) and only the y key given, as 5, the start is (1, 5, 3).
  for (int axis = 0; axis < 3; ++axis) {
    if (table.Contains(axes[axis])) Axis(saved, axis) = table.Get(axes[axis]).As<float>();
  }
  return saved;
}

}  // namespace

void TweenEngine::TweenPositionFrom(GameObject& target, ArgumentTable& table) {
  const TablePtr t = table.Normalised();
  engine::Transform& transform = target.GetTransform();
  const bool local = t->GetOr<bool>(TextLocal, TweenDefaults::Defaults().useLocal);
  const auto place = [&](engine::Vector3 at) {
    local ? transform.SetLocalPosition(at) : transform.SetPosition(at);
  };
  // Must be read before place moves the object, since it becomes the end of the tween.
  const engine::Vector3 saved = local ? transform.LocalPosition() : transform.Position();
  if (t->Contains(TextPath)) {
    const base::Value& given = t->Get(TextPath);
    std::vector<engine::Vector3> points =
        given.Is<std::vector<engine::Vector3>>()
            ? given.As<std::vector<engine::Vector3>>()
            : Paths::PositionsOf(given.As<std::vector<base::Ref<engine::Transform>>>());
    // Both back and front below need a point. One is enough here, because the object's own place
    // can become the second.
    if (points.empty()) throw base::RangeError("A path needs points");
    // A path that ends where the object stands runs as it is; any other gains the object's place as its end.
    if ((points.back() - transform.Position()).SqrMagnitude() >= 9.9999994e-11f) points.push_back(saved);
    // The object jumps to the start now, before the launch, rather than on the first step of the
    // tween.
    place(points.front());
    // Stored as plain points even when transforms were given, so later movement of those
    // transforms does not bend the path.
    t->Set(TextPath, points);
  } else {
    place(
        StartFrom(*t, TextPosition, saved, [](const engine::Transform& other) { return other.Position(); }));
    // The start has been applied, so the key can now hold the end. An object at (0, 0, 0) with a
    // from value of (5, 0, 0) jumps to x = 5 and travels back to 0.
    t->Set(TextPosition, saved);
  }
  SetKind(*t, TextMove, TextTo);
  Launch(target, t);
}

void TweenEngine::TweenPositionFrom(GameObject& target, engine::Vector3 position, float duration) {
  ArgumentTable table = ShortTable(TextPosition, position, duration);
  TweenPositionFrom(target, table);
}

void TweenEngine::TweenRotationFrom(GameObject& target, ArgumentTable& table) {
  const TablePtr t = table.Normalised();
  engine::Transform& transform = target.GetTransform();
  const bool local = t->GetOr<bool>(TextLocal, TweenDefaults::Defaults().useLocal);
  // Read and later written in the same space, local or world, so that the tween ends at the angles
  // the object had.
  const engine::Vector3 saved = local ? transform.LocalEulerAngles() : transform.EulerAngles();
  // Worked out before the rotation key is overwritten with the saved angles below; the other order
  // would lose the start.
  const engine::Vector3 from =
      StartFrom(*t, TextRotation, saved, [](const engine::Transform& other) { return other.EulerAngles(); });
  local ? transform.SetLocalEulerAngles(from) : transform.SetEulerAngles(from);
  t->Set(TextRotation, saved);
  SetKind(*t, TextRotate, TextTo);
  Launch(target, t);
}

void TweenEngine::TweenRotationFrom(GameObject& target, engine::Vector3 angles, float duration) {
  ArgumentTable table = ShortTable(TextRotation, angles, duration);
  TweenRotationFrom(target, table);
}

void TweenEngine::TweenScaleFrom(GameObject& target, ArgumentTable& table) {
  const TablePtr t = table.Normalised();
  engine::Transform& transform = target.GetTransform();
  // Scale is read and written only in its local form, so the local setting plays no part.
  const engine::Vector3 saved = transform.LocalScale();
  transform.SetLocalScale(
      StartFrom(*t, TextScale, saved, [](const engine::Transform& other) { return other.LocalScale(); }));
  t->Set(TextScale, saved);
  SetKind(*t, TextScale, TextTo);
  Launch(target, t);
}

void TweenEngine::TweenScaleFrom(GameObject& target, engine::Vector3 scale, float duration) {
  ArgumentTable table = ShortTable(TextScale, scale, duration);
  TweenScaleFrom(target, table);
}

void TweenEngine::TweenFacingFrom(GameObject& target, ArgumentTable& table) {
  const TablePtr t = table.Normalised();
  engine::Transform& transform = target.GetTransform();
  const engine::Vector3 saved = transform.EulerAngles();
  // Checked before the object is turned, so a missing target leaves its rotation untouched.
  if (!t->Contains(TextLookTarget) || t->Get(TextLookTarget).IsNull()) {
    throw base::NullError("A facing tween needs a look target");
  }
  const engine::Vector3 up = t->GetOr<engine::Vector3>(TextUp, TweenDefaults::Defaults().up);
  const base::Value& toward = t->Get(TextLookTarget);
  // A look target that is neither a usable transform nor a vector turns nothing, and the tween
  // then starts at the saved angles.
  if (const auto other = toward.TryAs<base::Ref<engine::Transform>>(); other && *other) {
    transform.LookAt((*other)->Position(), up);
  } else if (toward.Is<engine::Vector3>()) {
    transform.LookAt(toward.As<engine::Vector3>(), up);
  }
  if (t->Contains(TextAxis)) {
    const auto axis = t->Get(TextAxis).As<std::string>();
    // Both are copies that Axis can write to; the object itself is changed once, after the loop.
    engine::Vector3 turned = transform.EulerAngles(), unturned = saved;
    constexpr std::string_view axes[] = {TextX, TextY, TextZ};
    // Only the named axis keeps the angle from looking at the target. With saved angles (10, 20,
    // 30), looked-at angles (5, 90, 0) and axis "y", the start is (10, 90, 30). A name other than
    // x, y or z changes nothing.
    for (int kept = 0; kept < 3; ++kept) {
      if (axis != axes[kept]) continue;
      for (int other = 0; other < 3; ++other) {
        if (other != kept) Axis(turned, other) = Axis(unturned, other);
      }
    }
    transform.SetEulerAngles(turned);
  }
  // Launched as a rotation to the saved angles, not as a look tween, because the target only
  // served to find the start.
  t->Set(TextRotation, saved);
  SetKind(*t, TextRotate, TextTo);
  Launch(target, t);
}

void TweenEngine::TweenFacingFrom(GameObject& target, engine::Vector3 point, float duration) {
  ArgumentTable table = ShortTable(TextLookTarget, point, duration);
  TweenFacingFrom(target, table);
}

// Reads each setting for the sake of the conversion and drops the result, so that a conversion
// that throws does so before Register stores anything. Absent and null settings are passed over.
// The pointers returned lead into the table's entries and hold only while those entries stay where
// they are.
TweenEngine::WakeSettings TweenEngine::CheckSettings(const ArgumentTable& table) {
  const WakeSettings found = FindWakeSettings(table);
  for (const base::Value* text : {found.id, found.kind, found.method, found.name})
    ArgumentTable::TextIn(text);
  if (found.target && !found.target->IsNull()) found.target->As<base::Ref<GameObject>>();
  if (found.delay && !found.delay->IsNull()) found.delay->As<float>();
  for (const base::Value* flag : {found.local, found.realTime}) {
    if (flag && !flag->IsNull()) flag->As<bool>();
  }
  if (found.duration && !found.duration->IsNull()) CheckDuration(found.duration->As<float>());
  return found;
}

// Refuses NaN and both infinities. Zero and negative durations pass, and ZeroMove relies on zero.
void TweenEngine::CheckDuration(float duration) {
  if (!std::isfinite(duration))
    throw base::ArgumentError("A tween's duration must be a finite number of seconds");
}

std::string TweenEngine::NewTweenId() {
  // Two draws of 64 bits rather than one a byte; the ids still follow from the world's seed.
  base::SeededRandom& generator = engine::WorldState<IdSource>().generator;
  // Drawn in a statement of its own, because the order in which call arguments are evaluated is
  // not fixed and a swap would change the ids.
  const std::uint64_t first = generator.NextBits();
  return base::Guid::FromRandomBits(first, generator.NextBits()).ToString();
}

void TweenEngine::Launch(GameObject& target, TablePtr table) {
  if (!table) throw base::ArgumentError("A tween needs a table of settings");
  const WakeSettings found = CheckSettings(*table);
  // Moving the shared pointer does not move the table, so the pointers in found stay good.
  Register(target, std::move(table), found);
}

void TweenEngine::LaunchShortForm(GameObject& target, std::string_view key, engine::Vector3 value,
                                  float duration, std::string_view kind, std::string_view method) {
  // The one check this route needs: the other entries are written here with known types, so
  // CheckSettings is not called.
  CheckDuration(duration);
  // Room for the id and owner that a launch adds.
  auto table = std::make_shared<ArgumentTable>(6);
  // The order of the writes fixes the places read below: value 0, duration 1, kind 2, method 3. A
  // new entry among them, or a swap inside SetKind, would make those pointers name the wrong
  // settings.
  table->Set(key, value);
  table->Set(TextDuration, duration);
  SetKind(*table, kind, method);
  // The value's key is none that a tween reads when it wakes, so the rest are found by their places.
  const std::span<const ArgumentTable::Entry> entries = table->Entries();
  const WakeSettings found{
      .kind = &entries[2].second, .method = &entries[3].second, .duration = &entries[1].second};
  Register(target, std::move(table), found);
}

void TweenEngine::Register(GameObject& target, TablePtr table, const WakeSettings& checked) {
  Launching launch{.settings = checked};
  // An alias, so that pointers filled in or found again below also reach the launch record.
  WakeSettings& found = launch.settings;
  const ArgumentTable::Entry* const entries = table->Entries().data();
  // Remembered to tell whether adding the id or the target moved the entries to other storage.
  if (!found.id) {
    table->Set(TextId, NewTweenId());
    // The key was absent, so the new entry is the last one.
    found.id = &table->Entries().back().second;
  }
  if (!found.target) {
    table->Set(TextTarget, target);
    found.target = &table->Entries().back().second;
  }
  // What was found moved with the entries when the table outgrew its room.
  if (table->Entries().data() != entries) found = FindWakeSettings(*table);
  // A table may name a target other than the object that gets the component; the owner is filled
  // in only when the two are the same.
  if (found.target->AsHandle() == target.GetHandle()) launch.owner = &target;
  std::deque<TablePtr>& tables = TweenRegistry::Current().tables;
  // Adding at the front of a deque leaves references to its other elements valid, so a launch
  // begun inside another does not spoil the table pointer of the outer one.
  tables.push_front(std::move(table));
  launch.table = &tables.front();
  // Puts the outer launch back when this one ends, also when AddComponent throws, so nested
  // launches unwind in order.
  struct Lent {
    const Launching* outer;
    ~Lent() { launching = outer; }
  } lent{std::exchange(launching, &launch)};
  // Must come last: the record that launching points to is complete by now and lives only until
  // this function returns.
  target.AddComponent<TweenEngine>();
}

void TweenEngine::TweenValue(GameObject& target, ArgumentTable& table) {
  const TablePtr t = table.Normalised();
  // Missing settings are logged and nothing is launched, whereas the checks in Launch throw.
  if (!t->Contains(TextOnUpdate) || !t->Contains(TextFrom) || !t->Contains(TextTo)) {
    base::Log::Error("A value tween needs an update callback, a from value and a to value");
    return;
  }
  // Refers to an entry of the table, so it must not be used after the writes below, which can move
  // the entries.
  const base::Value& from = t->Get(TextFrom);
  // The type of the from value alone picks the method. The match is exact, so a from value held as
  // an int is refused rather than run as a float.
  std::string_view method;
  if (from.Is<engine::Vector2>()) {
    method = TextVector2;
  } else if (from.Is<engine::Vector3>()) {
    method = TextVector3;
  } else if (from.Is<engine::Rect>()) {
    method = TextRect;
  } else if (from.Is<float>()) {
    method = TextFloat;
  } else if (from.Is<engine::Color>()) {
    method = TextColor;
  } else {
    base::Log::Error("A value tween cannot run over a {}", from.GetType() ? from.GetType()->name : "value");
    return;
  }
  // Fills in linear only when the caller named no ease.
  DefaultToLinear(*t);
  SetKind(*t, TextValue, method);
  Launch(target, t);
}

}  // namespace tween
