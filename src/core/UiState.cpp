/*
 * Implements the store through which screens pass values to each other: return keys, numbers and
 * texts by name, the current guide row, two lists read from constants, and the hand-over to the
 * video gallery. The lists are parsed on first request and then kept for the life of the object.
 * For a video, OpenVideoGallery stores the id and callback, OnVideoGalleryOpened passes the id to
 * the panel, and TakeGalleryCallback ends the exchange.
 */
#include "core/UiState.h"

#include <utility>

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ConstantId.h"
#include "core/ListText.h"
#include "core/PanelKey.h"
#include "data/ConfigTables.h"
#include "data/rows/StoryRows.h"
#include "ui/screens/title/VideoGalleryPanel.h"

namespace game {

std::string UiState::GetReturnPanelKey(std::string_view panelName) const {
  return panelReturnKeys.GetOr(panelName, PanelKey::Hub);
}

bool UiState::HasReturnPanelKey(std::string_view panelName) const {
  return panelReturnKeys.ContainsKey(panelName);
}

// The destination comes first: after SetReturnPanelKey(PanelKey::Shop, PanelKey::UnitDetail),
// GetReturnPanelKey(PanelKey::UnitDetail) gives "ShopPanel".
void UiState::SetReturnPanelKey(std::string returnPanelName, std::string_view panelKey) {
  panelReturnKeys.Set(panelKey, std::move(returnPanelName));
}

void UiState::RemoveReturnPanelKey(std::string_view panelName) { panelReturnKeys.Remove(panelName); }

int UiState::GetPanelValue(std::string_view panelName) const { return panelValues.GetOr(panelName); }

void UiState::SetPanelValue(std::string_view panelName, int value) { panelValues.Set(panelName, value); }

void UiState::RemovePanelValue(std::string_view panelName) { panelValues.Remove(panelName); }

void UiState::ClearPanelEntries() {
  panelReturnKeys.Clear();
  panelValues.Clear();
}

// Returns a copy, and tells a stored empty text from a missing one, which gives nullopt.
std::optional<std::string> UiState::TryGetNamedText(std::string_view name) const {
  const std::string* text = namedTexts.Find(name);
  return text ? std::optional(*text) : std::nullopt;
}

void UiState::SetNamedText(std::string_view name, std::string text) { namedTexts.Set(name, std::move(text)); }

void UiState::RemoveNamedText(std::string_view name) { namedTexts.Remove(name); }

void UiState::ClearNamedTexts() {
  namedTexts.Clear();
  selectedListId = 0;
  selectedOfferId = 0;
}

// Sets the id and its row together, so that IsPendingRowKind tests the row of the current id.
// Without a row it answers false for every kind.
void UiState::SetPendingId(int rowId) {
  pendingRowId = rowId;
  pendingRow = ConfigTables::GetRow<GuideRow>(rowId);
}

bool UiState::IsPendingRowKind(int kind) const { return pendingRow && pendingRow->kind == kind; }

const std::vector<int>& UiState::GetShownEntryNumbers() {
  if (!shownEntryNumbers) {
    const std::string list = ConfigTables::GetConstant(ConstantId::ShownOptionNumbers);
    // A constant of "1|3|5" becomes 1, 3, 5.
    shownEntryNumbers = Select(Split(list, ListText::ItemSeparator), ParseInt);
  }
  return *shownEntryNumbers;
}

const std::vector<std::string>& UiState::GetAnimationKinds() {
  if (!animationKinds) {
    animationKinds = Split(ConfigTables::GetConstant(ConstantId::PoseCycle), ListText::ItemSeparator);
  }
  return *animationKinds;
}

void UiState::OpenVideoGallery(int videoId, Callback<> onStopped) {
  // Both fields are set before the panel is looked up, because OnVideoGalleryOpened reads the id
  // from here. A callback still waiting from an earlier video is replaced without being run.
  galleryValue = videoId;
  galleryCallback = std::move(onStopped);
  if (const auto gallery = UIPanelManager::FindOpenPanel(PanelKey::VideoGallery)) {
    OnVideoGalleryOpened(*gallery);
  } else {
    UIPanelManager::OpenPanel(PanelKey::VideoGallery, &UiState::OnVideoGalleryOpened);
  }
}

void UiState::OnVideoGalleryOpened(UIPanel& panel) {
  // The function is static and gets no UiState, so it asks GameRoot for the present one.
  if (auto* gallery = dynamic_cast<VideoGalleryPanel*>(&panel))
    gallery->Refresh(GameRoot::Instance().GetUiState().galleryValue);
}

void UiState::TakeGalleryCallback() {
  galleryValue = 0;
  // The field is emptied before the call, so a callback that opens another video can store a new
  // callback without losing it.
  std::exchange(galleryCallback, nullptr)();
}

}  // namespace game
