#pragma once

#include "ui/framework/Panel.h"

namespace game {

/// Refills stamina, for premium currency or for an item, and counts down to the next free point.
class CounterRefillPanel : public PanelOf<class CounterRefillPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<CounterRefillPanel>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void Initialise() override { Setup(); }

 protected:
  void Update() override;

 private:
  /// A way to pay.
  struct Option {
    std::string_view prefix;  ///< Of the names of its objects.
    int itemId = 0;
    int cost = 0;
    int requestValue = 0;
    std::string offerText;

    bool IsAffordable() const;
  };

  void Setup();
  void Refresh();
  void ShowOption(const Option& option);
  Ref<ViewNode> NodeOf(const Option& option, std::string_view part);
  void SelectOption(GameObject& area);
  void UpdateConfirm();
  void Confirm();
  void OnRefillAnswered();
  void UpdateCountdown();

  Option premiumOption{.prefix = "Premium"};
  Option itemOption{.prefix = "Item"};
  const Option* chosenOption = nullptr;
  int cap = 0;
};

}  // namespace game
