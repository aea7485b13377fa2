/*
 * Ties a player's tables to the database and requests to their handlers. The constructor registers
 * each table under its number, and loading, saving and LoadRow all go through that one map. Load
 * fills the tables row by row, checks that the profile came with them, and flushes once before the
 * account is used. FindHandler maps a request kind to the method that serves it, and
 * RefusalWithoutHandler supplies the answer when there is none.
 */
#include "rules/account/PlayerAccount.h"

#include <utility>

#include "base/Log.h"

namespace rules {

// The members depend on their order of declaration: clientId comes before the tables that are
// built with it, and config before the settings read from it.
PlayerAccount::PlayerAccount(RulesServer& server, std::string id)
    : clientId(std::move(id)),
      server(server),
      config(server.Config()),
      settings(config.Settings()),
      dates(server.Dates()),
      random(server.Random()) {
  // The map holds plain pointers to members of this account, which own the rows. They stay valid
  // only as long as the account does.
  tables.Add(PlayerProfile::kTableNumber, &profile);
  const auto add = [this](auto&... table) { (tables.Add(table.Number(), &table), ...); };
  // A new table has to be added to this list. Otherwise LoadRow rejects its rows and Save never
  // collects its changes.
  add(characterTable, unitTable, itemTable, itemInstanceTable, dormantTextKeyedTable, dormantTable,
      activityTable, stageTable, teamTable, unlockTable, missionTable, counterTable, shopTable,
      rewardLogTable);
}

PlayerAccount::~PlayerAccount() = default;

// Needs no account, so a kind can be looked up before one is at hand. The result is a member
// pointer that must be called on an account.
PlayerAccount::RequestHandler PlayerAccount::FindHandler(RequestKind kind) {
  switch (kind) {
    case RequestKind::Login: return &PlayerAccount::Login;
    case RequestKind::MarkSeen: return &PlayerAccount::MarkSeen;
    case RequestKind::MarkGuidesDone: return &PlayerAccount::MarkSeenIds;
    case RequestKind::SetClientSetting: return &PlayerAccount::SetClientSetting;
    case RequestKind::StampDay: return &PlayerAccount::StampDay;
    case RequestKind::DailySignIn: return &PlayerAccount::SignIn;
    case RequestKind::ClaimSignInMilestone: return &PlayerAccount::HandleClaimThresholdReward;
    case RequestKind::ClaimQuestReward: return &PlayerAccount::ClaimQuestReward;

    case RequestKind::GetChapterStages: return &PlayerAccount::HandleResendActivityStages;
    case RequestKind::MarkChapterSeen: return &PlayerAccount::HandleMarkActivitySeen;
    case RequestKind::ClaimChapterMilestone: return &PlayerAccount::HandleClaimActivityTier;
    case RequestKind::StartStageBattle: return &PlayerAccount::HandleStartStageBattle;
    // Both ways to start a run battle share one handler.
    case RequestKind::StartRunBattle:
    case RequestKind::StartTargetedRunBattle: return &PlayerAccount::HandleStartRunBattle;
    case RequestKind::EndBattle: return &PlayerAccount::HandleEndBattle;
    case RequestKind::GetBattleLog: return &PlayerAccount::HandleGetClientLog;

    case RequestKind::SelectRunDifficulty: return &PlayerAccount::SelectRunDifficulty;
    case RequestKind::StartRun: return &PlayerAccount::HandleStartRun;
    case RequestKind::ChooseRunOption: return &PlayerAccount::HandleChooseRunOption;
    case RequestKind::SwapRunSlots: return &PlayerAccount::HandleSwapRunSlots;
    case RequestKind::RerollRunOptions: return &PlayerAccount::HandleAdvanceRun;
    case RequestKind::RefreshRun: return &PlayerAccount::HandleRefreshRun;
    case RequestKind::ClaimRunReward: return &PlayerAccount::HandleClaimRunReward;

    case RequestKind::FeedUnitExp: return &PlayerAccount::FeedUnitExp;
    case RequestKind::SaveParty: return &PlayerAccount::SaveParty;
    case RequestKind::SaveUnitOptions: return &PlayerAccount::SetGroupValue;
    case RequestKind::BuyOutfit: return &PlayerAccount::UnlockRow;
    case RequestKind::WearOutfit: return &PlayerAccount::HandleSelectAppearance;
    case RequestKind::SetAvatar: return &PlayerAccount::SetShownCollectible;
    case RequestKind::ObtainGear: return &PlayerAccount::ObtainGear;
    case RequestKind::EquipGear: return &PlayerAccount::EquipGear;
    case RequestKind::LevelUpGear: return &PlayerAccount::LevelUpGear;
    case RequestKind::RankUpGear: return &PlayerAccount::RankUpGear;
    case RequestKind::ResetGearRank: return &PlayerAccount::ResetGearRank;

    case RequestKind::UseItem: return &PlayerAccount::UseItem;
    case RequestKind::RefillStamina: return &PlayerAccount::HandleRefillEnergy;
    case RequestKind::RollItemContents: return &PlayerAccount::HandleRollItemContents;
    case RequestKind::RedeemItemContents: return &PlayerAccount::HandleRedeemItemContents;
    case RequestKind::GetShops: return &PlayerAccount::HandleGetShops;
    case RequestKind::BuyFromShop: return &PlayerAccount::BuyFromShop;
    case RequestKind::RestockShop: return &PlayerAccount::RestockShop;
    case RequestKind::AcknowledgeProduct: return &PlayerAccount::DeleteCompletionRecord;

    case RequestKind::DevCommand: return &PlayerAccount::HandleApplyClientEvent;
    default: return nullptr;
  }
}

ResultCode PlayerAccount::RefusalWithoutHandler(RequestKind kind) {
  // A rename is refused as what it is, for the player not to wait for a better moment.
  return kind == RequestKind::Rename ? ResultCode::NameIsFixed : ResultCode::InvalidRequest;
}

LoadResult PlayerAccount::Load() {
  // Loading twice does nothing, so the rows in memory are not overwritten by stored ones.
  if (IsLoaded()) return LoadResult::Loaded;
  loadTime = dates.UtcNow();
  // The result of LoadRow is dropped here, so a stored row of an unknown table is passed over and
  // does not stop the loading.
  const LoadResult result = server.Database().LoadOwner(
      clientId, [this](int64_t table, std::string_view key, BytesView value) { LoadRow(table, key, value); });
  if (result != LoadResult::Loaded) return result;
  if (!IsLoaded()) {
    // A player's first rows are saved together, so this is damage, and a new player would bury the rest.
    Log::Error("The stored rows of {} lack their profile", clientId);
    return LoadResult::Failed;
  }

  // Makes sure that each weekday chapter has a row. Rows that were just loaded are kept.
  for (const auto& [chapterId, chapter] : *config.GetTableByType(ChapterSet::Weekday))
    activityTable.GetOrCreate(chapterId);
  GameMessage discarded;
  // Saves what loading has changed. The answer is thrown away, so none of this shows up in the
  // answer to the player's first request.
  Flush(discarded);
  loadTime = dates.UtcNow();
  return LoadResult::Loaded;
}

bool PlayerAccount::LoadRow(int64_t table, std::string_view keyText, BytesView value) {
  IAccountTable* found = tables.GetOr(table);
  // The table reads the key from its text itself, so this method need not know the key's type.
  if (found) found->LoadRow(keyText, value);
  return found != nullptr;
}

// The first test keeps an empty ownerId from matching an empty clientId.
bool PlayerAccount::IsLoaded() const { return !profile.ownerId.empty() && profile.ownerId == clientId; }

int PlayerAccount::Save() {
  std::vector<PlayerDbRow> changes;
  // Collecting does not clear anything: the tables still hold their changes while the database
  // works.
  for (const auto& [number, table] : tables) table->CollectSaveRows(changes);
  const int saved = server.Database().SaveAccount(clientId, std::move(changes));
  // Must stay behind SaveAccount. If that throws, this loop is not reached, and the next Save
  // collects the same changes again.
  for (const auto& [number, table] : tables) table->ForgetChanges();
  return saved;
}

}  // namespace rules
