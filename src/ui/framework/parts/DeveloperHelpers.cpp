/*
 * Runs an on-screen log for development, next to a list of strings as an asset, a receiver for
 * messages and a component that waits for services. The log's Init binds the text and reads the
 * panel's state, and its other methods build on both. Lines go to the engine's log first and reach
 * the screen only once the text is bound.
 */
#include "ui/framework/parts/DeveloperHelpers.h"

#include "base/Describe.h"
#include "content/ServiceBootstrap.h"
#include "core/root/GameRoot.h"
#include "engine/application/Debug.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

void DebugLogConsole::Describe(TypeBuilder<DebugLogConsole>& type) {
  type.Base<Behaviour>()
      .Field("panel", &DebugLogConsole::panel)
      .Field("textObject", &DebugLogConsole::textObject)
      .Method("ToggleVisible", &DebugLogConsole::ToggleVisible)
      .Method("Clear", &DebugLogConsole::Clear)
      .Method("AppendBreak", &DebugLogConsole::AppendBreak);
}

void DebugLogConsole::Init() {
  text = textObject->GetComponent<Text>();
  visible = panel->ActiveSelf();
}

void DebugLogConsole::ToggleVisible() {
  // The flag follows the panel only here and in Init, so a panel switched elsewhere needs Init
  // again.
  visible = !visible;
  panel->SetActive(visible);
}

void DebugLogConsole::Log(DebugLogConsole& console, std::string_view tag, std::string_view message) {
  const std::string line = tag.empty() ? std::string(message) : fmt::format("[{}] {}", tag, message);
  Debug::Log(line);
  if (!console.text) return;
  const std::string time = World::Current().GetClock().Now().ToString("yyyy-MM-dd HH:mm:ss");
  // Each entry brings its own line feed in front, so after Clear the first one leaves an empty
  // line above it.
  console.text->SetText(fmt::format("{}\n{} {}", console.text->GetText(), time, line));
}

void DebugLogConsole::Clear() {
  if (text) text->SetText("");
}

void DebugLogConsole::AppendBreak() {
  if (!text) return;
  text->SetText(text->GetText() + '\n');
  // Position 0 is the bottom of a scroll view, where the newest lines are.
  if (const Ref<ScrollRect> scroll = panel->GetComponent<ScrollRect>())
    scroll->SetVerticalNormalizedPosition(0);
}

void StringListAsset::Describe(TypeBuilder<StringListAsset>& type) {
  type.Base<ScriptableObject>().Field("texts", &StringListAsset::texts);
}

void MessageReceiverStub::Describe(TypeBuilder<MessageReceiverStub>& type) {
  type.Base<SingletonBehaviour>()
      .Method("OnTextMessage", &MessageReceiverStub::OnTextMessage)
      .Method("OnSignal", &MessageReceiverStub::OnSignal);
}

void MessageReceiverStub::OnTextMessage(std::string_view text) {
  GameRoot::LogErrorIf(fmt::format("Received \"{}\"", text), /*failed=*/false);
}

Routine ServiceWaitBehaviour::WaitForServices() {
  while (!ServiceBootstrap::IsFlagSet()) co_await NextFrame();
}

}  // namespace game
