/*
 * Follows local notifications through scheduling, the list stored in PlayerPrefs, the native calls
 * and the message for an opened notification. The stored list is read back by the service and also
 * by a Python script that works on the saved file, so the format is checked by a second reader.
 * Times come from the world's clock, which the tests read just before scheduling.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/native/Separators.h"
#include "mobile/receivers/LocalNotifications.h"
#include "mobile/settings/SdkSettings.h"
#include "support/Python.h"

namespace mobile {
namespace {

class LocalNotifications : public HubsTest {
 protected:
  static LocalNotificationService& Service() { return *LocalNotificationService::Instance(); }
  // Save comes first because the script reads the file on disk and not the values in memory. The
  // key and both separators are handed over as arguments, so the script needs no copy of them that
  // could drift from the C++ constants.
  std::string PythonReadsStoredList() {
    engine::PlayerPrefs::Save();
    std::string printed;
    EXPECT_EQ(RunPython({std::string(MOBILE_CHECKS) + "/decode.py", "prefs-list",
                         (dataFolder.Path() / engine::PlayerPrefs::kFileName).string(),
                         std::string(LocalNotificationService::kStoredListKey), std::string(kFieldSeparator),
                         std::string(StoredNotification::kPieceSeparator)},
                        &printed),
              0)
        << printed;
    return printed;
  }
};

TEST_F(LocalNotifications, IdsCountOnAcrossARestartAndTheStoredListKeepsEveryNotification) {
  // A stored due time is the current time plus the delay in ticks, so "First" must hold start +
  // 3600 * kTicksPerSecond. The exact comparison works only while the clock stands still between
  // this read and the two calls.
  const int64_t start = world->GetClock().Now().Ticks();
  Service().ScheduleNew("First \"one\"", "caf\u00e9", 3600);
  Service().ScheduleNew("Second", "", 60);
  engine::PlayerPrefs::Save();
  // The list must be saved before this, as only the file carries it over. Service() looks the
  // instance up at each use, so no reference from before the restart is kept.
  Restart();
  RegisterMobileTypes();
  const int64_t later = world->GetClock().Now().Ticks();
  // The body contains "|" on purpose: it must come back as one field, and the list must still
  // count three items.
  Service().ScheduleNew("Third", "b|c", 5);
  const std::vector<std::string> items = base::Split(base::Trim(PythonReadsStoredList()), '\n');
  ASSERT_EQ(items.size(), 3u);
  const int64_t second = base::TimeSpan::kTicksPerSecond;
  EXPECT_EQ(items[0], "[\"1\", \"First \\\"one\\\"\", \"caf\\u00e9\", \"" +
                          std::to_string(start + 3600 * second) + "\"]");
  EXPECT_EQ(items[1], "[\"2\", \"Second\", \"\", \"" + std::to_string(start + 60 * second) + "\"]");
  EXPECT_EQ(items[2], "[\"3\", \"Third\", \"b|c\", \"" + std::to_string(later + 5 * second) + "\"]");

  // The two cancels differ in their flag, and only one of them shortens the stored list: three
  // items become two, with the third one now at index 1.
  Service().Cancel(2, true);
  Service().Cancel(1, false);
  ASSERT_EQ(Service().ReadStored().size(), 2u);
  EXPECT_EQ(Service().ReadStored()[1].body, "b|c");
  // Clearing removes the key itself and does not leave an empty list behind, which is why
  // LoadStored then reports false. The id counter is kept: ids 1 to 3 were given out, so the next
  // is 4 and none is used twice.
  Service().CancelAll();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(LocalNotificationService::kStoredListKey));
  EXPECT_FALSE(Service().LoadStored());
  EXPECT_EQ(Service().NextId(), 4);
}

TEST_F(LocalNotifications, ANotificationPacksItsFourteenFields) {
  SdkSettingsAsset& settings = SdkSettingsAsset::Instance();
  // Built before the settings change below. It is scheduled after that change and still goes out
  // with an empty icon and 10000, so a notification takes its settings when it is constructed, not
  // when it is sent.
  const LocalNotification bare(7, "T", "B", 30);
  EXPECT_TRUE(bare.FlagB());
  EXPECT_EQ(bare.NumberA(), 60);
  EXPECT_EQ(bare.NumberB(), 10000);
  EXPECT_EQ(bare.TextA(), "");

  engine::GameObject& icon = engine::GameObject::Create("icon");
  settings.NotificationObjectB = &icon;
  settings.NotificationFlagA = true;
  settings.NotificationNumber = 5;
  LocalNotification dressed(8, "T", "B", 30);
  dressed.SetColour(engine::Color(1, 1, 1, 1));
  dressed.UseFixedTextC();
  LocalNotificationNativeCalls::Schedule(bare);
  LocalNotificationNativeCalls::Schedule(dressed);
  // Components are multiplied by 255 without rounding, so 0.5 becomes 127.5. Alpha is written
  // ahead of green and blue: green 0 and blue 1 end up as the last two numbers, 0 and 255.
  dressed.SetColour(engine::Color(0.5f, 0, 1, 0.5f));
  LocalNotificationNativeCalls::Schedule(dressed);
  EXPECT_EQ(
      CallList(),
      (std::vector<std::string>{
          R"(notificationSchedule t"T" t"B" t"30" t"7" t"" t"" t"False" t"True" bfalse i60 t"" t"" t"" i10000)",
          R"(notificationSchedule t"T" t"B" t"30" t"8" t"" t"default" t"True" t"True" bfalse i60 t"icon" t"" t"255,255,255,255" i5)",
          R"(notificationSchedule t"T" t"B" t"30" t"8" t"" t"default" t"True" t"True" bfalse i60 t"icon" t"" t"127.5,127.5,0,255" i5)"}));
}

TEST_F(LocalNotifications, AnOpenedNotificationReportsItsIdAndABrokenListIsNotOverwritten) {
  std::vector<int32_t> ids;
  Service().IdReceived += base::ValuesOnly([&](int32_t id) { ids.push_back(id); });
  Send(Service(), "OnOpened", std::string("12"));
  // A message without a value counts as id 0 and raises the event, while the text "x" below raises
  // nothing and leaves the single warning.
  Send(Service(), "OnOpened", base::Value());
  Send(Service(), "OnOpened", std::string("x"));
  EXPECT_EQ(ids, (std::vector<int32_t>{12, 0}));
  EXPECT_EQ(warnings.size(), 1u);

  // With a stored text that does not parse, ScheduleNew must throw before it makes a native call
  // or writes the list. Otherwise the unreadable text would be replaced and whatever it held would
  // be lost.
  engine::PlayerPrefs::SetString(LocalNotificationService::kStoredListKey, "not.a.stored.item");
  recorder->Clear();
  EXPECT_THROW(Service().ScheduleNew("T", "B", 1), base::FormatError);
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_EQ(engine::PlayerPrefs::GetString(LocalNotificationService::kStoredListKey), "not.a.stored.item");
}

}  // namespace
}  // namespace mobile
