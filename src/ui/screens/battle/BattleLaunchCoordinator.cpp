/*
 * Sends the request that starts a battle and, when the answer comes, fills the shared `UiState`
 * with what the battle needs. Control runs from a message to a request, then to the listener that
 * `Awake` tied to that kind of answer. A stage start draws a branch wave, copies the party and
 * opens the battle screen, which loads the battle scene as it begins to show. A stronghold start
 * also picks the stage and builds the enemy's side, and goes to an intro panel instead. The steps
 * pass their results on through `UiState`, so their order matters.
 */
#include "ui/screens/battle/BattleLaunchCoordinator.h"

#include "base/Describe.h"
#include "core/ListText.h"
#include "core/MessageName.h"
#include "core/PrefKey.h"
#include "core/UiState.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/QuestRows.h"
#include "data/rows/StageRows.h"
#include "engine/assets/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/GameMessage.h"
#include "protocol/ResponseEnvelope.h"
#include "services/AudioManager.h"
#include "ui/framework/UIPanelManager.h"
#include "util/diagnostics/MemoryUtil.h"

namespace game {
namespace {

using ConfigTables::FindRow;
using ConfigTables::GetRow;

constexpr int kFirstParty = 1;

/// One of `a|b|...` at random; 0 for an empty list.
int DrawId(std::string_view list) {
  // `Count(ids)` is one past the last index, so the draw relies on an exclusive upper bound: for
  // `12|15|18` the index is 0, 1 or 2.
  const std::vector<int> ids = TextListParser::ParseIntList(list, ListText::ItemSeparator);
  return ids.empty() ? 0 : ids[Random::Range(0, Count(ids))];
}

/// A quest that waits at a stage adds a wave to it.
int DrawBranchWave(int stageId) {
  // The result ends up in `UiState::stageIndex`, where 0 means that no wave is added. A stage
  // without a waiting quest and a quest without branch waves both give 0.
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  if (!player.HasQuestIndexEntry(stageId)) return 0;
  return DrawId(GetRow<QuestDataRow>(player.GetQuestForLink(stageId))->branchWaveIds);
}

void TakeParty(const PartyRecord& formation) {
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  const auto characterIds = formation.Slots();
  std::string remembered;
  for (int slot = 0; slot < Count(characterIds); ++slot) {
    GameBehaviour::GetUiState().unitSlotsA[slot] = player.units.GetOr(characterIds[slot]);
    // An empty slot is left out of the remembered text alone; its entry in `unitSlotsA` was
    // overwritten above, so it keeps nothing from an earlier battle. Slots 5, 0, 7, 0 are
    // remembered as `5|7`, without their positions.
    if (characterIds[slot] == 0) continue;
    if (slot > 0) remembered += ListText::ItemSeparator;
    remembered += std::to_string(characterIds[slot]);
  }
  // The player's id is part of the key, so accounts that share a device each keep their own last
  // party. The profile must be loaded by now.
  PlayerPrefs::SetString(PrefKey::LastPartyKey + player.profile->playerId, remembered);
}

/// The stage of the opponent's league tier, unless the stage's group keeps the one that was answered.
int PickStrongholdStage(int answeredId) {
  const auto group = GetRow<StageGroupRow>(GetRow<StageConfigRow>(answeredId)->groupId);
  if (group && group->groupKind == StageGroupKind::KeepsOpponent) return answeredId;
  // The first tier whose number equals the shown stronghold's `firstKind` decides, and one of its
  // stages is drawn at random. If no tier matches, the answered stage stands.
  for (const Shared<LeagueTierRow>& tier : ConfigTables::GetTable<LeagueTierRow>()) {
    if (tier->tier == BattleLaunchCoordinator::CurrentAreaKey()) return DrawId(tier->stageIds);
  }
  return answeredId;
}

GearMap GearOf(const EnemyPartyRecord& party) {
  GearMap gear;
  for (const auto& [gearId, record] : party.gear) {
    const Shared<EquipmentRow> row = FindRow<EquipmentRow>(gearId);
    // Gear whose id has no row in the tables is left out, and the rest of the party's gear is
    // still built.
    if (!row) continue;
    const auto piece = MakeShared<LevelScaledValue>(row, record.level, record.rank);
    piece->Update(record);
    gear.Set(piece->id, piece);
  }
  return gear;
}

void LoadBattleScene() {
  if (const Ref<AudioManager> audio = GameRoot::Instance().GetAudioManager()) audio->FadeMusic();
  GameRoot::DispatchEvent(EventName::LoadingScreenShowEvent);
  GameRoot::DispatchEvent(EventName::TopBarBackAreaShownEvent, {false});
  SceneManager::LoadScene(SceneName::RecordScene);
}

// The coordinator's own screen closes on the way, so nothing here may belong to it.
void OpenBattleScreen(bool releaseMemory) {
  GameBehaviour::GetUiState().returnSceneName = SceneName::Secondary;
  // The load hangs on `showBegan`, so the scene does not change until the battle screen starts to
  // show. That can be after this function has returned, which is why `releaseMemory` is captured
  // by value.
  const auto loadWhenShown = [releaseMemory](UIPanel& screen) {
    screen.showBegan += [] { LoadBattleScene(); };
    if (releaseMemory) screen.showBegan += [] { MemoryUtil::ReleaseUnused(); };
  };
  UIPanelManager::OpenPanel(PanelKey::BattleTransition, ValuesOnly(loadWhenShown), nullptr,
                            /*closeAll=*/true);
}

}  // namespace

void BattleLaunchCoordinator::Describe(TypeBuilder<BattleLaunchCoordinator>& type) {
  type.Base<GameBehaviour>()
      .Method(MessageName::StartBattleMessage, &BattleLaunchCoordinator::StartBattle)
      .Method(MessageName::ChallengeMessage, &BattleLaunchCoordinator::Challenge);
}

void BattleLaunchCoordinator::Awake() {
  using enum RequestKind;
  // Answers are grouped by what is left to prepare: the stage kinds need a branch wave and the
  // player's party, the stronghold kinds a stage and both parties, and `StartRunBattle` just a
  // cleared wave.
  for (const RequestKind kind : {StartStageBattle, StartOtherStageBattle, StartTargetedRunBattle}) {
    AddResponseListener(kind, {this, &BattleLaunchCoordinator::OnStageStartAnswer});
  }
  for (const RequestKind kind : {StartStrongholdBattle, StartStrongholdBattleById}) {
    AddResponseListener(kind, {this, &BattleLaunchCoordinator::OnStrongholdStartAnswer});
  }
  AddResponseListener(StartRunBattle, {this, &BattleLaunchCoordinator::OnDirectStartAnswer});
}

Shared<StageConfigRow> BattleLaunchCoordinator::CurrentStage() {
  return GetRow<StageConfigRow>(GetUiState().selectedEntryId);
}

// Returns a reference to the shared pointer itself, so a caller can replace the chosen party by
// assigning to the result.
Shared<PartyRecord>& BattleLaunchCoordinator::CurrentFormation() { return GetUiState().selectedUnits; }

int BattleLaunchCoordinator::CurrentAreaKey() {
  const Shared<ResponseEnvelope> shown = GetUiState().currentAnswer;
  return shown && shown->message.stronghold ? shown->message.stronghold->firstKind : 0;
}

void BattleLaunchCoordinator::StartBattle() {
  const Shared<StageConfigRow> stage = CurrentStage();
  // The targeted run has a request of its own that takes no ids; other stages are named by group
  // and stage.
  if (stage->groupId == ChapterId::TargetedRun) {
    PlayerRequests::Request107();
  } else {
    PlayerRequests::Request22(stage->groupId, stage->id);
  }
}

void BattleLaunchCoordinator::Challenge() { PlayerRequests::Request75(); }

void BattleLaunchCoordinator::OnStageStartAnswer() {
  // The stage comes from `UiState`, not from the answer, so the selection must stay as it was when
  // the request went out. A formation must be chosen as well, since it is dereferenced next.
  GetUiState().stageIndex = DrawBranchWave(GetUiState().selectedEntryId);
  TakeParty(*CurrentFormation());
  OpenBattleScreen(/*releaseMemory=*/true);
}

void BattleLaunchCoordinator::OnDirectStartAnswer() {
  // Clears a branch wave that an earlier stage battle may have left. The unit slots are used as
  // they stand.
  GetUiState().stageIndex = 0;
  OpenBattleScreen(/*releaseMemory=*/false);
}

void BattleLaunchCoordinator::OnStrongholdStartAnswer(const ResponseEnvelope& answer) {
  UiState& ui = GetUiState();
  ui.stageIndex = 0;
  TakeStrongholdParty();
  // Has to come before the intro opens, because `CurrentStage` looks up whatever id is selected
  // here.
  ui.selectedEntryId = PickStrongholdStage(answer.message.arg2);
  BuildEnemyParty(answer);

  ui.returnSceneName = SceneName::Secondary;
  // Loads the scene just when another one is active, so a player who is already there sees no
  // reload.
  if (SceneManager::GetActiveScene().name != SceneName::Secondary)
    SceneManager::LoadScene(SceneName::Secondary);
  UIPanelManager::OpenPanel(PanelKey::StrongholdBattleIntro, {}, nullptr, /*closeAll=*/true);
}

void BattleLaunchCoordinator::TakeStrongholdParty() {
  const auto& parties = PlayerDataCache::Instance()->parties;
  // The league's own party comes first, then party 1, and failing both the formation already in
  // `UiState` stays.
  const PartyRecord* party = parties.Find(GetRow<StageGroupRow>(ChapterId::League)->formationKey);
  if (!party) party = parties.Find(kFirstParty);
  // A copy, so that later changes to the formation leave the saved party alone.
  if (party) CurrentFormation() = MakeShared<PartyRecord>(*party);
  if (CurrentFormation()) partyUnitIds = CurrentFormation()->Slots();
  std::ranges::transform(partyUnitIds, GetUiState().unitSlotsA.begin(), [](int characterId) {
    return characterId == 0 ? nullptr : GetPlayerRecord(characterId);
  });
}

void BattleLaunchCoordinator::BuildEnemyParty(const ResponseEnvelope& answer) {
  // Throws before `shownRecord` or an enemy slot is touched, so an answer without a party leaves
  // the previous enemy data whole.
  if (!answer.message.enemyParty) throw ArgumentError("The answer names no enemy party");
  const EnemyPartyRecord& party = *answer.message.enemyParty;
  UiState& ui = GetUiState();
  ui.shownRecord = MakeShared<EnemyPartyRecord>(party);
  const GearMap gear = GearOf(party);

  for (int slot = 0; slot < Count(party.unitIds); ++slot) {
    // The slots live in the shared state from one battle to the next, so an empty one is set to
    // null to drop its former enemy.
    if (party.unitIds[slot] == 0) ui.unitSlotsB[slot] = nullptr;
    const UnitRecord* record = party.unitIds[slot] == 0 ? nullptr : party.units.Find(party.unitIds[slot]);
    const Shared<CharacterRow> character = record ? FindRow<CharacterRow>(record->id) : nullptr;
    if (!character) continue;
    // Each enemy starts from its character row, then takes its recorded state, then the party's
    // gear, which was built once for all slots, and its levels last.
    UnitTemplate& enemy = *(ui.unitSlotsB[slot] = MakeShared<UnitTemplate>(character));
    enemy.ApplyRecord(*record);
    enemy.ApplyModifiers(gear);
    enemy.SetLevels(record->packedOptions);
  }
}

}  // namespace game
