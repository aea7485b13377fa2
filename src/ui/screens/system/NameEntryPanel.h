#pragma once

#include <string>

#include "ui/framework/Panel.h"

namespace game {

/// Asks a new player for the name of the profile; on the title screen the game goes on once it is taken.
class NameEntryPanel : public PanelOf<class NameEntryPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<NameEntryPanel>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void OnInitPanel() override;
  void Initialise() override;

  void OnConfirm();
  /// The name taken at the last confirm.
  const std::string& EnteredName() const { return enteredName; }

 private:
  void OnNameAnswer(const ResponseEnvelope& answer);

  std::string enteredName;
};

}  // namespace game
