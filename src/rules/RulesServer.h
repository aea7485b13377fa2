#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "protocol/Forward.h"

namespace rules {

class ConfigStore;
class DateTimeUtil;
class GroupValueStore;
class OwnerRecordStore;
class PlayerAccount;
class PlayerDatabase;
class RandomUtil;
class RunRules;

/// Where achievements go. An achievement's name is the id of its quest, in decimal.
struct AchievementSink {
  /// Empty when the store cannot tell; the achievement is then left alone.
  std::function<std::optional<bool>(const std::string& name)> isAchieved;
  std::function<void(const std::string& name)> setAchieved;
};

/// All that the server knows of the world outside. Only the folder and the clock must be given.
struct RulesSetup {
  std::filesystem::path folder;  ///< Holds the configuration file and the player database.
  const base::Clock& clock;      ///< Must outlive the server.
  uint64_t seed = 0;
  AchievementSink achievements;
  /// Receives each answer once its changes are on disk. It may send further requests.
  std::function<void(ResponseEnvelope&)> onAnswer;
  std::function<void(const std::string& line)> debugLog;  ///< Gets a line for each answered request.
};

/// The in-process server: checks each request against the configuration, changes the player's account, saves
/// the change and answers. Start it with `Config().Load()` and `Database().Open()`.
class RulesServer {
 public:
  static constexpr const char* kConfigFile = "rules.pb";
  static constexpr const char* kDatabaseFile = "player.db";

  explicit RulesServer(RulesSetup setup);
  RulesServer(const RulesServer&) = delete;
  RulesServer& operator=(const RulesServer&) = delete;
  ~RulesServer();

  /// Answers before it returns. An account that can be neither read nor set up logs an error and gets no
  /// answer. When the changes cannot be saved, the error is logged and the request is refused with
  /// `SaveFailed`; the changes wait in memory and go with the next request that can be saved.
  void HandleRequest(GameMessage request, const std::string& clientId);

  /// The account of a client that has made a request, or null.
  PlayerAccount* Find(const std::string& clientId) const;

  ConfigStore& Config() const;
  PlayerDatabase& Database() const;
  const DateTimeUtil& Dates() const;
  RandomUtil& Random() const;
  RunRules& Runs() const;
  OwnerRecordStore& OwnerRecords() const;
  GroupValueStore& GroupValues() const;
  const AchievementSink& Achievements() const;

  /// Files a client under a group key, with a value; groups are shared by all accounts.
  void AddToAccountGroup(const std::string& clientId, int value, int groupKey);
  std::vector<std::pair<std::string, int>> AccountGroup(int groupKey) const;

 private:
  struct State;

  PlayerAccount* FindOrLoad(const std::string& clientId);
  /// Turns the request into its answer; false when there is to be none.
  bool Answer(GameMessage& message, const std::string& clientId);
  /// The same, but a commit that fails throws `IoError`.
  bool AnswerAndSave(GameMessage& message, const std::string& clientId);

  std::unique_ptr<State> state;
};

}  // namespace rules
