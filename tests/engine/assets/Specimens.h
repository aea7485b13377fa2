/*
 * Declares small data types whose Describe functions name their fields to a TypeBuilder, and
 * Register, which hands the classes over for registration in one call. Sheet gathers the field
 * kinds and is nested in both Rulebook and Probe, so the same fields are reached through an asset
 * and through a behaviour. Rulebook and Probe also record the callbacks they get, in places that
 * Describe leaves out.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "engine/Engine.h"

// Classes with a stored field of every kind.
namespace engine::specimens {

enum class Mood { Calm, Angry };

inline void Describe(TypeBuilder<Mood>& type) {
  type.Enumerator("Calm", Mood::Calm).Enumerator("Angry", Mood::Angry);
}

struct Part : SharedObject {
  static void Describe(TypeBuilder<Part>& type) {
    type.Field("size", &Part::size).Field("twin", &Part::twin);
  }

  int size = 0;
  // Weak, so two parts that name each other as twin do not keep each other alive.
  Weak<Part> twin;
};

struct Wheel : Part {
  static void Describe(TypeBuilder<Wheel>& type) { type.Base<Part>().Field("spokes", &Wheel::spokes); }

  int spokes = 0;
};

struct Sheet {
  static void Describe(TypeBuilder<Sheet>& type) {
    type.Field("level", &Sheet::level)
        .Field("speed", &Sheet::speed)
        .Field("mood", &Sheet::mood)
        .Field("title", &Sheet::title)
        .Field("prices", &Sheet::prices)
        .Field("parts", &Sheet::parts)
        .Field("note", &Sheet::note);
  }

  uint8_t level = 1;
  float speed = 0;
  Mood mood = Mood::Calm;
  std::optional<std::string> title;
  std::map<int, std::vector<int>> prices;
  // Pointers to the base, so an element may also be a Wheel.
  std::vector<Shared<Part>> parts;
  Value note;
};

struct Rulebook : ScriptableObject {
  static void Describe(TypeBuilder<Rulebook>& type) {
    type.Base<ScriptableObject>().Field("sheet", &Rulebook::sheet).Field("next", &Rulebook::next);
  }

  void AfterLoad() override { story += "loaded "; }
  void OnEnable() override { story += "enabled "; }

  Sheet sheet;
  Ref<Rulebook> next;
  // Not described as a field: it gathers the callbacks in the order they came, such as "loaded
  // enabled ".
  std::string story;
};

/// What the probes of the running world have gone through.
struct Diary {
  std::vector<std::string> lines;
};

struct Probe : Behaviour {
  static void Describe(TypeBuilder<Probe>& type) {
    type.Base<Behaviour>()
        .Field("tint", &Probe::tint)
        .Field("target", &Probe::target)
        .Field("peers", &Probe::peers)
        .Field("sheet", &Probe::sheet)
        .Field("rules", &Probe::rules);
  }

  void Awake() override {
    Note(target ? "wakes facing " + target->Name() : "wakes");
    pathOnWaking = GetGameObject().Path();
  }
  void OnDestroy() override { Note("goes"); }
  // One diary serves the whole world, so the lines of several probes stand in call order; a probe
  // named "A" adds "A wakes".
  void Note(const std::string& what) { WorldState<Diary>().lines.push_back(Name() + " " + what); }

  Color tint;
  Ref<GameObject> target;
  std::vector<Ref<Probe>> peers;
  Sheet sheet;
  Ref<Rulebook> rules;
  std::string pathOnWaking;
};

inline void Register() { RegisterTypes<Part, Wheel, Sheet, Rulebook, Probe>(); }

}  // namespace engine::specimens
