/*
 * Checks a demo panel through what it leaves behind: calls to native code held by the recorder,
 * and log lines. Each test spawns the panel, runs its start-up frames and clears the traces it
 * will count, then acts on the panel or raises a hub event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Value.h"
#include "mobile/MobileCheck.h"
#include "mobile/demo/panels/MessageDemoPanel.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubA.h"
#include "mobile/services/ServiceUtil.h"

namespace mobile {
namespace {

class MessagePanel : public HubsTest {};

TEST_F(MessagePanel, SchedulesTakeConsecutiveIdsFromTheStoredCounter) {
  // Moves the stored counter twice before the panel exists, so the first scheduled id is 3.
  IncrementPrefsCounter();
  IncrementPrefsCounter();
  MessageDemoPanel& panel = Spawn<MessageDemoPanel>();
  RunFrames();
  recorder->Clear();
  for (int i = 0; i < 3; ++i) panel.OnScheduleMessage();
  std::vector<std::string> ids;
  for (const NativeCall& call : recorder->Calls()) {
    if (call.method == "notificationSchedule") ids.push_back(call.arguments.at(3).As<std::string>());
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"3", "4", "5"}));
}

TEST_F(MessagePanel, APayloadIsLoggedPairByPairAndShownAsJson) {
  Spawn<MessageDemoPanel>();
  RunFrames();
  util::JsonMap inner;
  inner.Set("level", base::Value(int64_t(3)));
  util::JsonMap payload;
  payload.Set("gift", base::Value(std::string("coins")));
  payload.Set("detail", base::Value(inner));
  lines.clear();
  recorder->Clear();
  SdkEventHubA::DataEvent2().Invoke("Hello", payload);
  SdkEventHubA::DataEvent1().Invoke("Empty", std::nullopt);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "A message opened the game");
  EXPECT_EQ(lines[1], "Message: Hello");
  EXPECT_EQ(lines[2], "  gift = coins");
  EXPECT_TRUE(lines[3].starts_with("  detail = ")) << lines[3];
  EXPECT_EQ(lines[4], "A message came while the game ran");
  const std::vector<NativeCall> boxes = recorder->CallsOf("tactics.mobile.Utility", "CallNative4");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].arguments.at(0).As<std::string>(), "Hello");
  EXPECT_EQ(PythonDecode("json", boxes[0].arguments.at(1).As<std::string>()),
            "{\"detail\":{\"level\":3},\"gift\":\"coins\"}\n");
  // A missing payload still reaches the box as an empty JSON object, not as empty text.
  EXPECT_EQ(boxes[1].arguments.at(1).As<std::string>(), "{}");
}

}  // namespace
}  // namespace mobile
