/*
 * Holds the changeable pose of one figure over shared, constant skeleton data. Poses are set per
 * bone relative to its parent; `UpdateWorldTransform` chains them into skeleton space, and `Quads`
 * reads that result together with slots and skins to list the pictures to draw. It must therefore
 * run after the last pose change and before `Quads`.
 */
#include "engine/skeleton/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Errors.h"

namespace engine {
namespace {

template <class Part>
Part& PartAt(std::vector<Part>& parts, int index, std::string_view kind) {
  if (index < 0 || index >= std::ssize(parts)) {
    throw base::RangeError(fmt::format("The skeleton has no {} {}", kind, index));
  }
  return parts[index];
}

template <class Part>
Part* PartNamed(std::vector<Part>& parts, std::string_view name) {
  // With duplicate names the first part in order wins.
  const auto found = std::ranges::find_if(parts, [&](const Part& part) { return part.data->name == name; });
  return found != parts.end() ? &*found : nullptr;
}

}  // namespace

BoneSpace BoneSpace::Of(const BonePose& pose) {
  const float sine = std::sin(pose.rotation * Mathf::kDeg2Rad);
  const float cosine = std::cos(pose.rotation * Mathf::kDeg2Rad);
  // Scale acts along the bone's own axes, before the turn. At 90 degrees with scale (2, 1), right
  // becomes (0, 2) and up becomes (-1, 0).
  return {Vector2(cosine, sine) * pose.scale.x, Vector2(-sine, cosine) * pose.scale.y, pose.position};
}

Skeleton::Skeleton(base::Shared<const SkeletonData> data)
    : data(data), defaultSkin(data->FindSkin(SkeletonData::kDefaultSkin)) {
  // Bones and slots point into the data's own lists. The `data` member shares ownership and so
  // keeps them valid for the skeleton's lifetime.
  for (const BoneData& bone : data->bones) bones.push_back({.data = &bone});
  for (const SlotData& slot : data->slots) slots.push_back({.data = &slot});
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone& Skeleton::GetBone(int index) { return PartAt(bones, index, "bone"); }
Slot& Skeleton::GetSlot(int index) { return PartAt(slots, index, "slot"); }
Bone* Skeleton::FindBone(std::string_view name) { return PartNamed(bones, name); }
Slot* Skeleton::FindSlot(std::string_view name) { return PartNamed(slots, name); }

base::Shared<const Attachment> Skeleton::GetAttachment(int slotIndex, std::string_view name) const {
  // The fallback works per attachment, so a skin need only hold what differs from the default one.
  if (auto worn = skin ? skin->GetAttachment(slotIndex, name) : nullptr) return worn;
  return defaultSkin ? defaultSkin->GetAttachment(slotIndex, name) : nullptr;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : bones) bone.pose = bone.data->setup;
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& slot : slots) {
    slot.color = slot.data->color;
    slot.attachmentName = slot.data->attachmentName;
  }
}

void Skeleton::UpdateWorldTransform() {
  for (Bone& bone : bones) {
    const BoneSpace local = BoneSpace::Of(bone.pose);
    // One pass is enough only if parents stand before their children in the list; a later parent
    // would lend its transform from the previous update.
    bone.world = bone.data->parentIndex ? bones[*bone.data->parentIndex].world * local : local;
  }
}

std::vector<SkeletonQuad> Skeleton::Quads() const {
  std::vector<SkeletonQuad> quads;
  quads.reserve(slots.size());
  for (int index = 0; index < std::ssize(slots); ++index) {
    const Slot& slot = slots[index];
    const Color tint = color * slot.color;
    // Both alphas multiply, so fading out either the skeleton or the slot drops the picture.
    if (slot.attachmentName.empty() || tint.a <= 0) continue;
    // The temporary reference ends with this line, and from then on the skin must keep the
    // attachment alive.
    const Attachment* attachment = GetAttachment(index, slot.attachmentName).Get();
    if (!attachment) continue;

    SkeletonQuad quad{attachment, attachment->corners, tint, slot.data->additive};
    // Works on the quad's copy of the corners; the attachment itself is shared and stays in bone
    // space.
    for (Vector2& corner : quad.corners) corner = bones[slot.data->boneIndex].world.TransformPoint(corner);
    quads.push_back(quad);
  }
  return quads;
}

}  // namespace engine
