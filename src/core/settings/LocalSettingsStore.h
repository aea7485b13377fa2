#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "core/settings/LocalAccountRecord.h"
#include "model/SettingsDocument.h"

namespace game {

/// Which of its two routes the web client takes. Stored by name.
enum class ServiceChoice { Primary, Secondary };

/// The settings of this installation; PrefKey.h has their defaults. Nothing is cached, and a setter saves at
/// once unless it says otherwise.
namespace LocalSettingsStore {

std::string GetLanguageName();
void SetLanguageName(std::string_view name);
bool GetHighFrameRate();
void SetHighFrameRate(bool on);
bool GetBehaviourSwitch();
/// Does not save.
void SetBehaviourSwitch(bool on);
/// By player on builds of `BuildVariant::Regional`.
bool GetLinkVisited();
void SetLinkVisited(bool visited);

// Reminders

bool GetNoticesOn();
void SetNoticesOn(bool on);
bool GetNoticeGroupA();
void SetNoticeGroupA(bool on);
bool GetNoticeGroupB();
void SetNoticeGroupB(bool on);
bool GetNightNotices();
void SetNightNotices(bool on);

// Accounts. The two records throw `FormatError` when their stored text is damaged.

std::optional<LocalAccountRecord> GetProfileRecord();
void SetProfileRecord(const LocalAccountRecord& record);
LocalAccountList GetRecordList();
void SetRecordList(const LocalAccountList& list);
std::string GetLegacyProfileA();
void SetLegacyProfileA(std::string_view text);
std::string GetLegacyProfileB();
void SetLegacyProfileB(std::string_view text);
int GetAccountCounter();
void SetAccountCounter(int value);

// The web service

/// Kept only in memory, and empty in this game, which has no such service.
std::optional<SettingsDocument>& ServiceConfiguration();
ServiceChoice GetServiceChoice();
void SetServiceChoice(ServiceChoice choice);
std::string GetServiceText();
void SetServiceText(std::string_view text);
/// Stores the text of the service configuration, if there is one.
void RememberServiceText();
bool IsServiceTextCurrent();
/// The host and the port to connect to. These setters do not save.
std::string GetLinkedText();
int GetLinkedNumber();
void SetLinkedText(std::string_view host);
void SetLinkedNumber(int port);
void SetLinked(std::string_view host, int port);

// Slots without a meaning yet

enum class SpareText { A, B, C, D, E, F };
enum class SpareSwitch { A, B };

std::string GetSpareText(SpareText slot);
void SetSpareText(SpareText slot, std::string_view text);
bool GetSpareSwitch(SpareSwitch slot);
void SetSpareSwitch(SpareSwitch slot, bool on);
int GetSpareNumber();
void SetSpareNumber(int value);

}  // namespace LocalSettingsStore
}  // namespace game
