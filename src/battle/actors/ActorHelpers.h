#pragma once

#include "core/GameBehaviour.h"
#include "engine/render/StateMachineBehaviour.h"

namespace engine {
class BoneFollower;
class SkeletonRenderer;
}  // namespace engine

namespace game {

/// Keeps its object on a bone of a unit, also when the unit changes its skeleton.
class BoneAttachment : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<BoneAttachment>& type);

  /// Detaches when there is no such skeleton or bone.
  void Attach(Ref<SkeletonRenderer> renderer, std::string bone);
  void Detach();
  BoneFollower& GetFollower();

 protected:
  void Start() override;

 private:
  void OnRendererSwapped(const EventArgs& args);

  std::string boneName;
  /// 0 while detached.
  int rendererId = 0;
};

/// Moves its object to another layer and back.
class LayerSwitcher : public Behaviour {
 public:
  static void Describe(TypeBuilder<LayerSwitcher>& type);

  void SwitchTo(std::string_view layerName);
  /// To the layer that it had before the first switch, or to `fallbackLayer` if there was none.
  void Restore(std::string_view fallbackLayer);

 private:
  std::string savedLayer;
};

/// Switches an animator off when it enters the state `End`.
class AnimatorStateHook : public StateMachineBehaviour {
 public:
  static void Describe(TypeBuilder<AnimatorStateHook>& type);

  void OnStateEnter(Behaviour& animator, const AnimatorStateInfo& state, int layer) override;
};

}  // namespace game
