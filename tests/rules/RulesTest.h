#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/ResponseEnvelope.h"
#include "rules/account/PlayerAccount.h"
#include "support/ExpectedError.h"
#include "support/TempFolder.h"

namespace rules {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

/// A server on a real database, with a clock that stands at Wednesday 2025-03-12, 10:00 UTC.
class ServerTest : public testing::Test {
 protected:
  static constexpr const char* kClient = "tester";

  std::unique_ptr<RulesServer> NewServer();
  /// Forgets all that is in memory, and opens the same files again.
  void Restart();

  /// Nothing when there is no answer.
  std::optional<GameMessage> TrySend(GameMessage request);
  /// Keeps the answer in `answer`.
  ResultCode Send(GameMessage request);
  ResultCode Send(RequestKind kind, int arg1 = 0, int arg2 = 0, int arg3 = 0, int arg4 = 0, int arg5 = 0);
  ResultCode Send(RequestKind kind, int arg1, IntMap values);
  ResultCode EndBattle(BattleResult report);
  void Dev(DevCommandType type, int value = 0, int value2 = 0);

  PlayerAccount& Account() { return *server->Find(kClient); }
  int Held(int itemId) { return Account().GetItemCount(itemId); }
  void Hold(int itemId, int count) { Dev(DevCommandType::AddItem, itemId, count - Held(itemId)); }
  /// The ids and counts of the last answer's notices.
  IdCounts Received() const;

  /// Runs statements on the database behind the server's back.
  void Sql(const std::string& statements);
  /// All that a server knows of the client, as bytes by name.
  static std::map<std::string, Bytes> Dump(RulesServer& from);
  void ExpectDiskEqualsMemory();

  TempFolder folder;
  ManualClock clock{DateTime(2025, 3, 12, 10)};
  std::unique_ptr<RulesServer> server;
  GameMessage answer;
  std::string lastLogLine;
  std::vector<std::string> achievements;

 private:
  bool answered = false;
};

/// The ids of the small game that RulesTest.cpp describes.
enum : int {
  kGold = 1,
  kGem,
  kEnergy,
  kFlask,
  kStone,
  kTome,
  kSalt,
  kAvatar = 10,
  kKnightOutfit = 21,
  kArcherOutfit,
  kMageOutfit,
  kGalaOutfit,
  kKnight = 31,
  kArcher,
  kMage,
  kSword = 41,
  kBow,
  kStaff,
  kAxe,
  kChapter = 51,
  kStage = 61,
  kSecondStage,
  kRunStage,
};

/// The server with a game that is small enough to work out by hand.
class RulesTest : public ServerTest {
 protected:
  /// Adds rows, `{ "items": [...] }`, to those of the game; a row replaces one with its id.
  void WriteConfig(std::string_view rows = "{}", std::string_view withoutTable = {});
  /// The same, then signs a new player in.
  void Start(std::string_view rows = "{}");
  ResultCode Win(int stageId, BattleResult report = {});
};

inline void PrintTo(ResultCode code, std::ostream* out) { *out << TextIdOf(code); }
inline void PrintTo(const IdCount& pair, std::ostream* out) { *out << pair.id << " x " << pair.count; }

}  // namespace rules
