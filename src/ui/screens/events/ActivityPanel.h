#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "data/rows/QuestRows.h"
#include "ui/framework/Panel.h"

namespace game {

class ActivityStepCellPrefabView;
class ActivityTabPrefabView;
class OfferEntryPrefabView;

/// The player's running events, a tab each. A tab shows its banner, its dates, up to two buttons and one of
/// five contents: a track of steps claimed one by one, a list of tasks, the result of a choice that a web
/// service keeps, a single extra object, or a list of offers.
class ActivityPanel : public PanelOf<class ActivityPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<ActivityPanel>& type);

  enum Layout { None = 0, StepTrack = 1, ContentView = 2, ChoiceResult = 3, ExtraObject = 5, OfferList = 10 };
  static constexpr char kTabItem[] = "ActivityTab";
  static constexpr char kStepCell[] = "ActivityStepCell";
  static constexpr char kOfferCell[] = "OfferEntry";
  /// The names under which the web service's replies arrive.
  static constexpr char kChoiceListCallback[] = "ActivityChoiceList";
  static constexpr char kChoiceStatusCallback[] = "ActivityChoiceStatus";
  static constexpr float kTrackScrollFactor = 0.048f;

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  /// The id of the event whose tab opens first.
  void ApplyArgument(std::string_view argument) override;
  std::vector<std::string> PreloadAssetPaths() override;
  void OnInitPanel() override;
  void OnAssetsReady() override;
  void CloseSelf() override;

  void RefreshBadges();
  void SelectTab(GameObject& item);
  void ShowContent();

  /// Where the track of `steps` steps scrolls, from the first step that can be claimed and the step that the
  /// player has reached: not clamped, by design.
  static float TrackPosition(int firstClaimable, int frontier, int steps);

  int SelectedId() const { return selectedId; }
  const std::vector<Shared<TimedEventRow>>& TabRows() const { return tabRows; }
  int ClaimTarget() const { return claimTarget; }
  float ShownTrackPosition() const { return trackPosition; }
  const std::vector<Shared<QuestDataRow>>& ShownOffers() const { return shownOffers; }
  /// Shown only for its layout; set by whoever brings one.
  Ref<GameObject> extraObject;

 private:
  void BuildTabList();
  void BuildTabs();
  void ShowTab(ActivityTabPrefabView& item, bool selected);
  void FillTrack();
  void ShowOffers();
  void FillOfferCell(OfferEntryPrefabView& cell, const Shared<QuestDataRow>& offer);
  void OnClaimClicked();
  void OnLinkClicked(GameObject& button);
  void OnEntryClaimAnswered(const ResponseEnvelope& answer);
  void OnTaskClaimAnswered(const ResponseEnvelope& answer);
  void OnOfferBought(const ResponseEnvelope& answer);
  void OnChoiceChanged();
  void OnOffersChanged();
  void OnChoiceListReply(HttpRequest& request);
  void OnChoiceStatusReply(HttpRequest& request);

  int selectedId = 0;
  Shared<TimedEventRow> selectedRow;
  OrderedMap<int, Ref<ActivityStepCellPrefabView>> stepCells;
  int claimTarget = 0;
  bool pending = false;
  float trackPosition = 1;
  std::vector<Shared<TimedEventRow>> tabRows;
  OrderedMap<Ref<GameObject>, Shared<TimedEventRow>> tabItems;
  std::vector<Shared<QuestDataRow>> shownOffers;
};

/// The options of a choice event, as the web service listed them. When the service confirms a choice, it is
/// kept for the event and the panel closes.
class ActivityChoicePanel : public PanelOf<class ActivityChoicePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<ActivityChoicePanel>& type);

  static constexpr char kSubmitCallback[] = "ActivityChoiceSubmit";

  UiLayer Layer() const override { return UiLayer::Popup; }
  void Setup(int activityId, std::vector<int> options);
  void OnInitPanel() override;
  void Initialise() override;
  void OnAssetsReady() override { Rebuild(); }

  void Rebuild();
  void OnSubmitReply(HttpRequest& request);

  const std::vector<int>& Options() const { return optionValues; }

 private:
  std::vector<int> optionValues;
  int activityId = 0;
  int chosenValue = 0;
};

/// The one `ActivityChoiceRow` of an option: of several, the one with the lowest id; null when none has it.
Shared<ActivityChoiceRow> ChoiceRowOf(int optionValue);

}  // namespace game
