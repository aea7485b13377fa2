/*
 * Drives a face or other skinned meshes through named groups of blend shapes. A weight set on a
 * group, found by name or id, passes to its targets, and each of them scales it by its own weight
 * and writes it to its mesh. Changing a weight field directly shows on the mesh only after the
 * next `Apply`.
 */
#include "cutscene/tracks/BlendShapeRig.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Guid.h"
#include "cutscene/core/SequencerUtil.h"
#include "engine/render/Mesh.h"

namespace cutscene {
namespace {

constexpr char kDefaultGroupName[] = "New Group";
/// The engine's blend-shape weights run to 100.
constexpr float kFullShape = 100;

}  // namespace

void Describe(TypeBuilder<BlendShapeTarget>& type) {
  type.Field("skinnedMesh", &BlendShapeTarget::skinnedMesh)
      .Field("shapeName", &BlendShapeTarget::shapeName)
      .Field("weight", &BlendShapeTarget::weight);
}

void Describe(TypeBuilder<BlendShapeGroup>& type) {
  type.Field("id", &BlendShapeGroup::id)
      .Field("name", &BlendShapeGroup::name)
      .Field("weight", &BlendShapeGroup::weight)
      .Field("targets", &BlendShapeGroup::targets);
}

// Group weight 0.5 and target weight 0.8 write 40. The value replaces what the shape had, so where
// two groups share a shape, the one applied last wins.
void BlendShapeTarget::Apply(float groupWeight) const {
  if (!skinnedMesh) return;
  const int index = SequencerTransformUtil::GetBlendShapeIndex(skinnedMesh, shapeName);
  // -1 means that the mesh has no shape of that name; the target is then skipped.
  if (index != -1) skinnedMesh->SetBlendShapeWeight(index, groupWeight * weight * kFullShape);
}

// New groups share one default name, so the fresh id is what tells them apart.
BlendShapeGroup::BlendShapeGroup() : id(Guid::NewGuid().ToString()), name(kDefaultGroupName) {}

void BlendShapeGroup::SetWeight(float value) {
  weight = value;
  Apply();
}

void BlendShapeGroup::Apply() const {
  for (const BlendShapeTarget& target : targets) target.Apply(weight);
}

// The targets keep their own weights, so a later `SetWeight` restores the same proportions.
void BlendShapeGroup::Reset() {
  weight = 0;
  for (const BlendShapeTarget& target : targets) target.Apply(0);
}

void BlendShapeRig::Describe(TypeBuilder<BlendShapeRig>& type) {
  type.Base<Behaviour>()
      .Field("groups", &BlendShapeRig::groups)
      .Field("neckBone", &BlendShapeRig::neckBone)
      .Field("headBone", &BlendShapeRig::headBone)
      .Field("lookUp", &BlendShapeRig::lookUp)
      .Field("lookRotationOffset", &BlendShapeRig::lookRotationOffset);
}

// Where names repeat, the first group wins. The result points into `groups`, so changes through it
// reach the rig; null means no match.
BlendShapeGroup* BlendShapeRig::FindGroupByName(std::string_view name) {
  const auto found = std::ranges::find(groups, name, &BlendShapeGroup::name);
  return found == groups.end() ? nullptr : &*found;
}

BlendShapeGroup* BlendShapeRig::FindGroupById(std::string_view id) {
  const auto found = std::ranges::find(groups, id, &BlendShapeGroup::id);
  return found == groups.end() ? nullptr : &*found;
}

// An unknown name is ignored without an error.
void BlendShapeRig::SetGroupWeightByName(std::string_view name, float weight) {
  if (BlendShapeGroup* group = FindGroupByName(name)) group->SetWeight(weight);
}

void BlendShapeRig::SetGroupWeightById(std::string_view id, float weight) {
  if (BlendShapeGroup* group = FindGroupById(id)) group->SetWeight(weight);
}

void BlendShapeRig::ResetAll() {
  for (BlendShapeGroup& group : groups) group.Reset();
}

}  // namespace cutscene
