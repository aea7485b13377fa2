#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// A flat affine transformation.
struct BoneSpace {
  Vector2 right = Vector2::Right();
  Vector2 up = Vector2::Up();
  Vector2 origin;

  static BoneSpace Of(const BonePose& pose);

  Vector2 TransformVector(Vector2 vector) const { return right * vector.x + up * vector.y; }
  Vector2 TransformPoint(Vector2 point) const { return origin + TransformVector(point); }
  /// The transformation that applies `inner`, then this one.
  BoneSpace operator*(const BoneSpace& inner) const {
    return {TransformVector(inner.right), TransformVector(inner.up), TransformPoint(inner.origin)};
  }
};

struct Bone {
  const BoneData* data = nullptr;
  BonePose pose;
  /// From the bone to the skeleton, as of the last `Skeleton::UpdateWorldTransform`.
  BoneSpace world;
};

struct Slot {
  const SlotData* data = nullptr;
  Color color;
  /// Looked up in the skin when the slot is drawn; empty for nothing.
  std::string attachmentName;
};

/// One picture of a posed skeleton.
struct SkeletonQuad {
  const Attachment* attachment = nullptr;
  /// In pixels of the art from the skeleton's origin, clockwise from the picture's bottom left.
  std::array<Vector2, 4> corners;
  Color color;
  bool additive = false;
};

/// One figure: its pose, skin and tint.
class Skeleton {
 public:
  /// Starts in the setup pose, without a skin.
  explicit Skeleton(base::Shared<const SkeletonData> data);

  const SkeletonData& Data() const { return *data; }

  /// Tints every slot.
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  std::span<Bone> Bones() { return bones; }
  std::span<Slot> Slots() { return slots; }
  /// These two throw for an index that is out of range.
  Bone& GetBone(int index);
  Slot& GetSlot(int index);
  /// These two answer null for an unknown name.
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  /// Null while only the default skin shows.
  const base::Shared<const Skin>& GetSkin() const { return skin; }
  /// Every slot shows the new skin's attachment of the name that it showed before.
  void SetSkin(base::Shared<const Skin> value) { skin = std::move(value); }
  /// The worn skin's attachment, else the default skin's, else null.
  base::Shared<const Attachment> GetAttachment(int slotIndex, std::string_view name) const;

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  /// Works out where the bones are, after their poses have changed.
  void UpdateWorldTransform();

  /// What is visible, from back to front. The attachments are good until the skin changes.
  std::vector<SkeletonQuad> Quads() const;

 private:
  base::Shared<const SkeletonData> data;
  base::Shared<const Skin> defaultSkin;
  base::Shared<const Skin> skin;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  Color color = Color::White();
};

}  // namespace engine
