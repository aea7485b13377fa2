/*
 * Lets the player toggle options in two popups and sends the picks out in an event on confirming.
 * Both keep the picks as zero-based option numbers in `selected`, and each change goes through
 * `Select`, which then redraws the marks from that list. The first panel takes its starting picks
 * from an event and refuses to drop the last one. The second may end up with none and puts a
 * message box between the confirm button and the event. In both, `ApplyAvailability` has to run
 * before the clicks are bound, because only active options get a handler.
 */
#include "ui/screens/system/OptionSelectPanels.h"

#include <algorithm>

#include "base/Text.h"
#include "core/ConstantId.h"
#include "core/ListText.h"
#include "core/UiState.h"
#include "data/ConfigTables.h"
#include "views/KeyedOptionSelectPanelPrefabView.h"
#include "views/OptionSelectPanelPrefabView.h"

namespace game {
namespace {

constexpr int kLastOptionTextId = 80004160;
constexpr int kConfirmTextId = 80004120;

bool Contains(const std::vector<int>& list, int k) { return std::ranges::find(list, k) != list.end(); }

/// Takes out the first `k` only: a number that was preselected twice stays picked once.
void RemoveFirst(std::vector<int>& list, int k) {
  const auto found = std::ranges::find(list, k);
  // Erasing at `end()` is undefined, so a number that is not in the list has to be caught here.
  if (found != list.end()) list.erase(found);
}

template <size_t N>
void ShowMarks(const std::array<Ref<ViewNode>, N>& marks, const std::vector<int>& selected) {
  // Sets all marks rather than the changed one, so the list alone decides what shows. With six
  // marks and picks {0, 2}, marks 0 and 2 go on and 1, 3, 4 and 5 go off.
  for (size_t j = 0; j < N; ++j) marks[j]->SetActive(Contains(selected, static_cast<int>(j)));
}

}  // namespace

void OptionSelectPanel::Describe(TypeBuilder<OptionSelectPanel>& type) { type.Base<UIPanelBase>(); }

std::array<Ref<ViewNode>, OptionSelectPanel::kOptionCount> OptionSelectPanel::Options() const {
  return {View().Option0(), View().Option1(), View().Option2(),
          View().Option3(), View().Option4(), View().Option5()};
}

std::array<Ref<ViewNode>, OptionSelectPanel::kOptionCount> OptionSelectPanel::Marks() const {
  return {View().Mark0(), View().Mark1(), View().Mark2(), View().Mark3(), View().Mark4(), View().Mark5()};
}

void OptionSelectPanel::InitPanel() {
  AddEventListener(EventName::OptionSelectionGivenEvent, {this, &OptionSelectPanel::OnSelectionGiven});
  UIPanelBase::InitPanel();
}

void OptionSelectPanel::ApplyAvailability() {
  const std::vector<int>& offered = GetUiState().GetShownEntryNumbers();
  const auto options = Options();
  // An offered number is compared with the zero-based index: 0 turns on `Option0`, and a number
  // outside 0 to 5 matches no option.
  for (int k = 0; k < kOptionCount; ++k) options[k]->SetActive(Contains(offered, k));
}

// The marks keep the prefab's state until the first pick or preselection.
void OptionSelectPanel::Initialise() {
  ApplyAvailability();
  const auto options = Options();
  for (int k = 0; k < kOptionCount; ++k)
    if (options[k]->IsActive()) BindClick(options[k], [this, k] { Select(k); });
  BindClick(View().ConfirmButton(), &OptionSelectPanel::Confirm);
  BindClick(View().CloseButton(), &OptionSelectPanel::OnCloseClicked);
}

void OptionSelectPanel::Select(int k) {
  if (k != -1) {
    if (!Contains(selected, k)) {
      selected.push_back(k);
    } else if (std::ranges::count(selected, k) == static_cast<long>(selected.size())) {
      // Counting copies instead of testing for a size of 1 covers repeated numbers. With {3, 3},
      // both entries are 3, so unpicking 3 is refused; with {3, 5} the count is 1 against a size
      // of 2, and {5} remains.
      return ShowMessage(kLastOptionTextId, kDefaultLabel, {}, kNoButton, kDefaultLabel);
    } else {
      RemoveFirst(selected, k);
    }
  }
  ShowMarks(Marks(), selected);
}

void OptionSelectPanel::OnSelectionGiven(const EventArgs& args) {
  const auto given = args.Get<std::vector<int>>(0);
  // Adds to the picks already there instead of replacing them: {1} followed by {1, 4} gives {1, 1,
  // 4}.
  selected.insert(selected.end(), given.begin(), given.end());
  Select(-1);
}

void OptionSelectPanel::Confirm() {
  DispatchEvent(EventName::OptionSelectionConfirmedEvent, {selected});
  CloseSelf();
}

void KeyedOptionSelectPanel::Describe(TypeBuilder<KeyedOptionSelectPanel>& type) { type.Base<UIPanelBase>(); }

std::array<Ref<ViewNode>, KeyedOptionSelectPanel::kOptionCount> KeyedOptionSelectPanel::Options() const {
  return {View().Option0(), View().Option1(), View().Option2(), View().Option3()};
}

std::array<Ref<ViewNode>, KeyedOptionSelectPanel::kOptionCount> KeyedOptionSelectPanel::Marks() const {
  return {View().Mark0(), View().Mark1(), View().Mark2(), View().Mark3()};
}

void KeyedOptionSelectPanel::ApplyAvailability() {
  // The constant is one text that holds several keys. Should it split into "B" and "D", options 1
  // and 3 are shown, and the picks sent later are those numbers, not the letters.
  const std::vector<std::string> offered =
      Split(ConfigTables::GetConstant(ConstantId::ShownOptionKeys), ListText::ItemSeparator);
  const auto options = Options();
  for (int k = 0; k < kOptionCount; ++k)
    options[k]->SetActive(std::ranges::find(offered, kOptionKeys[k]) != offered.end());
}

void KeyedOptionSelectPanel::Initialise() {
  ApplyAvailability();
  const auto options = Options();
  for (int k = 0; k < kOptionCount; ++k)
    if (options[k]->IsActive()) BindClick(options[k], [this, k] { Select(k); });
  BindClick(View().ConfirmButton(), &KeyedOptionSelectPanel::AskConfirm);
  BindClick(View().CloseButton(), &KeyedOptionSelectPanel::OnCloseClicked);
  // Brings the marks in line with `selected` at once, so the state saved in the prefab does not
  // show through.
  Select(-1);
}

void KeyedOptionSelectPanel::Select(int k) {
  if (k != -1) {
    // A number is added only when it is absent, so this list holds no repeats and `RemoveFirst`
    // takes a pick out completely.
    if (Contains(selected, k))
      RemoveFirst(selected, k);
    else
      selected.push_back(k);
  }
  ShowMarks(Marks(), selected);
}

void KeyedOptionSelectPanel::AskConfirm() {
  // The event is sent by `Confirm`, which the message box gets as a callback. Until that is
  // called, the panel stays open and keeps its picks.
  ShowMessage(kConfirmTextId, kDefaultLabel, {this, &KeyedOptionSelectPanel::Confirm}, kDefaultLabel,
              kDefaultLabel);
}

void KeyedOptionSelectPanel::Confirm() {
  DispatchEvent(EventName::KeyedOptionSelectionConfirmedEvent, {selected});
  CloseSelf();
}

}  // namespace game
