/*
 * Switches the overlay's nodes on and off as events arrive, and leaves the spinners to coroutines
 * so that they appear later than the nodes they belong to. The wait mark rests on two shared
 * values, the count of pending panel loads and the loading screen flag: `IsWaiting` joins them and
 * `UpdateWaitMark` applies the result. The blocker has a routine of its own and does not touch
 * that state.
 */
#include "ui/screens/system/LoadingOverlayPanel.h"

#include <algorithm>
#include <utility>

#include "base/Collections.h"
#include "core/ConstantId.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "engine/math/Random.h"
#include "model/PlayerDataCache.h"
#include "views/LoadingOverlayPanelPrefabView.h"

namespace game {
namespace {

/// Tips that would spoil or puzzle before the player has reached a chapter.
struct LaterTips {
  int chapterId;
  int constantId;
};
constexpr LaterTips kLaterTips[] = {
    {20002000, ConstantId::LoadingTipsSecond},
    {20005000, ConstantId::LoadingTipsThird},
    {20007000, ConstantId::LoadingTipsFourth},
};

std::vector<std::string> ReadList(int constantId) {
  return TextListParser::SplitNonEmpty(ConfigTables::GetConstant(constantId));
}

std::vector<std::string> CollectTips() {
  std::vector<std::string> tips = ReadList(ConstantId::LoadingTips);
  // Without player data there is no telling which chapters are reached, so only the general tips
  // are offered.
  if (!PlayerDataCache::HasInstance()) return tips;
  for (const auto [chapterId, constantId] : kLaterTips) {
    if (PlayerDataCache::Instance()->features.ContainsKey(chapterId)) AddRange(tips, ReadList(constantId));
  }
  return tips;
}

const std::string& PickOne(const std::vector<std::string>& list) {
  // The list must not be empty, which both callers test first. The result refers into the list, so
  // the list has to outlive its use.
  return At(list, Random::Range(0, Count(list)));
}

void Stop(std::optional<Coroutine>& routine) {
  // The optional is emptied as the routine is stopped, so the `!routine` tests see none and a
  // later wait can start afresh.
  if (routine) std::exchange(routine, std::nullopt)->Stop();
}

}  // namespace

void LoadingOverlayPanel::Describe(TypeBuilder<LoadingOverlayPanel>& type) { type.Base<UIPanelBase>(); }

void LoadingOverlayPanel::InitPanel() {
  // The loading screen is up from the start and stays until `LoadingScreenHideEvent` takes it
  // down.
  ShowLoadingScreen();
  HideCover();
  AddEventListener(EventName::UiHiddenEvent, {this, &LoadingOverlayPanel::ShowCover});
  AddEventListener(EventName::UiShownEvent, {this, &LoadingOverlayPanel::HideCover});
  AddEventListener(EventName::LoadingScreenShowEvent, {this, &LoadingOverlayPanel::ShowLoadingScreen});
  AddEventListener(EventName::LoadingScreenHideEvent, {this, &LoadingOverlayPanel::HideLoadingScreen});
  AddEventListener(EventName::PanelLoadStartedEvent, {this, &LoadingOverlayPanel::OnLoadStarted});
  AddEventListener(EventName::PanelLoadedEvent, {this, &LoadingOverlayPanel::OnLoadFinished});
  UIPanelBase::InitPanel();
}

bool LoadingOverlayPanel::IsBusy() const {
  LoadingOverlayPanelPrefabView& nodes = View();
  return nodes.Cover()->IsActive() || nodes.LoadingScreen()->IsActive() || nodes.Blocker()->IsActive() ||
         nodes.WaitMark()->IsActive();
}

void LoadingOverlayPanel::ShowLoadingScreen() {
  View().LoadingScreen()->SetActive(true);
  if (const auto pictures = ReadList(ConstantId::LoadingPictures); !pictures.empty())
    UiUtil::LoadSpriteInto(View().LoadingScreen()->GetImage(), PickOne(pictures));
  const auto tips = CollectTips();
  // A tip is a text id written as a number; with no tips at all the id is 0.
  UiUtil::SetTextById(View().Tip()->GetText(), tips.empty() ? 0 : ParseInt(PickOne(tips)));
  // `std::exchange` yields the former value, so showing the screen again changes the picture and
  // the tip but leaves the wait mark alone.
  if (!std::exchange(loadingScreenShown, true)) UpdateWaitMark();
}

void LoadingOverlayPanel::HideLoadingScreen() {
  View().LoadingScreen()->SetActive(false);
  if (std::exchange(loadingScreenShown, false)) UpdateWaitMark();
}

void LoadingOverlayPanel::ShowCover() { View().Cover()->SetActive(true); }

void LoadingOverlayPanel::HideCover() { View().Cover()->SetActive(false); }

void LoadingOverlayPanel::OnLoadStarted() {
  ++pendingLoads;
  UpdateWaitMark();
}

void LoadingOverlayPanel::OnLoadFinished() {
  // The floor absorbs a finish that had no start. At -1 the next start would only bring the count
  // back to 0, and its wait would go unmarked.
  pendingLoads = std::max(pendingLoads - 1, 0);
  if (pendingLoads == 0) UpdateWaitMark();
}

void LoadingOverlayPanel::UpdateWaitMark() {
  View().WaitMark()->SetActive(IsWaiting());
  if (!IsWaiting()) {
    // Stopping the routine keeps a reveal still due at the end of this frame from running after
    // the wait is over.
    Stop(waitRoutine);
    View().WaitSpinner()->SetActive(false);
  } else if (!waitRoutine) {
    waitRoutine = StartTrackedCoroutine(RevealWaitMark());
  }
}

Routine LoadingOverlayPanel::RevealWaitMark() {
  co_await WaitForEndOfFrame();
  // The state is read again here, as it may have changed since the routine was started.
  View().WaitMark()->SetActive(IsWaiting());
  View().WaitSpinner()->SetActive(IsWaiting());
}

void LoadingOverlayPanel::SetBlocker(bool on) {
  // A blocker already on keeps its running delay, so repeated calls do not push the spinner back.
  if (on && View().Blocker()->IsActive()) return;
  View().Blocker()->SetActive(on);
  if (!on) {
    Stop(blockerRoutine);
    View().BlockerSpinner()->SetActive(false);
  } else if (!blockerRoutine) {
    blockerRoutine = StartTrackedCoroutine(RevealBlocker());
  }
}

Routine LoadingOverlayPanel::RevealBlocker() {
  // A delay of zero or less skips the wait altogether.
  if (revealDelay > 0) co_await WaitForSecondsRealtime(revealDelay);
  View().BlockerSpinner()->SetActive(true);
}

}  // namespace game
