/*
 * Keeps the earned achievements as a JSON list in the data folder, with a copy in the world's
 * state. That copy doubles as the sign of being initialised: Initialise fills it, and ShutDown
 * clears it along with the hook and waiting warnings. A failed write queues a warning, which waits
 * for the next Pump.
 */
#include "engine/storefront/Storefront.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/application/Application.h"

namespace engine::Storefront {
namespace {

struct Client {
  /// The names of the earned achievements; none while the client is not initialised.
  std::optional<std::vector<Json>> earned;
  std::vector<std::string> warnings;
  Callback<const std::string&> warningHook;
};

std::filesystem::path File() { return Application::PersistentDataPath() / kAchievementsFile; }

}  // namespace

bool Initialise() {
  try {
    // No file yet means that nothing has been earned, which is no failure.
    WorldState<Client>().earned = FileExists(File()) ? Json::ParseFile(File()).Items() : std::vector<Json>();
  } catch (const Error& error) {
    Log::Warning("Achievements are off: {}", error.what());
  }
  return IsInitialised();
}

bool IsInitialised() { return WorldState<Client>().earned.has_value(); }

void ShutDown() { WorldState<Client>() = {}; }

void Pump() {
  Client& client = WorldState<Client>();
  // The list is taken out first, so warnings added by the hook wait for the next call.
  for (const std::string& warning : std::exchange(client.warnings, {})) client.warningHook(warning);
}

void SetWarningHook(Callback<const std::string&> hook) { WorldState<Client>().warningHook = std::move(hook); }

std::optional<bool> GetAchievement(std::string_view name) {
  if (!IsInitialised()) return std::nullopt;
  return std::ranges::count(*WorldState<Client>().earned, Json(name)) > 0;
}

bool SetAchievement(std::string_view name) {
  // Nothing is written when the client is off, which answers false, or when the achievement is
  // already earned, which answers true.
  if (GetAchievement(name) != false) return IsInitialised();
  Client& client = WorldState<Client>();
  Json list = Json::Array();
  // Works on a copy, so after a failed write the achievement still counts as unearned and can be
  // set again.
  list.Items() = *client.earned;
  list.Add(name);
  try {
    WriteFile(File(), list.ToString(Json::Layout::Indented) + '\n');
  } catch (const IoError& error) {
    client.warnings.emplace_back(error.what());
    return false;
  }
  client.earned = list.Items();
  return true;
}

void OpenStorePage(unsigned productId) {
  if (IsInitialised()) Log::Info("The store page of product {} was asked for", productId);
}

}  // namespace engine::Storefront
