#pragma once

// Small panels and buttons for trying the panel manager out. No screen of the game opens them.

#include "ui/framework/UIPanel.h"

namespace engine {
class TextGraphic;
}

namespace game {

/// An empty panel on the top bar's layer.
class BlankTopPanel : public UIPanel {
 public:
  UiLayer Layer() const override { return UiLayer::TopBar; }
};

/// Logs when it is initialised.
class InitLoggingPanel : public UIPanel {
 public:
  void RaiseInit() override;
};

/// Also logs when it has been shown.
class ShowLoggingPanel : public InitLoggingPanel {
 public:
  void OnShowEnd() override;
};

/// A text and a button that closes it. Its prefab needs the children "Message" and "CloseButton".
class NoticePanel : public UIPanel {
 public:
  void RaiseInit() override;

  void SetText(std::string_view value) const;
  void CloseSelf();
  void AddCloseHandler(Callback<> handler) { closed += std::move(handler); }
  void RemoveCloseHandler(const Callback<>& handler) { closed -= handler; }

 private:
  Ref<TextGraphic> text;
  Event<> closed;
};

/// A column of buttons, over everything, that open and close panels and free memory.
class DebugPanelButtons : public Behaviour {
 private:
  void OnGUI() override;
};

/// A text that a scene keeps for its tools.
class TextSetting : public ScriptableObject {
 public:
  static void Describe(TypeBuilder<TextSetting>& type);

  std::string text = "Lanternwatch";
};

class AddressSetting : public TextSetting {
 public:
  AddressSetting() { text = "localhost"; }
};

class VersionSetting : public TextSetting {
 public:
  VersionSetting() { text = "1.0"; }
  static void Describe(TypeBuilder<VersionSetting>& type);

  int build = 1;
  int revision = 1;
};

}  // namespace game
