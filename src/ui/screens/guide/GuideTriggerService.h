#pragma once

#include <functional>
#include <string_view>

#include "base/OrderedMap.h"
#include "core/Game.h"

namespace game {

/// Values of `GuideRow::kind`.
namespace GuideKind {
inline constexpr int Pointer = 0;        ///< A finger on a control.
inline constexpr int MaskedPointer = 1;  ///< The same, with all else dimmed and out of reach.
inline constexpr int Battlefield = 2;    ///< One cell to tap, or two to drag between.
}  // namespace GuideKind

/// Values of `GuideRow::triggerKind`.
namespace GuideTrigger {
inline constexpr int PanelShown = 1;
inline constexpr int PlayerPhase = 2;
}  // namespace GuideTrigger

/// Finds the tutorial step that is due; hand it to `GameRoot::OpenNotice`. See `GameRoot::GetLazyService`.
class GuideTriggerService {
 public:
  /// While the preferences have this key, no step is ever due.
  static constexpr char kGuidesOffKey[] = "GuidesOff";

  static bool IsEnabled();
  static bool IsStepActive();
  /// By group.
  static const OrderedMap<int, int>& GetCompletedGuides();

  /// Null when none is due. While a step runs, that is the only one, and only for its own panel.
  Shared<GuideRow> TryFindForPanel(std::string_view panelName) const;
  /// Null when none is due, or a step runs.
  Shared<GuideRow> TryFindByTrigger(int triggerKind) const;
  /// Throws when the row's lists are malformed.
  static bool AreConditionsMet(const GuideRow& step);

 private:
  static Shared<GuideRow> FindDue(const std::function<bool(const GuideRow&)>& isTriggered);
};

}  // namespace game
