/*
 * Keeps attachments in a flat list, found by slot index and name together. Setting a pair that is
 * there replaces its attachment in place, so no pair occurs twice and the order stays.
 */
#include "engine/skeleton/Skin.h"

#include <algorithm>

namespace engine {
namespace {

// The predicate keeps only a view of `name`, whose text must outlive it.
auto IsAt(int slotIndex, std::string_view name) {
  return [=](const Skin::Entry& entry) { return entry.slotIndex == slotIndex && entry.name == name; };
}

}  // namespace

base::Shared<const Attachment> Skin::GetAttachment(int slotIndex, std::string_view attachmentName) const {
  const auto found = std::ranges::find_if(entries, IsAt(slotIndex, attachmentName));
  return found != entries.end() ? found->attachment : nullptr;
}

void Skin::SetAttachment(int slotIndex, std::string_view attachmentName,
                         base::Shared<const Attachment> attachment) {
  const auto found = std::ranges::find_if(entries, IsAt(slotIndex, attachmentName));
  if (found != entries.end()) {
    found->attachment = std::move(attachment);
  } else {
    entries.push_back({slotIndex, std::string(attachmentName), std::move(attachment)});
  }
}

}  // namespace engine
