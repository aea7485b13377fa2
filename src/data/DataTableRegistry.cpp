#include "data/DataTableRegistry.h"

#include <string>
#include <typeinfo>

#include "base/Describe.h"
#include "data/ConfigDataStore.h"
#include "data/DataTable.h"
#include "data/rows/Rows.h"

namespace game {

template <class Row>
void DataTable<Row>::Describe(TypeBuilder<DataTable>& type) {
  type.template Base<ScriptableObject>().Field("rows", &DataTable::rows);
  type.Named(std::string(DataTableRegistry::Find(typeid(DataTable))->name) + "Table");
}

namespace DataTableRegistry {
namespace {

template <class Row>
constexpr Entry Table(DataTableName table, const char* name, const char* rowName) {
  return {table,
          name,
          rowName,
          &typeid(DataTable<Row>),
          &TypeOf<Row>,
          &TypeOf<DataTable<Row>>,
          [](const Object& asset, DataTableName index, ConfigDataStore& store) {
            store.AddTable(static_cast<const DataTable<Row>&>(asset).rows, index);
          }};
}

#define TABLE(name, Row) Table<Row>(DataTableName::name, #name, #Row)

constexpr Entry kTables[] = {
    TABLE(StoreDataA, ActivityTaskRow),
    TABLE(StoreDataB, TimedEventRow),
    TABLE(AuxDataA, AuxDataARow),
    TABLE(CharacterAnimation, CharacterAnimationRow),
    TABLE(Character, CharacterRow),
    TABLE(ModelDataA, AiRuleRow),
    TABLE(CharacterDataA, BodyPartRow),
    TABLE(AuxDataB, AuxDataBRow),
    TABLE(CharacterDataB, StageConditionRow),
    TABLE(ItemDataA, LoginRewardRow),
    TABLE(ItemDataB, ShopRefreshCostRow),
    TABLE(StoreDataC, PassLevelRow),
    TABLE(StoreDataD, ProfileRow),
    TABLE(AuxDataC, AuxDataCRow),
    TABLE(AuxDataD, AuxDataDRow),
    TABLE(ItemDataC, DialogueLineRow),
    TABLE(AuxDataT, AuxDataTRow),
    TABLE(CharacterDataC, ShowcasePoolRow),
    TABLE(AuxDataE, AuxDataERow),
    TABLE(Effect, EffectRow),
    TABLE(HubDataA, SpriteCycleRow),
    TABLE(ItemDataD, LeagueRewardRow),
    TABLE(ItemDataE, LeagueTierRow),
    TABLE(AuxDataF, AuxDataFRow),
    TABLE(ItemDataF, FieldNodeRow),
    TABLE(ItemDataG, FieldRewardRow),
    TABLE(CharacterDataD, LevelExpRow),
    TABLE(Skin, SkinRow),
    TABLE(AuxDataG, AuxDataGRow),
    TABLE(AuxDataH, AuxDataHRow),
    TABLE(AuxDataI, AuxDataIRow),
    TABLE(BattleDataA, GuideRow),
    TABLE(HubDataB, PanelHelpRow),
    TABLE(ItemDataI, AvatarRow),
    TABLE(HubDataC, RewardListRow),
    TABLE(AuxDataJ, AuxDataJRow),
    TABLE(Condition, ItemInfoRow),
    TABLE(StoreDataE, PlayerLevelRow),
    TABLE(StoreDataF, SceneAssetRow),
    TABLE(AuxDataK, AuxDataKRow),
    TABLE(Function, StageGroupRow),
    TABLE(HubDataD, AreaRow),
    TABLE(LinkTarget, StageConfigRow),
    TABLE(ModelDataB, ModifierTableRow),
    TABLE(CharacterDataE, WaveRow),
    TABLE(RootDataA, NotificationRow),
    TABLE(AuxDataL, AuxDataLRow),
    TABLE(AuxDataM, AuxDataMRow),
    TABLE(AuxDataN, AbilityRow),
    TABLE(ModelPart, EquipmentRow),
    TABLE(BattleDataB, FieldObjectRow),
    TABLE(ValueSequence, ValueSequenceRow),
    TABLE(RootDataB, SpendingTierRow),
    TABLE(UsageLimit, PackRow),
    TABLE(AuxDataO, AuxDataORow),
    TABLE(StoreDataG, ActivityChoiceRow),
    TABLE(AuxDataP, AuxDataPRow),
    TABLE(StoreDataH, ShopEntryRow),
    TABLE(ItemDataJ, ShopTabRow),
    TABLE(AuxDataQ, AuxDataQRow),
    TABLE(SkillEffect, SkillEffectRow),
    TABLE(BattleDataC, StatusRow),
    TABLE(Skill, SkillRow),
    TABLE(CharacterDataF, ActionPatternRow),
    TABLE(SkillPresentation, SkillPresentationRow),
    TABLE(SkillLevel, SkillLevelRow),
    TABLE(AssetPath, SoundRow),
    TABLE(ModelDataC, EquipmentSetRow),
    TABLE(ModelDataD, EquipmentPieceRow),
    TABLE(Constant, ConstantRow),
    TABLE(Offer, QuestDataRow),
    TABLE(BattleDataE, CellTypeRow),
    TABLE(StoreDataI, OfferGroupRow),
    TABLE(VideoEntry, VideoCueRow),
    TABLE(VideoGallery, VideoRow),
    TABLE(AuxDataR, AuxDataRRow),
    TABLE(AuxDataS, AuxDataSRow),
    TABLE(Text, TextRow),
};

#undef TABLE

}  // namespace

std::span<const Entry> All() { return kTables; }

const Entry* Find(const std::type_info& assetClass) {
  for (const Entry& entry : kTables) {
    if (*entry.assetClass == assetClass) return &entry;
  }
  return nullptr;
}

void Register(const Ref<Object>& asset, ConfigDataStore& store) {
  if (!asset) return;
  const Object& table = *asset;
  if (const Entry* entry = Find(typeid(table))) entry->file(table, entry->table, store);
}

}  // namespace DataTableRegistry

void Describe(TypeBuilder<DataTableName>& type) {
  for (const auto& entry : DataTableRegistry::All()) type.Enumerator(entry.name, entry.table);
}

}  // namespace game
