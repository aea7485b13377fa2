#pragma once

// Components for development scenes. The game's screens use none of them.

#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "util/Singletons.h"

namespace engine {
class Text;
}

namespace game {

/// A log on the screen. Nothing trims it but `Clear`.
class DebugLogConsole : public Behaviour {
 public:
  static void Describe(TypeBuilder<DebugLogConsole>& type);

  /// Both also write to the engine's log.
  static void Log(DebugLogConsole& console, std::string_view message) { Log(console, {}, message); }
  static void Log(DebugLogConsole& console, std::string_view tag, std::string_view message);

  void Init();
  void ToggleVisible();
  void Clear();
  /// Also scrolls to the end, if the panel scrolls.
  void AppendBreak();

  Ref<GameObject> panel;
  Ref<GameObject> textObject;

 protected:
  void Start() override { Init(); }

 private:
  Ref<Text> text;
  bool visible = false;
};

class StringListAsset : public ScriptableObject {
 public:
  static void Describe(TypeBuilder<StringListAsset>& type);

  std::vector<std::string> texts;
};

/// Somewhere to send messages to: it takes them, and they have no effect.
class MessageReceiverStub : public MonoSingleton<MessageReceiverStub> {
 public:
  static void Describe(TypeBuilder<MessageReceiverStub>& type);

  void OnTextMessage(std::string_view text);
  void OnSignal() {}
};

/// Waits for the game's services, and then does nothing more.
class ServiceWaitBehaviour : public Behaviour {
 protected:
  void Start() override { StartCoroutine(WaitForServices()); }

 private:
  Routine WaitForServices();
};

}  // namespace game
