#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ui/framework/Panel.h"

namespace game {

/// Six numbered options, those the constants offer; at least one stays picked. Its opener hands the first
/// picks in with `OptionSelectionGivenEvent` and hears the result in `OptionSelectionConfirmedEvent`.
class OptionSelectPanel : public PanelOf<class OptionSelectPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<OptionSelectPanel>& type);

  static constexpr int kOptionCount = 6;

  UiLayer Layer() const override { return UiLayer::Popup; }
  void InitPanel() override;
  void Initialise() override;

  /// Picks or unpicks option `k`; -1 only redraws the marks.
  void Select(int k);
  void Confirm();
  /// In pick order; a number may repeat when two preselections overlap.
  const std::vector<int>& Selected() const { return selected; }

 private:
  void OnSelectionGiven(const EventArgs& args);
  void ApplyAvailability();
  std::array<Ref<ViewNode>, kOptionCount> Options() const;
  std::array<Ref<ViewNode>, kOptionCount> Marks() const;

  std::vector<int> selected;
};

/// Four options named by key texts that the constants offer; the picks may be empty, and confirming asks
/// first. The result comes in `KeyedOptionSelectionConfirmedEvent`.
class KeyedOptionSelectPanel : public PanelOf<class KeyedOptionSelectPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<KeyedOptionSelectPanel>& type);

  static constexpr int kOptionCount = 4;
  static constexpr std::array<std::string_view, kOptionCount> kOptionKeys = {"A", "B", "C", "D"};

  UiLayer Layer() const override { return UiLayer::Popup; }
  void Initialise() override;

  void Select(int k);
  void AskConfirm();
  void Confirm();
  const std::vector<int>& Selected() const { return selected; }

 private:
  void ApplyAvailability();
  std::array<Ref<ViewNode>, kOptionCount> Options() const;
  std::array<Ref<ViewNode>, kOptionCount> Marks() const;

  std::vector<int> selected;
};

}  // namespace game
