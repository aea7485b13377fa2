#pragma once

#include <cstdint>

// For headers that only pass messages along.
namespace rules {

enum class RequestKind : uint16_t;
enum class ResultCode : int32_t;

struct BattleResult;
struct EnemyPartyRecord;
struct GameMessage;
struct LeagueEntry;
struct MessageParty;
struct MissionRecord;
struct NoticeRecord;
struct PartyRecord;
struct PlayerSummary;
struct ProgressSnapshot;
struct ResponseEnvelope;
struct SnapshotMember;
struct Table2Record;
struct UnitRecord;

}  // namespace rules
