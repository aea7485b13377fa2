#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/AnswerFlag.h"
#include "protocol/BattleResult.h"
#include "protocol/ProgressSnapshot.h"
#include "protocol/Records.h"
#include "protocol/RequestKind.h"
#include "protocol/ResultCode.h"
#include "protocol/RivalRecords.h"

namespace rules {

struct RowReference {
  int rowId = 0;

  PROTO_MESSAGE(RowReference, rowId);
};

/// A request, and then its answer: the server writes into the message that it was sent, and hands it back.
/// An empty map or list in an answer means that nothing of its kind changed.
struct GameMessage {
  // Out of line: they are long, and every screen would compile them again.
  GameMessage();
  explicit GameMessage(RequestKind kind, int arg1 = 0, int arg2 = 0, int arg3 = 0, int arg4 = 0,
                       int arg5 = 0);
  GameMessage(const GameMessage&);
  GameMessage(GameMessage&&);
  GameMessage& operator=(const GameMessage&);
  GameMessage& operator=(GameMessage&&);
  ~GameMessage();

  int sequence = 0;  ///< Given by the network transport; 0 in process.
  RequestKind kind{};
  ResultCode resultCode{};
  DateTime serverTime;  ///< UTC.

  // The parameters of the request; see RequestKind.
  std::string text;
  int arg1 = 0;
  int arg2 = 0;
  int arg3 = 0;
  int arg4 = 0;
  int arg5 = 0;
  int64_t longArg = 0;
  std::string text2;
  std::string text3;
  IntMap values;  ///< A request's keyed parameters; in the answer, by AnswerFlag or row id.
  std::optional<BattleResult> report;

  // The answer.
  std::optional<RowReference> extra;
  std::optional<PlayerSummary> summary;
  OrderedMap<int, UnitRecord> table1Changes;            ///< Characters.
  OrderedMap<int, ItemRecord> table3Changes;            ///< Items, currencies and avatars.
  OrderedMap<int, Table2Record> table2Changes;          ///< Gear.
  OrderedMap<std::string, Table4Record> table4Changes;  ///< Item instances.
  OrderedMap<std::string, Table5Record> table5Changes;
  OrderedMap<int, Table6Record> table6Changes;
  OrderedMap<int, Table7Record> table7Changes;    ///< Chapters.
  OrderedMap<int, Table8Record> table8Changes;    ///< Cleared stages.
  OrderedMap<int, PartyRecord> table9Changes;     ///< Parties.
  std::vector<NoticeRecord> notices;              ///< What the player received.
  OrderedMap<int, Table10Record> table10Changes;  ///< Outfits.
  OrderedMap<int, QuestRecord> table11Changes;    ///< Quests.
  OrderedMap<int, ShopRecord> entryChanges;       ///< Shops.
  OrderedMap<int, MissionRecord> missionChanges;  ///< Store products.
  OrderedMap<int, TimedEventRecord> timedEventChanges;
  std::vector<MailRecord> mails;
  std::optional<ProgressSnapshot> progress;  ///< The run.
  OrderedMap<int, IntMap> groupValues;       ///< Group to character to three option bytes.
  std::optional<MessageLog> clientLog;

  // Network only.
  std::optional<StrongholdInfo> stronghold;
  std::optional<EnemyPartyRecord> enemyParty;
  OrderedMap<int64_t, LeagueEntry> leagueEntries;
  OrderedMap<int64_t, RankingEntry> rankingEntries;
  std::string deviceType;
  std::string operatingSystem;

  /// The entry of `values` under an AnswerFlag or a row id, if there is one.
  std::optional<int> FindValue(int key) const;

  std::string ToString() const;

  PROTO_MESSAGE(GameMessage, sequence, kind, resultCode, serverTime, text, arg1, arg2, arg3, arg4, arg5,
                longArg, text2, text3, values, report, extra, summary, table1Changes, table3Changes,
                table2Changes, table4Changes, table5Changes, table6Changes, table7Changes, table8Changes,
                table9Changes, notices, table10Changes, table11Changes, entryChanges, missionChanges,
                timedEventChanges, mails, progress, groupValues, clientLog, stronghold, enemyParty,
                leagueEntries, rankingEntries, deviceType, operatingSystem);
};

}  // namespace rules
