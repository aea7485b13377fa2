#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/render/Bitmap.h"
#include "mobile/MobileTypes.h"
#include "mobile/services/ServiceRunners.h"
#include "support/PythonHttpServer.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

class Runners : public WorldTest {
 protected:
  Runners() { RegisterMobileTypes(); }

  struct Heard : base::SharedObject {
    void Hear(base::Ref<engine::Texture2D> texture) {
      ++count;
      last = texture;
    }
    int count = 0;
    base::Ref<engine::Texture2D> last;
  };
};

TEST_F(Runners, APictureIsFetchedOnceAndThenServedFromTheCache) {
  TempFolder site;
  base::WriteFile(site.Path() / "picture.png",
                  engine::Bitmap(6, 4, engine::Color32(200, 10, 10, 255)).EncodePng());
  const PythonHttpServer server(site.Path());
  ASSERT_TRUE(RunUntilReally([&] { return server.Started(); }, 10));

  const auto first = base::MakeShared<Heard>();
  ServiceRunner::EnsureAndSubscribe(server.Url("picture.png"), {first.Get(), &Heard::Hear});
  ASSERT_TRUE(RunUntilReally([&] { return first->count > 0; }, 20));
  ASSERT_TRUE(first->last);
  EXPECT_EQ(first->last->Pixels().width, 6);
  EXPECT_EQ(first->last->Pixels().height, 4);

  const auto second = base::MakeShared<Heard>();
  ServiceRunner::EnsureAndSubscribe(server.Url("picture.png"), {second.Get(), &Heard::Hear});
  EXPECT_EQ(second->count, 1);
  EXPECT_NE(second->last, first->last);
  RunFrames(2);
  EXPECT_EQ(server.Hits("picture.png"), 1);
  EXPECT_FALSE(engine::GameObject::Find("TextureDownload"));

  const auto missing = base::MakeShared<Heard>();
  ServiceRunner::EnsureAndSubscribe(server.Url("absent.png"), {missing.Get(), &Heard::Hear});
  ASSERT_TRUE(RunUntilReally([&] { return missing->count > 0; }, 20));
  EXPECT_FALSE(missing->last);
}

TEST_F(Runners, OnlyWebAddressesAreFetched) {
  TempFolder site;
  base::WriteFile(site.Path() / "picture.png", engine::Bitmap(2, 2).EncodePng());
  const auto heard = base::MakeShared<Heard>();
  ServiceRunner::EnsureAndSubscribe("file://" + (site.Path() / "picture.png").string(),
                                    {heard.Get(), &Heard::Hear});
  EXPECT_EQ(heard->count, 1);
  EXPECT_FALSE(heard->last);
}

TEST_F(Runners, ADelayedActionRunsOnceAndItsRunnerGoes) {
  struct Counter : base::SharedObject {
    void Count() { ++count; }
    int count = 0;
  };
  const auto counter = base::MakeShared<Counter>();
  SdkUtil::RunDelayed(0.5f, {counter.Get(), &Counter::Count}, "Ping");
  EXPECT_TRUE(engine::GameObject::Find("DelayedAction Ping"));
  RunSeconds(0.25f);
  EXPECT_EQ(counter->count, 0);
  RunSeconds(0.5f);
  EXPECT_EQ(counter->count, 1);
  RunSeconds(1);
  EXPECT_EQ(counter->count, 1);
  EXPECT_FALSE(engine::GameObject::Find("DelayedAction Ping"));
  DelayedActionRunner::Create("Empty").Run({}, 0.1f);
  RunSeconds(0.5f);
  EXPECT_FALSE(engine::GameObject::Find("DelayedAction Empty"));
}

TEST_F(Runners, AScreenCaptureCallsBackOnceWithTheScreen) {
  struct Captures : base::SharedObject {
    void Take(engine::Texture2D& texture) { widths.push_back(texture.Pixels().width); }
    std::vector<int> widths;
  };
  const auto captures = base::MakeShared<Captures>();
  ServiceRunner::CaptureScreen({captures.Get(), &Captures::Take});
  RunFrames(3);
  ASSERT_EQ(captures->widths.size(), 1u);
  EXPECT_GT(captures->widths[0], 0);
}

struct CaptureHost : engine::Behaviour {
  void Take(engine::Texture2D& texture) {
    width = texture.Pixels().width;
    taken = &texture;
  }
  int width = 0;
  base::Ref<engine::Texture2D> taken;
};

TEST_F(Runners, TheSharedCaptureCanDestroyTheTextureOnceItsConsumerHasIt) {
  base::RegisterTypes<CaptureHost>();
  CaptureHost& host = Spawn<CaptureHost>("Host");
  host.StartCoroutine(CaptureScreenAtEndOfFrame(host, {&host, &CaptureHost::Take}, /*destroyAfter=*/true));
  RunFrames(2);
  EXPECT_GT(host.width, 0);
  EXPECT_FALSE(host.taken);
}

}  // namespace
}  // namespace mobile
