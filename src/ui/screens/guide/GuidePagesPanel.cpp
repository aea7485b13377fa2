/*
 * Pages through the texts and pictures of one help row. `Setup` splits the row's two lists, starts
 * at page 0, and sends a request if the player's data has no counter for the row yet. The buttons
 * only move `page`, from which `ShowPage` redraws dots, buttons and contents. The texts alone
 * decide the number of pages, so a page with just a picture still needs an entry in the text list.
 */
#include "ui/screens/guide/GuidePagesPanel.h"

#include <utility>

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ListText.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/StoryRows.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "views/GuidePagesPanelPrefabView.h"

namespace game {
namespace {

std::vector<std::string> SplitList(std::string_view list) {
  return list.empty() ? std::vector<std::string>() : Split(list, ListText::ItemSeparator);
}

/// Empty where the page has none.
std::string EntryOf(const std::vector<std::string>& list, int page) {
  // The two lists may differ in length: a page past the end of one counts as having no entry
  // there.
  return HasIndex(list, page) && At(list, page) != GuidePagesPanel::kNoEntry ? At(list, page) : "";
}

}  // namespace

void UiUtil::OpenPanelUnlessOwned(int helpId, bool skipWhenOwned) {
  if (skipWhenOwned && PlayerDataCache::Instance()->HasCounter32(helpId)) return;
  UIPanelManager::Open(Calling(&GuidePagesPanel::Setup, helpId, skipWhenOwned));
}

void GuidePagesPanel::Describe(TypeBuilder<GuidePagesPanel>& type) { type.Base<UIPanelBase>(); }

void GuidePagesPanel::OnInitPanel() {
  BindClick(View().CloseButton(), &GuidePagesPanel::OnCloseClicked);
  BindClick(View().NextButton(), &GuidePagesPanel::NextPage);
  BindClick(View().PreviousButton(), &GuidePagesPanel::PreviousPage);
}

void GuidePagesPanel::ApplyArgument(std::string_view argument) {
  Setup(ParseInt(argument), /*onlyOnce=*/true);
}

void GuidePagesPanel::Setup(int newGuideId, bool onlyOnce) {
  const auto guide = ConfigTables::GetRow<PanelHelpRow>(newGuideId);
  guideId = newGuideId;
  pictures = SplitList(guide->pictures);
  pageTexts = SplitList(guide->pageTexts);
  page = 0;

  BuildDots();
  // This has to come before `ShowPage`, which brings the button back on the last page. A guide of
  // one page can thus be closed at once.
  View().CloseButton()->SetActive(!onlyOnce);
  ShowPage();
  if (!PlayerDataCache::Instance()->HasCounter32(guideId)) PlayerRequests::Request142(guideId);
}

void GuidePagesPanel::BuildDots() {
  // Dots are added but not removed: after a guide of five pages, one of three hides the last two.
  // Child 0 is the template for new ones.
  const Ref<Transform> dots = View().Dots()->GetTransform();
  while (dots->ChildCount() < PageCount()) InstantiateUnder(dots->GetChild(0).GetGameObject(), dots);
  for (int i = 0; i < dots->ChildCount(); ++i) dots->GetChild(i).GetGameObject().SetActive(i < PageCount());
}

void GuidePagesPanel::ShowPage() {
  for (const Ref<Transform>& dot : View().Dots()->GetTransform()->Children())
    dot->GetChild(0).GetGameObject().SetActive(dot->SiblingIndex() == page);
  View().PreviousButton()->SetActive(page > 0);
  View().NextButton()->SetActive(!IsOnLastPage());
  // The button is only ever switched on here, so it stays when the player pages back from the end.
  if (IsOnLastPage()) View().CloseButton()->SetActive(true);

  const std::string picture = EntryOf(pictures, page);
  const std::string text = EntryOf(pageTexts, page);
  const bool hasPicture = !picture.empty();
  View().Picture()->SetActive(hasPicture);
  View().Caption()->SetActive(hasPicture && !text.empty());
  View().PageText()->SetActive(!hasPicture);
  if (hasPicture) UiUtil::LoadSpriteInto(View().Picture()->GetImage(), picture, nullptr, UiUtil::kNativeSize);
  UiUtil::SetTextById((hasPicture ? View().Caption() : View().PageText())->GetText(),
                      text.empty() ? 0 : ParseInt(text));
}

void GuidePagesPanel::NextPage() {
  if (IsOnLastPage()) return;
  ++page;
  ShowPage();
}

void GuidePagesPanel::PreviousPage() {
  if (page == 0) return;
  --page;
  ShowPage();
}

void GuidePagesPanel::CloseSelf() {
  UIPanelBase::CloseSelf();
  // The member is emptied before the call, so a callback that sets a new `onClosed` does not have
  // it wiped afterwards.
  std::exchange(onClosed, nullptr)();
}

}  // namespace game
