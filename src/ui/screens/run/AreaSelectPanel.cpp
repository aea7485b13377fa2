/*
 * Offers the areas as pages in a selector and sends the area id of an unlocked page when it is
 * clicked. Once the assets are ready, BuildPages creates the pages behind a cover with their parts
 * hidden. The selector then reports a page to OnPageSelected, which plays its art and starts a
 * timed routine; the first run of that routine lifts the cover. While it runs, `switching` holds
 * back further selections. The page's tags carry the area id and the lock from building to the
 * later handlers.
 */
#include "ui/screens/run/AreaSelectPanel.h"

#include "core/ObjectValueTags.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "ui/framework/parts/PagedSelector.h"
#include "views/AreaPagePrefabView.h"
#include "views/AreaSelectPanelPrefabView.h"

namespace game {
namespace {

constexpr char kPagePrefab[] = "AreaPage";
constexpr char kAreaIdTag[] = "AreaId";
constexpr char kLockedTag[] = "Locked";

constexpr char kIdleAnimation[] = "idle";
constexpr char kSelectAnimation[] = "select";
constexpr char kSelectedAnimation[] = "selected";
constexpr float kSwitchSeconds = 0.75f;

constexpr int kCompleteFirstText = 80010111;

// Sorted by area id, because BuildPages takes the entry before a locked area as the one to
// complete first.
std::vector<Shared<AreaRow>> ListOfferedAreas() {
  std::vector<Shared<AreaRow>> areas;
  for (const auto& area : ConfigTables::GetTable<AreaRow>()) {
    if (GameRoot::IsInListSetting(area->channelList)) areas.push_back(area);
  }
  return OrderBy(areas, [](const auto& area) { return area->areaId; });
}

// The counter holds the highest area id open to the player: at 2, areas 1 and 2 are unlocked and
// area 3 is locked.
bool IsUnlocked(const AreaRow& area) { return PlayerDataCache::Instance()->counterValue38 >= area.areaId; }

// Does nothing while the holder is empty, as when a page's art could not be instantiated.
void PlayArt(AreaPagePrefabView& page, std::string_view name, bool loop, std::string_view nextName = {}) {
  const Transform& holder = *page.ArtHolder()->GetTransform();
  if (holder.ChildCount() > 0)
    GameBehaviour::PlayGraphicAnimation(holder.GetChild(0).GetGameObject(), 0, name, loop, nextName);
}

void ShowParts(AreaPagePrefabView& page, bool picture, bool title, bool lock) {
  page.Picture()->SetActive(picture);
  page.TitlePicture()->SetActive(title);
  page.LockMark()->SetActive(lock);
}

}  // namespace

std::vector<std::string> AreaSelectPanel::PreloadAssetPaths() {
  std::vector<std::string> paths{kPagePrefab};
  for (const auto& area : ConfigTables::GetTable<AreaRow>()) paths.push_back(area->artPrefab);
  // Areas may share an art prefab, so each path is requested once.
  return Distinct(paths);
}

void AreaSelectPanel::OnInitPanel() {
  AddResponseListener(RequestKind::SelectRunDifficulty, {this, &AreaSelectPanel::OnRunStarted});
}

void AreaSelectPanel::BuildPages() {
  // Stays up until the first PageSwitchRoutine ends, and so hides the pages while they are
  // unfinished.
  View().Cover()->SetActive(true);
  BindClick(View().CloseButton(), &AreaSelectPanel::OnCloseClicked, /*scaleOnPress=*/false);
  selector = View().Selector()->GetComponent<PagedSelector>();
  selector->selected = {this, &AreaSelectPanel::OnPageSelected};

  const std::vector<Shared<AreaRow>> areas = ListOfferedAreas();
  // Ends as the index of the last unlocked page: for areas 1 to 4 and a counter of 3 it is 2. Page
  // 3 then names area 3 as the one to complete.
  int lastUnlocked = 0;
  for (int index = 0; index < Count(areas); ++index) {
    AreaPagePrefabView& page =
        FillPage(*InstantiateUnder(kPagePrefab, View().Pages()->GetTransform()), *areas[index]);
    if (IsUnlocked(*areas[index])) {
      lastUnlocked = index;
    } else if (index > 0) {
      UiUtil::SetTextById(page.LockedText()->GetText(), kCompleteFirstText,
                          {areas[index - 1]->GetNameText()});
    }
  }
  // Index 0 needs no move, whether only the first area is unlocked or none is.
  if (lastUnlocked == 0) return;
  // The pages have only just been instantiated, so the selector is refreshed before it is sent to
  // one of them.
  selector->Refresh();
  selector->SetIndex(lastUnlocked, /*animate=*/false);
}

AreaPagePrefabView& AreaSelectPanel::FillPage(GameObject& pageObject, const AreaRow& area) {
  pageObject.SetName(kPagePrefab);
  auto& page = pageObject.GetOrAddComponent<AreaPagePrefabView>();
  pages.emplace_back(page);

  page.Content()->SetActive(true);
  UiUtil::LoadSpriteInto(page.Picture()->GetImage(), area.iconName);
  UiUtil::LoadSpriteInto(page.TitlePicture()->GetImage(), area.titlePicture);
  page.ExtraPicture()->SetActive(!area.extraPicture.empty());
  if (!area.extraPicture.empty()) UiUtil::LoadSpriteInto(page.ExtraPicture()->GetImage(), area.extraPicture);

  if (const auto art = InstantiateUnder(area.artPrefab, page.ArtHolder()->GetTransform()))
    art->SetName(area.artPrefab);
  PlayArt(page, kIdleAnimation, /*loop=*/true);

  const bool locked = !IsUnlocked(area);
  // A locked page gets an empty handler, so a click on it sends nothing.
  ClickListener::Attach(pageObject).onClick =
      locked ? ClickHandler() : ClickHandler(this, &AreaSelectPanel::OnPageClicked);
  GetValueTags(pageObject).SetInt(kAreaIdTag, area.areaId);
  GetValueTags(pageObject).SetBool(kLockedTag, locked);

  // The first selection reveals them.
  ShowParts(page, /*picture=*/false, /*title=*/false, /*lock=*/false);
  page.ArtHolder()->SetActive(false);
  return page;
}

void AreaSelectPanel::OnPageClicked(GameObject& pageObject) {
  PlayerRequests::Request141(GetValueTags(pageObject).GetInt(kAreaIdTag));
}

void AreaSelectPanel::OnPageSelected(Ref<GameObject> selected) {
  // Ignores an empty selection, and one that comes before the last switch has ended.
  if (switching || !selected) return;
  switching = true;

  for (const auto& page : pages) {
    page->ArtHolder()->SetActive(true);
    if (Ref<GameObject>(page->GetGameObject()) == selected) {
      ShowParts(*page, /*picture=*/false, /*title=*/false, /*lock=*/false);
      // The parts stay hidden while the select animation plays and passes into the selected one;
      // PageSwitchRoutine brings them back.
      PlayArt(*page, kSelectAnimation, /*loop=*/false, kSelectedAnimation);
      StartCoroutine(PageSwitchRoutine(page));
    } else {
      const bool locked = GetValueTags(page->GetGameObject()).GetBool(kLockedTag);
      ShowParts(*page, /*picture=*/true, /*title=*/!locked, /*lock=*/locked);
      // Before the first switch ends, the idle loop that FillPage started is still running and
      // need not be restarted.
      if (revealed) PlayArt(*page, kIdleAnimation, /*loop=*/true);
    }
  }
}

Routine AreaSelectPanel::PageSwitchRoutine(Ref<AreaPagePrefabView> page) {
  co_await WaitForSeconds(kSwitchSeconds);
  ShowParts(*page, /*picture=*/true, /*title=*/true, /*lock=*/false);
  revealed = true;
  // From here OnPageSelected accepts the next selection.
  switching = false;
  View().Cover()->SetActive(false);
}

void AreaSelectPanel::OnRunStarted() { PlayerRequests::Request94(); }

}  // namespace game
