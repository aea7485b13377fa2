#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/GameBehaviour.h"

namespace engine {
class Mesh;
}

namespace game {

/// Writes into a mesh's tangents the mean normal of all vertices at each position, so that an outline pushed
/// out along them stays closed at hard edges.
class SmoothNormalBaker : public Behaviour {
 public:
  enum class ScaleMode { Unit, BySpread };

  static void Describe(TypeBuilder<SmoothNormalBaker>& type);

  /// The shared mesh of the filter beside it: all its users see the change.
  void Bake();
  void BakeMesh(Mesh& mesh) const;
  void BakeOnStart();
  void BakeRequested();

  /// `BySpread` lengthens the tangent at a sharp corner, so that the outline keeps its thickness.
  ScaleMode scaleMode = ScaleMode::BySpread;
  bool bakeOnStart = false;
  /// Asks for one bake in the next frame.
  bool bakeNow = false;

 protected:
  void Start() override { BakeOnStart(); }

 private:
  void Update() override { BakeRequested(); }
};

void Describe(TypeBuilder<SmoothNormalBaker::ScaleMode>& type);

/// Has the camera beside it render a depth texture, unless it renders one of some kind already.
class DepthTextureEnabler : public Behaviour {
 protected:
  void OnEnable() override { EnableDepth(); }
  void Start() override { EnableDepth(); }

 private:
  void EnableDepth() const;
};

/// Puts skins on the skeleton beside it a few frames late, when its own component has surely built it.
class DeferredSkinApplier : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<DeferredSkinApplier>& type);

  /// Gives the number of skins.
  int ApplyNow();
  bool IsReady() const { return GetGameObject().ActiveSelf() && !skinNames.empty(); }
  /// Begins the wait anew, unless it is over.
  void Restart();
  /// Has the skins applied again after another wait.
  void Reset() { frameCounter = 0; }

  /// Applied in order, each over the ones before.
  std::vector<std::string> skinNames;
  int frameDelay = 10;

 private:
  void Update() override;

  int frameCounter = 0;
};

/// Log lines that stand out in the console.
namespace DebugColorLog {
void Single(std::string_view text);
void Pair(std::string_view label, std::string_view text);
/// The frame comes before and after the text.
void Framed(std::string_view frame, std::string_view text);
}  // namespace DebugColorLog

}  // namespace game
