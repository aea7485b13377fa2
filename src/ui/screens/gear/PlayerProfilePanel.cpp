/*
 * Shows the player's profile and lets them change avatar and name. Initialise fills the main
 * section and starts loading the avatar cells, while the resource counters wait for OnAssetsReady.
 * Renaming and changing avatar follow one path: a check, a request, and an answer handler that
 * writes the new value into the cached profile, redraws, and sends ProfileChanged for other
 * widgets. Between request and answer the new values are held by pendingName and selectedCell.
 */
#include "ui/screens/gear/PlayerProfilePanel.h"

#include "base/Collections.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/ConstantId.h"
#include "core/ObjectValueTags.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/ItemRows.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "ui/screens/gear/GearIds.h"
#include "views/AvatarCellPrefabView.h"
#include "views/PlayerProfilePanelPrefabView.h"
#include "views/ResourceCellPrefabView.h"

namespace game {
namespace {

constexpr char kResourceCellPrefab[] = "ResourceCell";
constexpr char kAvatarCellPrefab[] = "AvatarCell";
constexpr char kExpSeparator[] = " / ";
// Rich text tags, put around a rename cost that the player cannot pay.
constexpr char kShortOpen[] = "<color=#e85d55>";
constexpr char kShortClose[] = "</color>";
// Put around the description of an avatar that the player does not own.
constexpr char kNotOwnedOpen[] = "<color=#9db8c8>";
constexpr char kNotOwnedClose[] = "</color>";

// Reads the profile without a test, so the panel may be opened only once the player's data has
// come.
PlayerProfile& Profile() { return *PlayerDataCache::Instance()->profile; }

}  // namespace

void PlayerProfilePanel::Describe(TypeBuilder<PlayerProfilePanel>& type) { type.Base<UIPanelBase>(); }

// Only the resource cell is preloaded, because RefreshResources instantiates it on the spot;
// avatar cells come through LoadAsset and are filled in its callback.
std::vector<std::string> PlayerProfilePanel::PreloadAssetPaths() { return {kResourceCellPrefab}; }

bool PlayerProfilePanel::IsAvatarOwned(int avatarId) {
  // The category has no entry when the player holds nothing in it, which counts as not owned.
  const auto* avatars = PlayerDataCache::Instance()->itemsByCategory.Find(ItemCategory::Avatar);
  return avatars && avatars->ContainsKey(avatarId);
}

void PlayerProfilePanel::Initialise() {
  AddResponseListener(RequestKind::Rename, {this, &PlayerProfilePanel::OnNameChanged});
  AddResponseListener(RequestKind::SetAvatar, {this, &PlayerProfilePanel::OnAvatarChanged});
  AddEventListener(EventName::PlayerDataChangedEvent, {this, &PlayerProfilePanel::RefreshResources});

  ShowCurrentAvatar();
  const PlayerProfile& profile = Profile();
  UiUtil::SetText(View().PlayerName()->GetText(), profile.displayName);
  UiUtil::SetTextById(View().Level()->GetText(), GearText::PlayerLevel, {std::to_string(profile.level)});
  if (const auto row = TryGetIndexedRow(profile.level)) {
    UiUtil::SetText(View().Experience()->GetText(),
                    std::to_string(profile.exp) + kExpSeparator + std::to_string(row->expToNext));
    // The casts keep the fraction: 30 of 120 fills a quarter of the bar, where whole-number
    // division would give 0.
    View().ExpBar()->GetImage()->SetFillAmount(static_cast<float>(profile.exp) /
                                               static_cast<float>(row->expToNext));
  } else {
    // A level without a row has no next amount to compare with, so the text and the bar are both
    // emptied.
    UiUtil::SetText(View().Experience()->GetText(), "");
    View().ExpBar()->GetImage()->SetFillAmount(0);
  }
  UiUtil::SetText(View().PlayerId()->GetText(), profile.playerId);
  BuildAvatarList();

  BindClick(View().AvatarButton(), &PlayerProfilePanel::ShowAvatarSection);
  BindClick(View().BackButton(), [this] { OnCloseClicked(); });
  BindClick(View().UseAvatarButton(), &PlayerProfilePanel::UseAvatar);
  BindClick(View().RenameButton(), &PlayerProfilePanel::OpenRenameDialog);
  BindClick(View().RenameCancel(), &PlayerProfilePanel::CloseRenameDialog);
  BindClick(View().RenameConfirm(), &PlayerProfilePanel::SubmitName);
}

void PlayerProfilePanel::OnAssetsReady() { RefreshResources(); }

void PlayerProfilePanel::ShowCurrentAvatar() {
  const auto avatar = PlayerDataCache::Instance()->GetSelectedRow33();
  if (avatar) UiUtil::LoadSpriteInto(View().AvatarPicture()->GetImage(), avatar->portraitSprite);
}

// Runs on OnAssetsReady and after each change of the player's data. Existing cells are reused, so
// repeated calls update the counts without adding duplicates; with 3 ids and 4 cells, the fourth
// is hidden.
void PlayerProfilePanel::RefreshResources() {
  const std::vector<int> ids =
      TextListParser::ParseIntList(ConfigTables::GetConstant(ConstantId::ProfileItems));
  Transform& container = *View().Resources()->GetTransform();
  const int cells = std::max(Count(ids), container.ChildCount());
  for (int index = 0; index < cells; ++index) {
    const Ref<GameObject> cell = index < container.ChildCount()
                                     ? Ref(container.GetChild(index).GetGameObject())
                                     : InstantiateUnder(kResourceCellPrefab, container);
    if (!cell) return;
    if (index >= Count(ids)) {
      cell->SetActive(false);
      continue;
    }
    cell->SetActive(true);
    auto& view = cell->GetOrAddComponent<ResourceCellPrefabView>();
    const auto row = GameRoot::GetRowById(ids[index]);
    if (!row) continue;
    UiUtil::LoadSpriteInto(view.Icon()->GetImage(), row->iconName);
    UiUtil::SetText(view.NameNode()->GetText(), row->GetNameText());
    UiUtil::SetText(view.Count()->GetText(),
                    std::to_string(PlayerDataCache::Instance()->GetOwnedCount(row->id)));
  }
}

void PlayerProfilePanel::BuildAvatarList() {
  auto rows = Where(ConfigTables::GetTable<AvatarRow>(),
                    [](const Shared<AvatarRow>& row) { return GameRoot::IsInListSetting(row->channelList); });
  // Owned avatars come first, and each group is ordered by id: with 3 and 7 owned and 1 not, the
  // order is 3, 7, 1.
  rows = OrderBy(
      rows, [](const Shared<AvatarRow>& row) { return std::pair(IsAvatarOwned(row->id) ? 0 : 1, row->id); });
  for (const Shared<AvatarRow>& row : rows) {
    // The lambda holds its own share of the row, which must outlive this loop because the cell
    // arrives later.
    LoadAsset(kAvatarCellPrefab, View().AvatarList()->GetTransform(),
              {this, [this, row](GameObject& cell) { FillAvatarCell(cell, row); }});
  }
}

// Reads back the row that FillAvatarCell stored on the cell; null while no cell is selected.
Shared<AvatarRow> PlayerProfilePanel::RowOf(const Ref<GameObject>& cell) {
  return cell ? GetValueTags(*cell).value.As<Shared<AvatarRow>>() : nullptr;
}

void PlayerProfilePanel::FillAvatarCell(GameObject& cell, const Shared<AvatarRow>& row) {
  GetValueTags(cell).value = row;
  auto& view = cell.GetOrAddComponent<AvatarCellPrefabView>();
  UiUtil::LoadSpriteInto(view.Portrait()->GetImage(), row->portraitSprite);
  const auto current = PlayerDataCache::Instance()->GetSelectedRow33();
  const bool inUse = current && row->id == current->id;
  view.InUseMark()->SetActive(inUse);
  view.SelectedMark()->SetActive(inUse);
  // The selection starts on the avatar in use, so its description is shown before any click.
  if (inUse) {
    selectedCell = inUseCell = cell;
    UiUtil::SetText(View().AvatarDescription()->GetText(), row->GetDescText());
  }
  SetImagesGray(view.Frame()->GetGameObject(), !IsAvatarOwned(row->id));
  // The click is bound to the frame, not to the cell that carries the row, so OnAvatarClicked has
  // to step up to the parent.
  BindClick(view.Frame(), &PlayerProfilePanel::OnAvatarClicked);
}

void PlayerProfilePanel::OnAvatarClicked(GameObject& frame) {
  if (selectedCell) selectedCell->GetOrAddComponent<AvatarCellPrefabView>().SelectedMark()->SetActive(false);
  // The frame must stay a direct child of its cell, or the row would not be found on the parent.
  selectedCell = frame.GetTransform().Parent()->GetGameObject();
  selectedCell->GetOrAddComponent<AvatarCellPrefabView>().SelectedMark()->SetActive(true);
  const Shared<AvatarRow> row = RowOf(selectedCell);
  const std::string description = row->GetDescText();
  UiUtil::SetText(View().AvatarDescription()->GetText(),
                  IsAvatarOwned(row->id) ? description : kNotOwnedOpen + description + kNotOwnedClose);
}

// Sends a request only for an owned avatar other than the present one. Picking the present one
// again does nothing, and one not owned gives a hint.
void PlayerProfilePanel::UseAvatar() {
  const Shared<AvatarRow> row = RowOf(selectedCell);
  if (!row) return;
  if (!IsAvatarOwned(row->id)) return ShowHint(GearText::AvatarNotOwned);
  if (row->id != Profile().selectedItemId) PlayerRequests::Request49(row->id);
}

void PlayerProfilePanel::OnAvatarChanged(const ResponseEnvelope&) {
  ShowHint(GearText::AvatarChanged);
  // Written before ShowCurrentAvatar, which asks the cache for the selected avatar and would
  // otherwise draw the old one.
  Profile().selectedItemId = RowOf(selectedCell)->id;
  ShowCurrentAvatar();
  // The cell of the former avatar may not have loaded, in which case there is no mark to take
  // away.
  if (inUseCell) inUseCell->GetOrAddComponent<AvatarCellPrefabView>().InUseMark()->SetActive(false);
  inUseCell = selectedCell;
  inUseCell->GetOrAddComponent<AvatarCellPrefabView>().InUseMark()->SetActive(true);
  DispatchEvent(EventName::ProfileChanged);
}

void PlayerProfilePanel::ShowAvatarSection() {
  View().MainSection()->SetActive(false);
  View().AvatarSection()->SetActive(true);
  // Both sections share the back button: here it returns to the main section, and ShowMainSection
  // gives it back its closing role.
  BindClick(View().BackButton(), &PlayerProfilePanel::ShowMainSection);
}

void PlayerProfilePanel::ShowMainSection() {
  View().MainSection()->SetActive(true);
  View().AvatarSection()->SetActive(false);
  BindClick(View().BackButton(), [this] { OnCloseClicked(); });
}

void PlayerProfilePanel::OpenRenameDialog() {
  // Renaming is free for a player who has no name yet or who holds a rename card; only otherwise
  // is the cost looked up and shown.
  const bool free =
      Profile().displayName.empty() || PlayerDataCache::Instance()->GetOwnedCount(ItemId::RenameCard) > 0;
  View().FreeRenameNote()->SetActive(free);
  View().CostGroup()->SetActive(!free);
  if (free) {
    UiUtil::SetTextById(View().FreeRenameText()->GetText(), GearText::FreeRename);
  } else {
    const int cost = ConfigTables::GetIntConstant(ConstantId::RenameCost);
    const std::string text = std::to_string(cost);
    UiUtil::SetText(View().CostText()->GetText(),
                    PlayerDataCache::GetCount43000002() < cost ? kShortOpen + text + kShortClose : text);
  }
  // Clears what was typed the last time the dialog was open.
  View().NameInput()->GetGameObject()->GetComponent<InputField>()->SetText("");
  UiUtil::SetTextById(View().RenameHint()->GetText(), GearText::RenameHint);
  View().RenameDialog()->SetActive(true);
}

void PlayerProfilePanel::CloseRenameDialog() { View().RenameDialog()->SetActive(false); }

void PlayerProfilePanel::SubmitName() {
  // kCloneSuffix is removed from the typed text before the checks, so a name made of nothing else
  // counts as empty. An empty or unchanged name gives a message and sends no request.
  pendingName =
      Replace(View().NameInput()->GetGameObject()->GetComponent<InputField>()->GetText(), kCloneSuffix, "");
  if (pendingName.empty() || pendingName == Profile().displayName)
    return ShowMessage(GearText::NameUnchanged);
  PlayerRequests::Request7(pendingName);
}

// Takes the name from pendingName, not from the answer, and stores it in the profile before the
// event, so that PlayerBadge redraws with the new one.
void PlayerProfilePanel::OnNameChanged(const ResponseEnvelope&) {
  CloseRenameDialog();
  Profile().displayName = pendingName;
  UiUtil::SetText(View().PlayerName()->GetText(), Profile().displayName);
  DispatchEvent(EventName::ProfileChanged);
  ShowMessage(GearText::Renamed);
}

}  // namespace game
