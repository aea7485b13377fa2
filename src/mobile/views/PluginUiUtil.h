#pragma once

/// What the layer's message views ask of the running program.
namespace mobile::PluginUiUtil {

/// Whether the program runs inside the editor; the player never does.
bool IsEditor();
/// Draws a whole number from 1 to 99 with the world's generator and answers whether the percent reaches it:
/// 99 or more always succeeds, below 1 never.
bool RollPercent(float percent);
/// True when no active object has an event system, so that nothing would take clicks.
bool IsEventSystemMissing();

}  // namespace mobile::PluginUiUtil
