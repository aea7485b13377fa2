/*
 * Tests small scene components and value helpers through their public members. The scene cases
 * spawn a component, set its fields before the first frame where it depends on frames, and read
 * back what it wrote to a transform, mesh, light or skeleton. The Records and UnitStats cases work
 * on plain values and need no fixture. Where a logged error belongs to the behaviour, an
 * ExpectedError is declared ahead of the call it covers.
 */
#include "core/EventName.h"
#include "core/root/GameRoot.h"
#include "data/AttributeId.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "support/GameTest.h"
#include "ui/widgets/RenderHelpers.h"
#include "ui/widgets/SceneWidgets.h"
#include "ui/widgets/WebViewBridge.h"
#include "ui/widgets/records/BridgeRecords.h"
#include "ui/widgets/records/ReadOnlyDictionaryView.h"
#include "ui/widgets/records/UnitStatHelpers.h"
#include "util/ui/ScreenScalers.h"

namespace game {
namespace {

using SmallWidgetTest = LaunchTest;

TEST_F(SmallWidgetTest, AScalerFollowsOneSideOfTheScreen) {
  auto& byWidth = Spawn<ScreenWidthScaler>();
  auto& byHeight = Spawn<ScreenHeightScaler>();
  auto& unrecorded = Spawn<ScreenHeightScaler>();
  // The design rectangle holds position (100, 50) and size 200 by 100. The expected results fit a
  // 1334 by 750 screen: the width gives 1334 / 2668 = 0.5, so the size becomes 100 by 50, and the
  // height gives 750 / 375 = 2, so the position becomes (200, 100). A scaler that read the wrong
  // side would swap the two factors and fail.
  byWidth.designRect = byHeight.designRect = {100, 50, 200, 100};
  byWidth.designScreen = byHeight.designScreen = {0, 0, 2668, 375};
  RunFrames();
  EXPECT_EQ(byWidth.GetRectTransform().SizeDelta(), Vector2(100, 50));
  EXPECT_EQ(byHeight.GetRectTransform().AnchoredPosition(), Vector2(200, 100));
  EXPECT_EQ(unrecorded.GetRectTransform().SizeDelta(), Vector2(100, 100));
}

TEST_F(SmallWidgetTest, SmoothNormalsAreSharedAtCornersAndAlwaysNumbers) {
  Mesh& mesh = CreateObject<Mesh>();
  // The length is a hair above 1, as rounding can leave it. A step such as an arc cosine, which
  // accepts values up to 1, would turn it into NaN.
  const Vector3 slanted = Vector3(1, 2, 3).Normalized() * 1.000001f;
  mesh.vertices = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {5, 0, 0}, {9, 0, 0}, {9, 0, 0}};
  mesh.normals = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, slanted, {1, 0, 0}, {-1, 0, 0}};
  Spawn<SmoothNormalBaker>().BakeMesh(mesh);
  // The three axis normals at (1, 1, 1) add up to (1, 1, 1), and half of that is expected at the
  // shared corner. A vertex with a position to itself gets half its own normal.
  EXPECT_EQ(mesh.tangents[1], Vector4(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(mesh.tangents[3], Vector4(slanted * 0.5f, 1));
  // Opposite normals at one position cancel out, so there is no direction to normalise; the result
  // must be zeros and not NaN.
  EXPECT_EQ(mesh.tangents[4], Vector4(0, 0, 0, 1));
}

TEST_F(SmallWidgetTest, ASkinIsAppliedInTheTenthFrame) {
  auto& figure = Spawn<SkeletonGraphic>();
  figure.SetSkeletonDataAsset(LoadAsset<SkeletonDataAsset>("Folk"));
  figure.GetGameObject().AddComponent<DeferredSkinApplier>().skinNames = {"Wren"};
  const auto before = figure.GetSkeleton()->GetSkin();
  // Nine frames must leave the skin as it was, and the single frame run after them must change it.
  RunFrames(9);
  EXPECT_EQ(figure.GetSkeleton()->GetSkin(), before);
  RunFrames();
  EXPECT_NE(figure.GetSkeleton()->GetSkin(), before);

  auto& bare = Spawn<DeferredSkinApplier>();
  bare.skinNames = {"Wren"};
  const ExpectedError noSkeleton("no skeleton");
  EXPECT_EQ(bare.ApplyNow(), 0);
}

TEST_F(SmallWidgetTest, ALightAndItsFigureFollowTheirEvents) {
  auto& follower = Spawn<EventLight>();
  follower.sceneLight = Spawn<Light>();
  follower.flipTarget = GameObject::Create();
  // This is the intensity the light falls back to when its event carries no value, as the second
  // round of events checks.
  GameRoot::Instance().secondLightIntensity = 0.7f;
  RunFrames();
  GameRoot::DispatchEvent(EventName::SceneLightIntensity, {0.2f});
  GameRoot::DispatchEvent(EventName::FacingEvent, {false});
  EXPECT_EQ(follower.sceneLight->intensity, 0.2f);
  EXPECT_EQ(follower.flipTarget->GetTransform().LocalScale(), Vector3(-1, 1, 1));
  // Without arguments both events mean a return to normal: the intensity goes from 0.2 to 0.7 and
  // the mirrored x scale from -1 to 1.
  GameRoot::DispatchEvent(EventName::SceneLightIntensity);
  GameRoot::DispatchEvent(EventName::FacingEvent);
  EXPECT_EQ(follower.sceneLight->intensity, 0.7f);
  EXPECT_EQ(follower.flipTarget->GetTransform().LocalScale(), Vector3::One());
}

TEST_F(SmallWidgetTest, AWebViewPassesOnMessagesUnescaped) {
  const ExpectedError error{std::string(WebViewBridge::kSetupErrorText)};
  auto& web = Spawn<WebViewBridge>();
  std::vector<std::string> heard;
  // Builds a handler that records its own name before the text. The name is captured as a view,
  // which stays valid because each caller passes a string literal.
  const auto hear = [&](std::string_view handler) {
    return WebViewBridge::Handler(web, [&heard, handler](const std::string& text) {
      heard.push_back(fmt::format("{} {}", handler, text));
    });
  };
  // The handlers stand at places 1, 4, 5, 6, 8 and 9 of the set-up.
  web.Setup(hear("message"), true, "agent", hear("error"), hear("refused"), hear("loaded"), false,
            hear("started"), hear("watched"));
  // Handlers A and F receive decoded text, where %20 and + become spaces and %2F a slash, while B
  // must pass its text on raw. The letters don't follow the order of the Setup arguments: D
  // reaches "started" in place 8 and E "loaded" in place 6.
  web.RaiseHandlerA("close%20the+page");
  web.RaiseHandlerB("b+%20");
  web.RaiseHandlerC("c");
  web.RaiseHandlerD("d");
  web.RaiseHandlerE("e");
  web.RaiseHandlerF("to%2Fhere");
  EXPECT_THAT(heard, testing::ElementsAre("message close the page", "error b+%20", "refused c", "started d",
                                          "loaded e", "watched to/here"));

  // A second Setup must replace the earlier handlers. The error handler is now empty, so raising B
  // must neither fail nor reach the old one, and the count stays at 6.
  web.Setup(hear("only"), false, "", {}, {}, {}, false, {}, {});
  web.RaiseHandlerB("nobody listens");
  web.OpenUrl("https://127.0.0.1/");
  EXPECT_EQ(heard.size(), 6u);
  EXPECT_FALSE(web.visible);
}

TEST(Records, ReadInTheLogAndSortByNumber) {
  BridgeReply reply;
  reply.result = {3, "busy"};
  // The nested record closes its last field with a semicolon and the outer record adds its own,
  // hence the two in a row.
  EXPECT_EQ(RecordTextSelector(reply), "result=code=3;message=busy;;request=;kind=0;value=0;");
  BridgeTextRecord nine, ten;
  nine.id = "9";
  ten.id = "10";
  // Compared as text, "10" would come before "9"; the negative result shows that the ids are
  // compared as numbers.
  EXPECT_LT(BridgeRecordComparer(nine, ten), 0);
}

TEST(Records, AReadOnlyViewSeesChangesAndMakesNone) {
  const auto map = MakeShared<OrderedMap<int, int>>();
  ReadOnlyDictionaryView<int, int> view(map);
  // The entry is added after the view was made, so the view must share the map and not hold a
  // copy.
  map->Add(1, 10);
  EXPECT_THROW(view.Add(2, 20), StateError);
  EXPECT_TRUE(view.Contains({1, 10}));
  std::vector<std::pair<int, int>> copy(2);
  // One entry starting at place 1 just fits into two places; starting at place 2 leaves no room
  // and must throw.
  view.CopyTo(copy, 1);
  EXPECT_EQ(copy[1].second, 10);
  EXPECT_THROW(view.CopyTo(copy, 2), RangeError);
}

TEST(UnitStats, GrowByLevelAndOnlyUpwards) {
  // The text is a base and a growth per level, and level 1 is the base itself: 10 + 2.5 * (5 - 1)
  // = 20. Without a growth part the base holds at each level, and an empty text counts as 0.
  EXPECT_EQ(UnitStatHelpers::ParseLevelValue("10|2.5", 5), 20);
  EXPECT_EQ(UnitStatHelpers::ParseLevelValue("7", 5), 7);
  EXPECT_EQ(UnitStatHelpers::ParseLevelValue("", 5), 0);
  OrderedMap<int, float> attributes;
  attributes.Add(AttributeId::BaseAttack, 1);
  // The negative bonus is ignored, so the value goes 1, 1, 3. The crit bonus finds no entry to
  // raise and must not create one, which leaves a single value.
  UnitStatHelpers::AddBonus(attributes, AttributeId::BaseAttack, -3);
  UnitStatHelpers::AddBonus(attributes, AttributeId::BaseAttack, 2);
  UnitStatHelpers::AddBonus(attributes, AttributeId::CritChance, 2);
  EXPECT_THAT(attributes.Values(), testing::ElementsAre(3));
}

}  // namespace
}  // namespace game
