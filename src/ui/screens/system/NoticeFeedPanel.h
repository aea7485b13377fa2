#pragma once

#include <vector>

#include "protocol/Records.h"
#include "ui/framework/Panel.h"

namespace game {

/// A column of notices, and a line to write in that only checks what was typed. Its opener creates it and
/// fills `records`; in mode 1 (`panelIntArgument`) it redraws whenever a notice arrives.
class NoticeFeedPanel : public PanelOf<class NoticeFeedPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<NoticeFeedPanel>& type);

  static constexpr char kEntryPrefab[] = "NoticeEntry";
  /// The mode that follows new notices.
  static constexpr int kLiveMode = 1;

  UiLayer Layer() const override { return UiLayer::Popup; }
  void OnInitPanel() override;

  void SetMode(int mode) { panelIntArgument = mode; }
  void RefreshList();
  void OnSendClicked();

  std::vector<rules::MailRecord> records;

 private:
  void OnNewRecord();
  void FillEntry(GameObject& entry, const rules::MailRecord& record);
};

/// One notice of the feed.
class NoticeEntry : public WidgetOf<class NoticeEntryPrefabView> {
 public:
  static void Describe(TypeBuilder<NoticeEntry>& type) { type.Base<GameBehaviour>(); }
  using WithView::View;
};

}  // namespace game
