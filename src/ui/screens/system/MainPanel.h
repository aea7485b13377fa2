#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "services/BackKeyTargets.h"
#include "ui/framework/Panel.h"

namespace game {

/// The top bar: up to three of the player's counters, and the back, home and help buttons of the screen
/// beneath it. It takes the top 84 pixels. Screens reach it by events, or by `UIPanelBase::GetMainPanel`.
class MainPanel : public PanelOf<class MainPanelPrefabView>, public ITopBar {
 public:
  static void Describe(TypeBuilder<MainPanel>& type);

  UiLayer Layer() const override { return UiLayer::TopBar; }
  bool IsResident() const override { return true; }
  std::vector<std::string> PreloadAssetPaths() override;
  void InitPanel() override;

  /// `ItemInfoRow`s; 0 or less hides a slot. The values follow every answer.
  void ShowCounters(int firstId, int secondId, int thirdId);
  void ShowCounters(const std::array<int, 3>& ids) { ShowCounters(ids[0], ids[1], ids[2]); }
  void ShowDefaultCounters();
  /// `a|b|c`, on the open bar. An empty text changes nothing.
  static void SetCountersFromText(std::string_view ids);

  bool IsBackAvailable() const override;
  void Back();
  void GoHome();
  void OpenHelpPanel();
  void OpenRefillPanel();
  /// Unless the player is in it.
  void OpenShop();
  /// In place of all screens.
  static void OpenFirstShop();

 private:
  void ShowCounter(int itemId, int slot);
  /// The held amount; lamp oil with its cap at the player's level.
  std::string AmountText(int itemId) const;
  void ShowOil();
  void ShowOilOnFlame(bool shown);
  void OnPlayerDataChanged();
  void OnTopBarShowRequested(const EventArgs& args);
  void OnTopBarAtHome(const EventArgs& args);
  void OnTopBarBackAreaShown(const EventArgs& args);
  void OnPanelClosed(const EventArgs& args);
  void RefreshHelpButton();

  /// The screen that last asked for the bar.
  Ref<UIPanel> callerPanel;
  int helpEntryId = 0;
  std::vector<Shared<PlayerLevelRow>> levelRows;
  std::optional<std::array<int, 3>> shownIds;
};

}  // namespace game
