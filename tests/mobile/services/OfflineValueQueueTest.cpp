#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/Json.h"
#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "mobile/MobileTypes.h"
#include "mobile/services/OfflineValueQueue.h"
#include "mobile/settings/SdkSettings.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

struct Reported : base::SharedObject {
  void Take(const std::string& name, float value) { values.emplace_back(name, value); }
  std::vector<std::pair<std::string, float>> values;
};

class OfflineQueue : public WorldTest {
 protected:
  OfflineQueue() {
    RegisterMobileTypes();
    ServiceSettingsAssetA::Instance().queueWhenOffline = true;
  }

  OfflineValueQueue::Report ReportTo() { return {reported.Get(), &Reported::Take}; }

  base::Shared<Reported> reported = base::MakeShared<Reported>();
};

TEST_F(OfflineQueue, ValuesQueuedOfflineAreHandedOnOnceInOrderAndTheKeyGoes) {
  engine::Application::SetScriptedReachability(engine::NetworkReachability::NotReachable);
  ASSERT_EQ(engine::Application::InternetReachability(), engine::NetworkReachability::NotReachable);
  OfflineValueQueue::SaveFloat("score", 0.1f);
  OfflineValueQueue::SaveFloat("time", 16777216.0f);
  OfflineValueQueue::SaveFloat("score", -2.5e-8f);

  engine::PlayerPrefs::Save();
  const base::Json stored = base::Json::ParseFile(dataFolder.Path() / engine::PlayerPrefs::kFileName);
  EXPECT_EQ(stored.At(OfflineValueQueue::kPreferenceKey).AsText(), "score=0.1;time=16777216;score=-2.5e-08");

  OfflineValueQueue::Flush(ReportTo());
  const std::vector<std::pair<std::string, float>> expected = {
      {"score", 0.1f}, {"time", 16777216.0f}, {"score", -2.5e-8f}};
  EXPECT_EQ(reported->values, expected);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(OfflineValueQueue::kPreferenceKey));
  OfflineValueQueue::Flush(ReportTo());
  EXPECT_EQ(reported->values.size(), 3u);
}

TEST_F(OfflineQueue, NothingIsQueuedWhileTheSettingsSayNo) {
  ServiceSettingsAssetA::Instance().queueWhenOffline = false;
  OfflineValueQueue::SaveFloat("score", 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(OfflineValueQueue::kPreferenceKey));
}

TEST_F(OfflineQueue, NamesWithASeparatorAndValuesThatAreNotFiniteAreRefused) {
  OfflineValueQueue::SaveFloat("kept", 1);
  for (const char* name : {"a;b", "a=b"})
    EXPECT_THROW(OfflineValueQueue::SaveFloat(name, 1), base::ArgumentError);
  EXPECT_THROW(OfflineValueQueue::SaveFloat("nan", std::nanf("")), base::ArgumentError);
  EXPECT_EQ(OfflineValueQueue::Load(), "kept=1");
}

TEST_F(OfflineQueue, AnEntryThatDoesNotReadIsSkippedAndTheRestStillGoOn) {
  OfflineValueQueue::Store("a=1;;b=1,5;c;d=2");
  OfflineValueQueue::Flush(ReportTo());
  const std::vector<std::pair<std::string, float>> expected = {{"a", 1.0f}, {"d", 2.0f}};
  EXPECT_EQ(reported->values, expected);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(OfflineValueQueue::kPreferenceKey));
}

}  // namespace
}  // namespace mobile
