/*
 * Draws `records` as a column of entries, filling the children already in the container and
 * loading prefabs for the rest. A new notice event only triggers the redraw and adds nothing to
 * `records`, so the list must be up to date by then. Outside live mode nothing here calls
 * `RefreshList`, which is left to the opener.
 */
#include "ui/screens/system/NoticeFeedPanel.h"

#include "base/Text.h"
#include "core/ui/UiUtil.h"
#include "engine/ui/InputField.h"
#include "model/GameDataUtil.h"
#include "views/NoticeEntryPrefabView.h"
#include "views/NoticeFeedPanelPrefabView.h"

namespace game {
namespace {

constexpr int kNoticeLineTextId = 80431022;
constexpr int kNothingTypedTextId = 80431015;

// These values are matched against `MailRecord::kind`, so renumbering them would change how
// records are drawn.
enum NoticeKind { Text = 1, MarkedB = 2, MarkedA = 3 };

}  // namespace

void NoticeFeedPanel::Describe(TypeBuilder<NoticeFeedPanel>& type) { type.Base<UIPanelBase>(); }

void NoticeFeedPanel::OnInitPanel() {
  AddEventListener(EventName::NewFeedRecordEvent, {this, &NoticeFeedPanel::OnNewRecord});
  BindClick(View().SendButton(), &NoticeFeedPanel::OnSendClicked);
}

void NoticeFeedPanel::OnNewRecord() {
  if (panelIntArgument == kLiveMode) RefreshList();
}

void NoticeFeedPanel::RefreshList() {
  Transform& container = View().Entries()->GetGameObject()->GetTransform();
  const int existing = container.ChildCount();
  const int wanted = static_cast<int>(records.size());
  // Runs over the longer of the two counts. With 5 children and 3 records, 0 to 2 are filled and 3
  // and 4 hidden; with 2 children and 3 records, one entry is loaded.
  for (int i = 0; i < std::max(wanted, existing); ++i) {
    if (i >= wanted) {
      container.GetChild(i).GetGameObject().SetActive(false);
    } else if (i < existing) {
      FillEntry(container.GetChild(i).GetGameObject(), records[i]);
    } else {
      // The record is captured by value, so the callback does not depend on `records` staying
      // unchanged until the entry is loaded.
      LoadAsset(kEntryPrefab, &container,
                {this, [this, record = records[i]](GameObject& entry) { FillEntry(entry, record); }});
    }
  }
}

void NoticeFeedPanel::FillEntry(GameObject& entry, const rules::MailRecord& record) {
  NoticeEntryPrefabView& view = entry.GetOrAddComponent<NoticeEntry>().View();
  // Each known kind sets all three nodes, because an existing entry may have shown another kind
  // before. An unknown kind is logged and leaves the entry as it was.
  switch (record.kind) {
    case NoticeKind::Text:
      view.Message()->SetActive(true);
      view.MarkA()->SetActive(false);
      view.MarkB()->SetActive(false);
      UiUtil::SetTextById(view.Message()->GetText(), kNoticeLineTextId,
                          {record.receivedAt.ToString(), GameDataUtil::FormatMailText(record)});
      break;
    case NoticeKind::MarkedB:
      view.Message()->SetActive(false);
      view.MarkA()->SetActive(false);
      view.MarkB()->SetActive(true);
      break;
    case NoticeKind::MarkedA:
      view.Message()->SetActive(false);
      view.MarkA()->SetActive(true);
      view.MarkB()->SetActive(false);
      break;
    default: Log::Error("A notice of unknown kind {}", record.kind);
  }
}

void NoticeFeedPanel::OnSendClicked() {
  if (panelIntArgument == kLiveMode) return;
  // Trimming makes a line of nothing but spaces count as empty.
  if (Trim(View().MessageInput()->GetGameObject()->GetComponent<InputField>()->GetText()).empty())
    ShowMessage(kNothingTypedTextId);
}

}  // namespace game
