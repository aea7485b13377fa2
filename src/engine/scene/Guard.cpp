/*
 * Writes the exception being handled to the log under a culprit's name: a component by object path
 * and type, another tracked object by type, and null as "Callback".
 */
#include "engine/scene/Guard.h"

#include "base/Log.h"
#include "base/Type.h"
#include "engine/scene/GameObject.h"

namespace engine {

void ReportFailure(const Tracked* culprit) {
  if (const auto* component = dynamic_cast<const Component*>(culprit)) {
    Log::CurrentException(fmt::format("{} ({})", component->GetGameObject().Path(), culprit->GetType().name));
  } else {
    Log::CurrentException(culprit ? culprit->GetType().name : "Callback");
  }
}

}  // namespace engine
