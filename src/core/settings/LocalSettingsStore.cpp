/*
 * Reads and writes the installation's settings through PlayerPrefs, directly or by way of
 * GameRoot's helpers. Most setters end in one of the two Save overloads, which write a value and
 * save at once; those for the behaviour switch and for the linked host and port only write, so a
 * later save has to make them last. Account records pass through JSON on the way. The service
 * configuration differs: it lives in world state, and only its text is copied to the preferences,
 * on request.
 */
#include "core/settings/LocalSettingsStore.h"

#include "core/PrefKey.h"
#include "core/root/GameRoot.h"
#include "engine/assets/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game::LocalSettingsStore {
namespace {

// These names are what gets stored for a ServiceChoice. If the secondary one changed, an
// installation that had stored the old name would read back as Primary.
constexpr std::string_view kPrimaryName = "Primary";
constexpr std::string_view kSecondaryName = "Secondary";
constexpr std::string_view kDefaultHost = "127.0.0.1";
constexpr int kDefaultPort = 8000;

// Indexed by the value of SpareText without a check, so the order must follow the enum, and a new
// slot needs its key here, or the lookup reads past the end. The switch keys below depend on
// SpareSwitch in the same way.
constexpr const char* kSpareTextKeys[] = {PrefKey::SpareTextA, PrefKey::SpareTextB, PrefKey::SpareTextC,
                                          PrefKey::SpareTextD, PrefKey::SpareTextE, PrefKey::SpareTextF};
constexpr const char* kSpareSwitchKeys[] = {PrefKey::SpareSwitchA, PrefKey::SpareSwitchB};

// The setters of switches land here too: their bool converts to 1 or 0.
void Save(std::string_view key, int value) { GameRoot::SetIntPrefAndSave(key, value); }

void Save(std::string_view key, std::string_view text) {
  PlayerPrefs::SetString(key, text);
  PlayerPrefs::Save();
}

}  // namespace

std::string GetLanguageName() { return PlayerPrefs::GetString(PrefKey::Language); }
void SetLanguageName(std::string_view name) { Save(PrefKey::Language, name); }

bool GetHighFrameRate() { return GameRoot::GetBoolPref(PrefKey::HighFrameRate, true); }
void SetHighFrameRate(bool on) { Save(PrefKey::HighFrameRate, on); }

bool GetBehaviourSwitch() { return GameRoot::GetBoolPref(PrefKey::BehaviourSwitch, false); }
void SetBehaviourSwitch(bool on) { PlayerPrefs::SetInt(PrefKey::BehaviourSwitch, on); }

bool GetNoticesOn() { return GameRoot::GetBoolPref(PrefKey::NoticesOn, true); }
void SetNoticesOn(bool on) { Save(PrefKey::NoticesOn, on); }

bool GetNoticeGroupA() { return GameRoot::GetBoolPref(PrefKey::NoticeGroupA, true); }
void SetNoticeGroupA(bool on) { Save(PrefKey::NoticeGroupA, on); }

bool GetNoticeGroupB() { return GameRoot::GetBoolPref(PrefKey::NoticeGroupB, true); }
void SetNoticeGroupB(bool on) { Save(PrefKey::NoticeGroupB, on); }

bool GetNightNotices() { return GameRoot::GetBoolPref(PrefKey::NightNotices, true); }
void SetNightNotices(bool on) { Save(PrefKey::NightNotices, on); }

std::optional<LocalAccountRecord> GetProfileRecord() {
  const std::string json = PlayerPrefs::GetString(PrefKey::ProfileRecord);
  // Empty text means that there is no record, which callers can thus tell from a stored record
  // with default fields. The check also keeps empty text away from the JSON parser.
  return json.empty() ? std::nullopt : std::optional(JsonUtility::FromJson<LocalAccountRecord>(json));
}
void SetProfileRecord(const LocalAccountRecord& record) {
  Save(PrefKey::ProfileRecord, JsonUtility::ToJson(record));
}

LocalAccountList GetRecordList() {
  return JsonUtility::FromJson<LocalAccountList>(PlayerPrefs::GetString(PrefKey::RecordList));
}
void SetRecordList(const LocalAccountList& list) { Save(PrefKey::RecordList, JsonUtility::ToJson(list)); }

std::string GetLegacyProfileA() { return PlayerPrefs::GetString(PrefKey::LegacyProfileA); }
void SetLegacyProfileA(std::string_view text) { Save(PrefKey::LegacyProfileA, text); }

std::string GetLegacyProfileB() { return PlayerPrefs::GetString(PrefKey::LegacyProfileB); }
void SetLegacyProfileB(std::string_view text) { Save(PrefKey::LegacyProfileB, text); }

int GetAccountCounter() { return PlayerPrefs::GetInt(PrefKey::AccountCounter); }
void SetAccountCounter(int value) { Save(PrefKey::AccountCounter, value); }

// Hands out a reference into the world state, so a caller sets or clears the configuration by
// assigning to the result.
std::optional<SettingsDocument>& ServiceConfiguration() {
  return WorldState<std::optional<SettingsDocument>>();
}

ServiceChoice GetServiceChoice() {
  // Only the exact secondary name selects Secondary; empty or unknown text falls back to Primary.
  const bool isSecondary = PlayerPrefs::GetString(PrefKey::ServiceChoice) == kSecondaryName;
  return isSecondary ? ServiceChoice::Secondary : ServiceChoice::Primary;
}
void SetServiceChoice(ServiceChoice choice) {
  Save(PrefKey::ServiceChoice, choice == ServiceChoice::Secondary ? kSecondaryName : kPrimaryName);
}

std::string GetServiceText() { return PlayerPrefs::GetString(PrefKey::ServiceText); }
void SetServiceText(std::string_view text) { Save(PrefKey::ServiceText, text); }

// Without a configuration the text stored earlier stays as it was, instead of being blanked.
void RememberServiceText() {
  if (ServiceConfiguration()) SetServiceText(ServiceConfiguration()->text);
}
// False while there is no configuration, even if a text is stored. With one, it turns true after
// RememberServiceText and stays so until either text changes.
bool IsServiceTextCurrent() {
  return ServiceConfiguration() && ServiceConfiguration()->text == GetServiceText();
}

std::string GetLinkedText() { return PlayerPrefs::GetString(PrefKey::LinkedText, kDefaultHost); }
void SetLinkedText(std::string_view host) { PlayerPrefs::SetString(PrefKey::LinkedText, host); }

int GetLinkedNumber() { return PlayerPrefs::GetInt(PrefKey::LinkedNumber, kDefaultPort); }
void SetLinkedNumber(int port) { PlayerPrefs::SetInt(PrefKey::LinkedNumber, port); }

void SetLinked(std::string_view host, int port) {
  SetLinkedText(host);
  SetLinkedNumber(port);
}

std::string GetSpareText(SpareText slot) {
  return PlayerPrefs::GetString(kSpareTextKeys[static_cast<int>(slot)]);
}
void SetSpareText(SpareText slot, std::string_view text) {
  Save(kSpareTextKeys[static_cast<int>(slot)], text);
}

bool GetSpareSwitch(SpareSwitch slot) {
  return GameRoot::GetBoolPref(kSpareSwitchKeys[static_cast<int>(slot)], false);
}
void SetSpareSwitch(SpareSwitch slot, bool on) { Save(kSpareSwitchKeys[static_cast<int>(slot)], on); }

int GetSpareNumber() { return PlayerPrefs::GetInt(PrefKey::SpareNumber); }
void SetSpareNumber(int value) { Save(PrefKey::SpareNumber, value); }

}  // namespace game::LocalSettingsStore
