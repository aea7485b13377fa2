#pragma once

#include <deque>
#include <vector>

#include "base/OrderedMap.h"
#include "core/GameBehaviour.h"
#include "protocol/Records.h"

namespace game {

// What the queue asks of the panels that it opens. A panel that lacks its interface is an error.

/// `PanelKey::ChestOpen`, which opens a special group, and `PanelKey::RewardGrid`, which sums it up.
class IRewardGroupPanel {
 public:
  virtual ~IRewardGroupPanel() = default;
  virtual void Setup(int groupId, const std::vector<NoticeRecord>& entries) = 0;
};

/// `PanelKey::RewardNotice`, which shows one entry after another.
class IRewardEntryPanel {
 public:
  virtual ~IRewardEntryPanel() = default;
  virtual void Show(const NoticeRecord& entry) = 0;
};

/// `PanelKey::EquipmentReveal`.
class IEquipmentRevealPanel {
 public:
  virtual ~IEquipmentRevealPanel() = default;
  virtual void Setup(int equipmentId) = 0;
};

/// `PanelKey::RewardPopup`, which sums up the ordinary entries.
class IRewardSummaryPanel {
 public:
  virtual ~IRewardSummaryPanel() = default;
  virtual void SetRewards(const std::vector<NoticeRecord>& entries) = 0;
};

/// Presents what the player has gained, group by group. What came out of a chest is a special group; the
/// rest is the ordinary one, which comes last. A group's notable entries get a panel each, and a summary ends
/// it. The panels move the queue on with `PopupQueueNextEvent` and `PopupGroupDoneEvent`.
class PopupQueue : public GameBehaviour {
 public:
  /// Replaces a batch that is under way. With `showEach`, ordinary entries get panels of their own too.
  void Start(const std::vector<NoticeRecord>& entries, bool showEach);
  void StartNextGroup();
  /// Goes on with an ordinary group, and opens a special one's chest again.
  void ResumeGroup();
  /// Goes straight to the group's summary.
  void FinishGroup();

  /// Whether the id is that of an item which opens as a chest.
  static bool IsSpecialGroup(int groupId);
  static void StopEntryAudio();

  bool showEachEntry = false;

 protected:
  void Awake() override;

 private:
  using GameBehaviour::Start;

  void BuildGroups(const std::vector<NoticeRecord>& entries);
  void OnEntryDone(const EventArgs& args);
  void ShowNext();
  bool IsPassedOver(const ConfigRow& row) const;
  void ShowEntry(const NoticeRecord& entry);
  void RevealEquipment(int equipmentId);
  void OpenGroupPanel(std::string_view key);
  void CloseEntryPanel();

  OrderedMap<int, std::vector<NoticeRecord>> groups;
  /// The groups still to come.
  std::deque<int> groupOrder;
  std::vector<NoticeRecord> currentEntries;
  int currentGroupId = 0;
  bool currentIsSpecial = false;
  size_t nextIndex = 0;
  /// The player has asked to skip the lesser entries of this group.
  bool skipFlag = false;
  Ref<UIPanel> entryPanel;
};

}  // namespace game
