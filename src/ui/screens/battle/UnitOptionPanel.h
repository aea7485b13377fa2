#pragma once

#include <array>

#include "ui/framework/Panel.h"

namespace game {

/// How a hero fights in automatic play: two options, each 1, 2 or 3, saved with one request.
class UnitOptionPanel : public PanelOf<class UnitOptionPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<UnitOptionPanel>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void Initialise() override;

  /// `newUnitId` is the serial of the hero's unit in a battle, or 0.
  void Setup(int newCharacterId, int newUnitId, int newGroup);

 private:
  using Options = std::array<int, 2>;

  Ref<ViewNode> OptionNode(std::string_view role, int option, int value);
  void Redraw();
  void Confirm();
  void OnSaved();

  Options options{};
  Options storedOptions{};
  int characterId = 0;
  int unitId = 0;
  int group = 0;
};

}  // namespace game
