/*
 * Answers each question by asking the engine afresh, and keeps nothing between calls.
 */
#include "mobile/views/PluginUiUtil.h"

#include "engine/application/Application.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/ui/EventSystem.h"

namespace mobile::PluginUiUtil {

bool IsEditor() { return engine::Application::IsEditor(); }

bool RollPercent(float percent) {
  const int roll = engine::Random::Range(1, 100);
  // A percent of 50 succeeds on the rolls 1 to 50.
  return percent >= static_cast<float>(roll);
}

bool IsEventSystemMissing() { return !engine::FindObjectOfType<engine::EventSystem>(); }

}  // namespace mobile::PluginUiUtil
