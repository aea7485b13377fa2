/*
 * Builds a skeleton from its data asset on first use, poses it when someone looks, and draws it
 * quad by quad. Access goes through IsValid, which builds when needed; building calls
 * OnSkeletonBuilt, where a player makes its animation state. Advancing only moves that state on
 * and marks the pose stale; GetSkeleton later applies it and works out the world transforms.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include <fmt/format.h>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/StepList.h"

namespace engine {
namespace {

template <auto advance>
using Players = StepList<SkeletonPlayer, FrameStep::Skeletons, advance>;

void DrawQuad(const SkeletonQuad& quad, DrawContext& context, const Matrix4x4& artToWorld, Paint paint) {
  // Bottom left, top left, top right, bottom right: the same order as `Attachment::corners`, so
  // one index serves both. The triangles share the diagonal from corner 0 to corner 2.
  constexpr std::array<Vector2, 4> kFractions = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  constexpr std::array<int, 6> kIndices = {0, 1, 2, 2, 3, 0};
  const Attachment& attachment = *quad.attachment;
  if (!attachment.image) return;

  std::array<Vertex, 4> vertices;
  for (size_t corner = 0; corner < vertices.size(); ++corner) {
    // The inner step goes from a corner to a fraction of the image, the outer one into the image's
    // part of its texture. A region with x 0.25 and width 0.5 puts its right corners at 0.75 of
    // the image.
    const Vector2 uv = attachment.image->Uv().PointAt(attachment.region.PointAt(kFractions[corner]));
    vertices[corner] = {quad.corners[corner], uv, quad.color};
  }
  paint.texture = attachment.image->GetTexture();
  if (quad.additive) paint.blend = BlendMode::Additive;
  context.Draw(vertices, kIndices, artToWorld, paint);
}

}  // namespace

SkeletonDataAsset& SkeletonDataAsset::Create(Shared<const SkeletonData> data) {
  SkeletonDataAsset& asset = CreateObject<SkeletonDataAsset>();
  asset.SetName(data->name);
  asset.data = std::move(data);
  return asset;
}

void SkeletonHolder::Initialize(bool overwrite) {
  if (skeleton && !overwrite) return;
  // Dropped before the data is looked up, so overwriting without data leaves no skeleton rather
  // than the old one.
  skeleton = nullptr;
  const Shared<const SkeletonData> data = skeletonDataAsset ? skeletonDataAsset->GetSkeletonData() : nullptr;
  if (!data) return;

  skeleton = MakeShared<Skeleton>(data);
  poseStale = true;
  OnSkeletonBuilt(data);
  if (initialSkinName.empty()) return;
  skeleton->SetSkin(data->FindSkin(initialSkinName));
  if (!skeleton->GetSkin()) {
    throw ArgumentError(fmt::format("The skeleton {} has no skin \"{}\"", data->name, initialSkinName));
  }
}

bool SkeletonHolder::IsValid() {
  Initialize();
  return static_cast<bool>(skeleton);
}

Shared<Skeleton> SkeletonHolder::GetSkeleton() {
  // The flag is cleared only when there is a skeleton, and before Pose runs, so a mark made while
  // posing counts for the next look.
  if (IsValid() && std::exchange(poseStale, false)) {
    Pose(*skeleton);
    skeleton->UpdateWorldTransform();
  }
  return skeleton;
}

void SkeletonHolder::DrawSkeleton(DrawContext& context, const Matrix4x4& artToWorld, const Paint& paint) {
  // An animation that was set late in the frame shows its first pose, not the one before it.
  MarkPoseStale();
  if (!GetSkeleton()) return;
  for (const SkeletonQuad& quad : skeleton->Quads()) DrawQuad(quad, context, artToWorld, paint);
}

Shared<AnimationState> SkeletonPlayer::State() { return IsValid() ? state : nullptr; }

std::string SkeletonPlayer::AnimationName() {
  if (!IsValid()) return animationName;
  const Shared<TrackEntry> current = state->GetCurrent(0);
  return current ? current->GetAnimation().name : "";
}

void SkeletonPlayer::SetAnimationName(std::string name) {
  if (IsValid()) {
    const Shared<TrackEntry> current = state->GetCurrent(0);
    if (name.empty()) {
      state->ClearTrack(0);
    } else if (!current || current->GetAnimation().name != name || current->Loop() != loop) {
      state->SetAnimation(0, name, loop);
    }
  }
  // Kept even when there is no skeleton yet, so that one built later starts with it.
  animationName = std::move(name);
}

void SkeletonPlayer::Advance(float seconds) {
  // Held for the length of the step, since a handler may rebuild the skeleton.
  if (const Shared<AnimationState> running = State()) running->Update(seconds);
  MarkPoseStale();
}

void SkeletonPlayer::StartAnimating() { Players<&SkeletonPlayer::AdvanceFrame>::Join(*this); }
void SkeletonPlayer::StopAnimating() { Players<&SkeletonPlayer::AdvanceFrame>::Leave(*this); }

void SkeletonPlayer::OnSkeletonBuilt(const Shared<const SkeletonData>& data) {
  // Each build gets a new state, so a rebuild forgets what the tracks were playing.
  state = MakeShared<AnimationState>(data);
  if (!animationName.empty()) state->SetAnimation(0, animationName, loop);
}

}  // namespace engine
