/*
 * Holds an object on a skeleton's bone, moves an object between layers, and turns an animator off
 * at a named state. For the bone, a follower component does the moving; the code here remembers
 * the renderer's id and the bone's name, so that a swap event carrying that id can attach the
 * object to the new renderer by the same bone.
 */
#include "battle/actors/ActorHelpers.h"

#include "base/Describe.h"
#include "engine/scene/LayerMask.h"
#include "engine/skeleton/BoneFollower.h"

namespace game {

void BoneAttachment::Describe(TypeBuilder<BoneAttachment>& type) { type.Base<GameBehaviour>(); }

void BoneAttachment::Start() {
  AddEventListener(EventName::RendererSwapped, {this, &BoneAttachment::OnRendererSwapped});
}

void BoneAttachment::OnRendererSwapped(const EventArgs& args) {
  // A null replacement, or one without the bone, ends in Detach.
  if (args.Get<int>(0) == rendererId) Attach(args.Get<Ref<SkeletonRenderer>>(1), boneName);
}

void BoneAttachment::Attach(Ref<SkeletonRenderer> renderer, std::string bone) {
  if (!renderer || !renderer->GetSkeleton()->FindBone(bone)) return Detach();
  rendererId = renderer.InstanceId();
  boneName = std::move(bone);
  BoneFollower& follower = GetFollower();
  follower.skeletonRenderer = renderer;
  follower.boneName = boneName;
  follower.followBoneRotation = false;
  follower.SetEnabled(true);
}

void BoneAttachment::Detach() {
  rendererId = 0;
  BoneFollower& follower = GetFollower();
  follower.skeletonRenderer = nullptr;
  follower.boneName.clear();
  follower.SetEnabled(false);
}

BoneFollower& BoneAttachment::GetFollower() { return GetGameObject().GetOrAddComponent<BoneFollower>(); }

void LayerSwitcher::Describe(TypeBuilder<LayerSwitcher>& type) { type.Base<Behaviour>(); }

void LayerSwitcher::SwitchTo(std::string_view layerName) {
  // Only the first switch saves a name: after going from A to B to C, Restore returns to A.
  if (savedLayer.empty()) savedLayer = LayerMask::LayerToName(GetGameObject().Layer());
  GetGameObject().SetLayer(LayerMask::NameToLayer(layerName));
}

void LayerSwitcher::Restore(std::string_view fallbackLayer) {
  GetGameObject().SetLayer(LayerMask::NameToLayer(savedLayer.empty() ? fallbackLayer : savedLayer));
}

void AnimatorStateHook::Describe(TypeBuilder<AnimatorStateHook>& type) { type.Base<ScriptableObject>(); }

void AnimatorStateHook::OnStateEnter(Behaviour& animator, const AnimatorStateInfo& state, int) {
  if (state.IsName("End")) animator.SetEnabled(false);
}

}  // namespace game
