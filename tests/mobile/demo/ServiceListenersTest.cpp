/*
 * Spawns listeners of the service wrappers, raises the wrappers' static events by hand and reads
 * what the listeners wrote to the application log. The fixture captures that log, so the checks
 * count lines instead of looking into the listeners. Each listener needs frames to start before an
 * event is raised, or it would not be subscribed yet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Shared.h"
#include "base/Text.h"
#include "engine/application/Application.h"
#include "engine/scene/GameObject.h"
#include "mobile/MobileTypes.h"
#include "mobile/demo/ServiceListeners.h"
#include "mobile/native/Separators.h"
#include "mobile/services/OfflineValueQueue.h"
#include "mobile/services/wrappers/MatchRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"
#include "mobile/services/wrappers/ServiceWrapperA2.h"
#include "mobile/services/wrappers/ServiceWrapperA3.h"
#include "mobile/settings/SdkSettings.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

class ServiceListeners : public WorldTest {
 protected:
  ServiceListeners() {
    RegisterMobileTypes();
    // The service log writes only inside the editor.
    engine::Application::SetEditor(true);
    // Whatever is not a plain log message, errors included, lands in warnings, so a count there
    // also catches unexpected errors.
    engine::Application::LogMessageReceived() +=
        base::ValuesOnly([this](const std::string& message, const std::string&, engine::LogType type) {
          (type == engine::LogType::Log ? lines : warnings).push_back(message);
        });
  }

  // Counts lines and not occurrences: a line that holds the text twice counts once.
  int LinesWith(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  std::vector<std::string> lines;
  std::vector<std::string> warnings;
};

TEST_F(ServiceListeners, AHandedValueIsLoggedAndSubmittedUnderItsName) {
  ServiceSettingsAssetA::Instance().queueWhenOffline = true;
  WrapperAPersistentBehaviour& listener = Spawn<WrapperAPersistentBehaviour>("Listener");
  RunFrames(2);
  ASSERT_EQ(LinesWith(WrapperAPersistentBehaviour::kStartedLine), 1);
  // The parts are value, name and a rest that is not used, so this hands over 2.5 under the name
  // score.
  listener.ReceiveValue("2.5|score|ignored");
  EXPECT_EQ(LinesWith("Value received: score = 2.5"), 1);
  // Without a network the number waits in the queue under its name.
  EXPECT_NE(OfflineValueQueue::Load().find("score=2.5"), std::string::npos) << OfflineValueQueue::Load();
  // Neither message is taken: the first has no name and the second has no number. Together they
  // leave a single warning.
  listener.ReceiveValue("7");
  listener.ReceiveValue("many|score");
  EXPECT_EQ(LinesWith("Value received"), 1);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ServiceListeners, EveryListenerHearsEachEventAndTheValuesAsTheyStand) {
  Spawn<WrapperAPersistentBehaviour>("First");
  // Lets the first listener register its names before the second one exists, which sets up the
  // replacement checked at the end.
  RunFrames(2);
  Spawn<WrapperAPersistentBehaviour>("Second");
  RunFrames(2);
  ServiceWrapperA::GroupsLoaded().Invoke(base::MakeShared<CodeMessageResultList>());
  EXPECT_EQ(LinesWith(WrapperAPersistentBehaviour::kSecondSignalLine), 2);
  // Writes to the registered value itself, so both listeners report 4 when the event follows,
  // while the untouched second value stays 0.
  ServiceWrapperA::GetNamedValue(WrapperAPersistentBehaviour::kIdA)->value = 4;
  ServiceWrapperA::NamedValuesLoaded().Invoke(base::MakeShared<CodeMessageResultList>());
  EXPECT_EQ(LinesWith("demo_value_a = 4"), 2);
  EXPECT_EQ(LinesWith("demo_value_b = 0"), 2);
  // The two names were registered once each, the second listener's replacing the first's.
  EXPECT_EQ(ServiceWrapperA::GetNamedValues().size(), 2u);
}

TEST_F(ServiceListeners, TheRoomLogNamesTheMemberTheStatusAndTheRoomState) {
  Spawn<PeerServiceLogBehaviour>("Room log");
  RunFrames(2);
  auto member = base::MakeShared<ServiceRecordB4>("p1", "Ann", "Ann B.");
  auto room = base::MakeShared<ServiceRoomRecord>(std::string("3") + std::string(kRecordSeparator));
  // The later log line prints this state, so a record that was read wrongly must stop the test
  // here.
  ASSERT_EQ(room->state, 3);
  ServiceWrapperA3::MemberStatusChanged().Invoke(member, RoomMemberStatus::Joined, room);
  EXPECT_EQ(LinesWith("Member Ann B. is Joined, room state 3"), 1);
  ServiceWrapperA2::RecordListReceived().Invoke(EntryKind::Second, {}, {});
  EXPECT_EQ(LinesWith(PeerServiceLogBehaviour::kCodeListLine), 1);
}

}  // namespace
}  // namespace mobile
