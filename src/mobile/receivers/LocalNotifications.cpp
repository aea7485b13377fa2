/*
 * Schedules and cancels phone notifications through native calls and mirrors the scheduled ones in
 * the player preferences. ScheduleNew draws an id and builds a notification with defaults from the
 * settings; Schedule then sends it and appends a record to the stored list. The list is read,
 * changed and written back as a whole, with one encoded text per entry. An entry does not leave it
 * merely because its fire time has passed. Opened notifications come back through OnOpened, which
 * raises IdReceived.
 */
#include "mobile/receivers/LocalNotifications.h"

#include "base/Text.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/NativeBridge.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

// An object left unset in the settings becomes an empty text.
std::string NameOf(const base::Ref<engine::Object>& object) {
  return object ? object->Name() : std::string();
}

std::string ColourText(const std::optional<engine::Color>& colour) {
  if (!colour) return {};
  // Alpha comes first. Opaque red yields the values 255, 255, 0, 0; nothing is rounded or clamped
  // here.
  const float parts[] = {colour->a * 255.0f, colour->r * 255.0f, colour->g * 255.0f, colour->b * 255.0f};
  std::string text;
  for (const float part : parts) {
    if (!text.empty()) text += LocalNotificationNativeCalls::kColourSeparator;
    text += Pack::FloatText(part);
  }
  return text;
}

std::string PictureText(const base::Ref<engine::Texture2D>& picture) {
  return picture ? base::ToBase64(picture->Pixels().EncodePng()) : std::string();
}

}  // namespace

// The letters do not line up: object A fills textB and object B fills textA. FlagC, numberA, the
// picture and the colour keep their defaults from the class. A setter called afterwards overrides
// what was taken here.
LocalNotification::LocalNotification(int32_t id, std::string title, std::string body, int32_t delaySeconds)
    : id(id), title(std::move(title)), body(std::move(body)), delaySeconds(delaySeconds) {
  const SdkSettingsAsset& settings = SdkSettingsAsset::Instance();
  textC = NameOf(settings.NotificationObjectC);
  textB = NameOf(settings.NotificationObjectA);
  flagA = settings.NotificationFlagA;
  flagB = settings.NotificationFlagB;
  textA = NameOf(settings.NotificationObjectB);
  numberB = settings.NotificationNumber;
}

// Base64 lets a title or body contain the separator itself. Id 7, title "Hi" and an empty body
// give "Nw==.SGk=.." followed by the encoded ticks. The id piece is never empty, so the empty-text
// test below is true for the first piece only.
std::string StoredNotification::Encode(const StoredNotification& item) {
  const std::string pieces[] = {std::to_string(item.id), item.title, item.body,
                                std::to_string(item.fireTime.Ticks())};
  std::string text;
  for (const std::string& piece : pieces) {
    if (!text.empty()) text += kPieceSeparator;
    text += base::ToBase64(piece);
  }
  return text;
}

StoredNotification StoredNotification::Decode(std::string_view text) {
  constexpr std::string_view kWhere = "StoredNotification.Decode";
  const std::vector<std::string> pieces = base::Split(text, kPieceSeparator);
  // Checks that the piece exists before decoding it, so a text cut short throws instead of reading
  // past the end.
  auto piece = [&](size_t index) {
    return RecordText::Base64(RecordText::Piece(pieces, index, kWhere), kWhere);
  };
  StoredNotification item;
  item.id = RecordText::Int(piece(0), kWhere);
  item.title = piece(1);
  item.body = piece(2);
  const int64_t ticks = RecordText::Long(piece(3), kWhere);
  // Checked before the DateTime is built, so that a damaged number is reported as a range error
  // from here.
  if (ticks < 0 || ticks > base::DateTime::MaxValue().Ticks()) {
    throw base::RangeError(std::string(kWhere) + ": the fire time lies outside the calendar");
  }
  // Only the ticks are stored; the kind is not, and is set to Local whatever it was at encoding.
  item.fireTime = base::DateTime(ticks, base::DateTimeKind::Local);
  return item;
}

namespace LocalNotificationNativeCalls {
namespace {
constexpr NativeClass Invoke{"tactics.mobile.Notification"};
}  // namespace

void CallWithStringInt(std::optional<std::string> text, int32_t number) {
  Invoke("notificationCallWithStringInt",
         NativeArgumentsOf(Pack::Text(std::move(text)), Pack::IntText(number)));
}
void Call0() { Invoke("hubACall0C"); }
void Call0B() { Invoke("notificationCall0B"); }
// The arguments are positional, so their order and packing must stay in step with the native
// method. Texts B and C go before text A, and the id and delay travel as text while numbers A and
// B do not.
void Schedule(const LocalNotification& n) {
  Invoke(
      "notificationSchedule",
      NativeArgumentsOf(Pack::Text(n.Title()), Pack::Text(n.Body()), Pack::IntText(n.DelaySeconds()),
                        Pack::IntText(n.Id()), Pack::Text(n.TextB()), Pack::Text(n.TextC()),
                        Pack::TrueFalse(n.FlagA()), Pack::TrueFalse(n.FlagB()), Pack::Bool(n.FlagC()),
                        Pack::Int(n.NumberA()), Pack::Text(n.TextA()), Pack::Text(PictureText(n.Picture())),
                        Pack::Text(ColourText(n.Colour())), Pack::Int(n.NumberB())));
}
void CallWithInt(int32_t number) {
  Invoke("notificationCallWithInt", NativeArgumentsOf(Pack::IntText(number)));
}

}  // namespace LocalNotificationNativeCalls

void LocalNotificationService::Describe(base::TypeBuilder<LocalNotificationService>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnOpened", &LocalNotificationService::OnOpened);
}

void LocalNotificationService::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

int32_t LocalNotificationService::NextId() {
  const int32_t next =
      engine::PlayerPrefs::HasKey(kIdCounterKey) ? engine::PlayerPrefs::GetInt(kIdCounterKey) + 1 : 1;
  // Stored before the id is handed out, so the next call moves on even if scheduling this one
  // fails. The first call stores and returns 1, the second 2.
  engine::PlayerPrefs::SetInt(kIdCounterKey, next);
  return next;
}

void LocalNotificationService::ScheduleNew(std::string title, std::string body, int32_t delaySeconds) {
  Schedule(LocalNotification(NextId(), std::move(title), std::move(body), delaySeconds));
}

void LocalNotificationService::Schedule(const LocalNotification& notification) {
  std::vector<StoredNotification> list = ReadStored();
  LocalNotificationNativeCalls::Schedule(notification);
  // Taken from the world's clock after the native call. With a delay of 90 seconds at 12:00:00,
  // the stored fire time is 12:01:30.
  const base::DateTime now = engine::World::Current().GetClock().Now();
  // Ids are not checked for duplicates: scheduling id 5 twice leaves two entries.
  list.push_back({.id = notification.Id(),
                  .title = notification.Title(),
                  .body = notification.Body(),
                  .fireTime = now + base::TimeSpan::FromSeconds(notification.DelaySeconds())});
  SaveStored(list);
}

void LocalNotificationService::Cancel(int32_t id, bool removeStored) {
  std::vector<StoredNotification> list;
  // Read before the native call, so an unreadable list throws while nothing has been cancelled
  // yet. Without removeStored the preferences are not touched at all.
  if (removeStored) list = ReadStored();
  LocalNotificationNativeCalls::CallWithInt(id);
  if (!removeStored) return;
  // Removes every entry with this id, including repeated ones.
  std::erase_if(list, [id](const StoredNotification& item) { return item.id == id; });
  SaveStored(list);
}

void LocalNotificationService::CancelAll() {
  // The whole list is decoded before the first cancel goes out. A notification missing from the
  // list, for example after Cancel removed its entry, is not cancelled here.
  for (const StoredNotification& item : ReadStored()) LocalNotificationNativeCalls::CallWithInt(item.id);
  SaveStored({});
}

void LocalNotificationService::SaveStored(const std::vector<StoredNotification>& list) {
  if (list.empty()) {
    // With the key gone, ReadStored returns early instead of trying to decode an empty text.
    engine::PlayerPrefs::DeleteKey(kStoredListKey);
    return;
  }
  std::string text;
  for (const StoredNotification& item : list) {
    if (!text.empty()) text += kFieldSeparator;
    text += StoredNotification::Encode(item);
  }
  engine::PlayerPrefs::SetString(kStoredListKey, text);
}

std::optional<std::vector<StoredNotification>> LocalNotificationService::LoadStored() const {
  return std::nullopt;
}

std::vector<StoredNotification> LocalNotificationService::ReadStored() const {
  std::vector<StoredNotification> list;
  if (!engine::PlayerPrefs::HasKey(kStoredListKey)) return list;
  for (const std::string& piece :
       base::Split(engine::PlayerPrefs::GetString(kStoredListKey), kFieldSeparator)) {
    // One entry that does not decode makes the whole read throw, and with it Schedule, CancelAll
    // and a Cancel that removes the entry.
    list.push_back(StoredNotification::Decode(piece));
  }
  return list;
}

void LocalNotificationService::SendText(std::optional<std::string> text) {
  SendTextNumber(std::move(text), 0);
}
void LocalNotificationService::SendTextNumber(std::optional<std::string> text, int32_t number) {
  LocalNotificationNativeCalls::CallWithStringInt(std::move(text), number);
}
// The letters cross here: CommandA makes the call named with B, CommandB the one without.
void LocalNotificationService::CommandA() { LocalNotificationNativeCalls::Call0B(); }
void LocalNotificationService::CommandB() { LocalNotificationNativeCalls::Call0(); }

void LocalNotificationService::OnOpened(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "LocalNotificationService.OnOpened";
  // A missing message counts as id 0 and still raises the event, since the test below asks whether
  // an id was read, not whether it is non-zero. A text that is no integer raises nothing.
  const auto id = ReadMessage(kWhere, [&] { return message ? RecordText::Int(*message, kWhere) : 0; });
  if (id) IdReceived.Invoke(*id);
}

}  // namespace mobile
