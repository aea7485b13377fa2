#include "util/components/SpineSkinSwitcher.h"

#include "engine/assets/Instantiate.h"
#include "engine/skeleton/Skeleton.h"

namespace util::SpineSkinSwitcher {

void SetSkin(Skeleton& skeleton, const Shared<const Skin>& skin) {
  if (!skin) return;
  if (const Shared<const Skin> worn = skeleton.GetSkin()) {
    // On a copy, since every figure of this kind shares the skin.
    const Shared<Skin> merged = CloneSkin(*skin);
    AddMissingAttachments(*merged, *worn);
    skeleton.SetSkin(merged);
  } else {
    skeleton.SetSkin(skin);
  }
  skeleton.SetSlotsToSetupPose();
}

bool SetSkin(Skeleton& skeleton, std::string_view name) {
  const Shared<const Skin> skin = skeleton.Data().FindSkin(name);
  SetSkin(skeleton, skin);
  return bool(skin);
}

Shared<Skin> CloneSkin(const Skin& source) {
  const Shared<Skin> clone = MakeShared<Skin>(source.Name() + kCloneSuffix);
  AddMissingAttachments(*clone, source);
  return clone;
}

void AddMissingAttachments(Skin& target, const Skin& source) {
  for (const Skin::Entry& entry : source.Entries()) {
    if (target.GetAttachment(entry.slotIndex, entry.name)) continue;
    target.SetAttachment(entry.slotIndex, entry.name, entry.attachment);
  }
}

}  // namespace util::SpineSkinSwitcher
