/*
 * Drives the wrapper test behaviours and checks them through the log and through the hand-over the
 * services offer. A capture runs as a coroutine on an owner behaviour, passes its picture to the
 * registered handler and then destroys it. The service behaviour sends a request and stays busy
 * until the matching static event arrives, and its subscriptions turn service events into log
 * lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Shared.h"
#include "engine/application/Application.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "mobile/MobileTypes.h"
#include "mobile/demo/WrapperTestBehaviours.h"
#include "mobile/services/wrappers/ReplyServices.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

class WrapperTestBehaviours : public WorldTest {
 protected:
  WrapperTestBehaviours() {
    RegisterMobileTypes();
    engine::Application::LogMessageReceived() +=
        base::ValuesOnly([this](const std::string& message, const std::string&, engine::LogType type) {
          // Warnings are left out here; the test that needs them adds a handler of its own.
          if (type == engine::LogType::Log) lines.push_back(message);
        });
  }

  int LinesWith(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  std::vector<std::string> lines;
};

TEST_F(WrapperTestBehaviours, ACaptureHandsAScreenSizedPictureOverAndThenDestroysIt) {
  engine::Screen::SetResolution(1280, 720);
  RunFrames(1);
  struct Seen {
    std::string text;
    std::optional<std::string> second;
    base::Ref<engine::Texture2D> picture;
    int width = 0;
    int height = 0;
    int calls = 0;
  };
  // The handler sits in a static slot that outlives the test body, so it shares ownership of this
  // record instead of referring to a local.
  auto seen = std::make_shared<Seen>();
  ServiceWrapperB4::FirstHandOver() =
      base::ValuesOnly([seen](std::string_view text, std::optional<std::string_view> second,
                              const base::Ref<engine::Texture2D>& picture) {
        // The text and the optional second text arrive as views, so they are copied to stay valid
        // after the call.
        seen->text = text;
        if (second) seen->second = std::string(*second);
        seen->picture = picture;
        // The size must be read during the hand-over, because the picture is gone by the time the
        // test checks it.
        seen->width = picture->Width();
        seen->height = picture->Height();
        ++seen->calls;
      });
  engine::Behaviour& owner = Spawn<ServiceATestBehaviour>("Owner");
  owner.StartCoroutine(ScreenCaptureCoroutine::Fourth(owner));
  // Starting the coroutine hands nothing over yet; the picture follows within the next two frames.
  EXPECT_EQ(seen->calls, 0);
  RunFrames(2);
  EXPECT_EQ(seen->calls, 1);
  EXPECT_EQ(seen->width, 1280);
  EXPECT_EQ(seen->height, 720);
  EXPECT_EQ(seen->text, ScreenCaptureCoroutine::kTextB);
  EXPECT_FALSE(seen->second);
  // The reference was set in the handler and now tests false, which shows that the picture was
  // destroyed and not merely released.
  EXPECT_FALSE(seen->picture);
}

TEST_F(WrapperTestBehaviours, ACaptureThatNoOneTakesIsAWarning) {
  std::vector<std::string> warnings;
  engine::Application::LogMessageReceived() +=
      base::ValuesOnly([&warnings](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(message);
      });
  engine::Behaviour& owner = Spawn<ServiceATestBehaviour>("Owner");
  owner.StartCoroutine(ScreenCaptureCoroutine::First(owner));
  RunFrames(2);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("ServiceWrapperB4.Invoke3"), std::string::npos) << warnings[0];
}

TEST_F(WrapperTestBehaviours, TheFirstRequestWaitsForItsAnswer) {
  ServiceATestBehaviour& behaviour = Spawn<ServiceATestBehaviour>("Service test");
  RunFrames(2);
  behaviour.StartFirst();
  // The second call finds the first one unanswered and logs busy: true. Only the notice below ends
  // the wait.
  behaviour.StartFirst();
  EXPECT_EQ(LinesWith("First request, busy: false"), 1);
  EXPECT_EQ(LinesWith("First request, busy: true"), 1);
  ServiceWrapperA::NoticeReceived().Invoke();
  EXPECT_FALSE(behaviour.Busy);
}

TEST_F(WrapperTestBehaviours, TheCounterStartsAt201AndEachSubscriptionAddsALine) {
  ServiceATestBehaviour& behaviour = Spawn<ServiceATestBehaviour>("Service test");
  RunFrames(2);
  behaviour.LogCounter();
  EXPECT_EQ(behaviour.Counter, 201);
  behaviour.Subscribe();
  // Subscribing does not check for an earlier subscription, so a single event writes the line
  // twice.
  behaviour.Subscribe();
  // The ids are set before the event because the line takes its count from this list and not from
  // the event's argument.
  ServiceWrapperA::GetUserIds() = {"u1", "u2", "u3"};
  ServiceWrapperA::UserIdsLoaded().Invoke(base::MakeShared<CodeMessageResultList>());
  EXPECT_EQ(LinesWith("User ids: 3 known"), 2);
}

}  // namespace
}  // namespace mobile
