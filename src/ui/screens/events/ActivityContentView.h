#pragma once

#include <string>
#include <vector>

#include "data/rows/QuestRows.h"
#include "ui/framework/Panel.h"

namespace game {

class ActivityPanel;
class OfferEntryPrefabView;

/// The content of an event of tasks inside the activity panel: a banner, four texts, the progress towards
/// the next threshold of points, and the tasks, each claimed once its threshold is reached.
class ActivityContentView : public WidgetOf<class ActivityContentPrefabView> {
 public:
  static void Describe(TypeBuilder<ActivityContentView>& type);

  void Setup(int newActivityId);
  void Refresh();
  void SetHostPanel(Ref<ActivityPanel> panel) { host = std::move(panel); }

  const std::vector<Shared<ActivityTaskRow>>& Tasks() const { return tasks; }
  /// The first threshold in the list above the points, or the largest one when all are reached.
  static int TargetOf(const std::vector<int>& thresholds, int64_t points);

 protected:
  void Awake() override;

 private:
  void FillTaskCell(OfferEntryPrefabView& cell, const Shared<ActivityTaskRow>& task);
  void OnTaskClaimed(const ResponseEnvelope& answer);

  Ref<ActivityPanel> host;
  std::vector<Shared<ActivityTaskRow>> tasks;
  int activityId = 0;
  Shared<TimedEventRow> row;
  std::string taskIcon;
  bool pending = false;
};

/// The points threshold of a task: the last `*` part of its condition.
int ThresholdOf(const ActivityTaskRow& task);
/// The date range of an event's record, as the event texts show it.
TextArgs DateRangeArgs(DateTime start, DateTime end);

}  // namespace game
