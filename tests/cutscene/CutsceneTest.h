#pragma once

#include <gmock/gmock.h>

#include "base/Describe.h"
#include "cutscene/CutsceneTypes.h"
#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/CutscenePlayer.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "support/ExpectedError.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace cutscene {

/// Writes down its edges: "a>" for entering and "a|" for leaving, "a<" and "a." for the same going back.
class ProbeClip : public BlendedClip {
 public:
  static void Describe(TypeBuilder<ProbeClip>& type) {
    type.Base<BlendedClip>().Field("label", &ProbeClip::label).Field("fails", &ProbeClip::fails);
  }
  static std::string TakeTrace() { return std::exchange(WorldState<Trace>().text, {}); }

  ProbeClip() : BlendedClip(1, 0) {}

  std::string label;
  bool fails = false;

 private:
  struct Trace {
    std::string text;
  };

  void Note(char edge) { WorldState<Trace>().text += label + edge; }
  void OnEnter() override {
    if (fails) throw Error("The probe fails");
    Note('>');
  }
  void OnExit() override { Note('|'); }
  void OnReverseEnter() override { Note('<'); }
  void OnReverse() override { Note('.'); }
};

class CutsceneTest : public WorldTest {
 protected:
  struct Parts {
    /// The components of the hero's track.
    std::string hero = R"("ActorTrackA": {})";
    /// The components of the director's track.
    std::string director = R"("DirectorTrack": {})";
    std::string sections = {};
    /// More fields of the hero's group, each followed by a comma.
    std::string heroGroup = {};
  };

  CutsceneTest() {
    RegisterEngineTypes();
    RegisterCutsceneTypes();
    RegisterTypes<ProbeClip>();
  }

  /// Ten seconds long, with a hero at the origin and two shots.
  CutscenePlayer& Make(const Parts& parts) {
    GameObject& root = Instantiate(
        ParsePrefab("Scene", fmt::format(R"({{
      "CutscenePlayer": {{ "length": 10, "groups": ["Director", "HeroGroup"] }},
      "+Hero": {{ "SpriteRenderer": {{}}, "+Hat": {{}} }},
      "+Left": {{ "position": [-4, 0, -10], "ShotCamera": {{}} }},
      "+Right": {{ "position": [4, 0, -10], "ShotCamera": {{}} }},
      "+Groups": {{
        "+Director": {{ "DirectorGroup": {{ "sections": [{}] }}, "+Screen": {{ {} }} }},
        "+HeroGroup": {{ "ActorGroup": {{ {} "actor": "Hero" }}, "+Acting": {{ {} }} }}
      }}
    }})",
                                         parts.sections, parts.director, parts.heroGroup, parts.hero)));
    hero = root.GetTransform().Find("Hero");
    return *root.GetComponent<CutscenePlayer>();
  }

  CutscenePlayer& MakeWithClips(const std::string& clips) {
    return Make({.hero = R"("ActorTrackA": {}, )" + clips});
  }

  Ref<Transform> hero;
};

}  // namespace cutscene
