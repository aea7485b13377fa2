#pragma once

#include <optional>
#include <vector>

#include "protocol/Records.h"
#include "ui/framework/Panel.h"

namespace game {

/// A small window with the outcome of an action: two numbers and the rewards. It is no panel: instantiate its
/// prefab, add this, and call `Setup` in the same frame.
class RewardResultPopup : public WidgetOf<class RewardResultPopupPrefabView> {
 public:
  struct ResultRecord {
    int firstValue = 0;
    int secondValue = 0;
  };

  /// Without a result it stays blank, and cannot be confirmed.
  void Setup(std::vector<NoticeRecord> newRewards, std::optional<ResultRecord> newResult);

 protected:
  void Start() override;

 private:
  void ShowRewards();
  void OnConfirm();

  std::optional<ResultRecord> result;
  std::vector<NoticeRecord> rewards;
};

}  // namespace game
