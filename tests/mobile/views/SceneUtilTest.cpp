#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/Json.h"
#include "engine/application/Application.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/views/PluginSceneUtil.h"
#include "mobile/views/PluginUiUtil.h"
#include "support/Python.h"
#include "support/TempFolder.h"
#include "tween/Ease.h"
#include "tween/TweenTypes.h"
#include "tween/ValueTweener.h"

namespace mobile {
namespace {

namespace Util = PluginSceneUtil;

class SceneUtil : public HubsTest {
 protected:
  SceneUtil() { tween::RegisterTweenTypes(); }

  /// A white square of the given side, centred on the point.
  engine::SpriteRenderer& Square(engine::Vector3 at, float side) {
    auto& renderer = Spawn<engine::SpriteRenderer>("Square");
    engine::Texture2D& white = engine::Texture2D::White();
    renderer.SetSprite(engine::Sprite::Create(white, {engine::Vector2::Zero(), white.Size()}, {0.5f, 0.5f},
                                              white.Width() / side));
    renderer.GetTransform().SetPosition(at);
    return renderer;
  }
};

TEST_F(SceneUtil, QueriesAgreeWithPythonOnFiveHundredUris) {
  std::string printed;
  ASSERT_EQ(RunPython({std::string(MOBILE_CHECKS) + "/uri_query.py"}, &printed), 0) << printed;
  const base::Json cases = base::Json::Parse(printed);
  ASSERT_EQ(cases.Size(), 500u);
  for (const base::Json& c : cases.Items()) {
    const std::string uri = c.At(0).AsText();
    std::vector<std::string> ours, python;
    for (const auto& [name, value] : Util::ParseQuery(Util::ParseUri(uri)))
      ours.push_back(name + "=" + value);
    for (const base::Json& pair : c.At(1).Items())
      python.push_back(pair.At(0).AsText() + "=" + pair.At(1).AsText());
    EXPECT_EQ(ours, python) << uri;
  }
  EXPECT_THROW(Util::ParseQuery(Util::ParseUri("http://a.test/?x=1&x=2")), base::ArgumentError);
  EXPECT_THROW(Util::ParseUri("no scheme here"), base::FormatError);
}

TEST_F(SceneUtil, ACameraSeesTheBoxesInsideItsViewOnly) {
  engine::Screen::SetResolution(100, 100);
  auto& camera = Spawn<engine::Camera>("Camera");
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(50);
  camera.GetTransform().SetPosition({0, 0, -10});
  struct Case {
    engine::Vector3 at;
    float side;
    bool seen;
  };
  // The view spans -50 to 50 across, from 0.3 to 1000 units ahead of the camera.
  for (const Case& c : std::vector<Case>{{{0, 0, 0}, 10, true},
                                         {{45, -45, 0}, 4, true},
                                         {{54, 0, 0}, 10, true},
                                         {{54, 0, 0}, 6, false},
                                         {{60, 0, 0}, 10, false},
                                         {{0, -70, 0}, 10, false},
                                         {{0, 0, -20}, 10, false},
                                         {{0, 0, 2000}, 10, false}}) {
    engine::SpriteRenderer& square = Square(c.at, c.side);
    EXPECT_EQ(Util::IsVisibleFrom(square, camera), c.seen) << c.at.x << " " << c.at.y << " " << c.at.z;
    engine::DestroyImmediate(&square.GetGameObject());
  }
}

TEST_F(SceneUtil, BoundsEncloseTheObjectOrItsRenderersAndPointsPickTheirSides) {
  engine::GameObject& holder = engine::GameObject::Create("Holder");
  holder.GetTransform().SetPosition({5, 0, 0});
  engine::SpriteRenderer& square = Square({0.5f, 0, 0}, 1);
  square.GetTransform().SetParent(holder.GetTransform());
  const engine::Bounds all = Util::GetBounds(holder);
  EXPECT_FLOAT_EQ(all.Min().x, 0);
  EXPECT_FLOAT_EQ(all.Max().x, 5);
  const engine::Bounds own = Util::GetRendererBounds(holder);
  EXPECT_FLOAT_EQ(own.Min().x, 0);
  EXPECT_FLOAT_EQ(own.Max().x, 1);
  EXPECT_EQ(Util::GetRendererBounds(engine::GameObject::Create("Empty")).Size(), engine::Vector3::Zero());

  const engine::Bounds box({0, 0, 0}, {2, 4, 6});
  EXPECT_EQ(Util::GetPointOfBounds(box, 0, 1, 2), engine::Vector3(1, -2, 0));
  const std::vector<engine::Vector3> points = {{2, 0, 0}, {0, 0, 0}, {4, 0, 0}, {100, 100, 100}};
  EXPECT_EQ(Util::AverageNonZero(points), engine::Vector3(3, 0, 0));
  EXPECT_EQ(Util::AverageNonZero(std::vector<engine::Vector3>{{7, 7, 7}}), engine::Vector3::Zero());
  EXPECT_EQ(Util::WithoutY({1, 2, 3}), engine::Vector3(1, 0, 3));
}

TEST_F(SceneUtil, AlphaChangesOnlyAMaterialWithAColourAndSpritesCoverTheirTexture) {
  engine::Material& tinted = engine::Material::Create(engine::Shader::Find(engine::ShaderName::kGray));
  tinted.SetColor(engine::Color(0.25f, 0.5f, 0.75f, 1));
  PluginSceneUtil::SetAlpha(tinted, 0.4f);
  EXPECT_EQ(tinted.GetColor(), engine::Color(0.25f, 0.5f, 0.75f, 0.4f));

  engine::Texture2D& texture = engine::Texture2D::Create(engine::Bitmap(8, 4, engine::Color32(1, 2, 3, 255)));
  const engine::Sprite& sprite = PluginSceneUtil::CreateSprite(texture);
  EXPECT_EQ(sprite.GetRect().width, 8);
  EXPECT_EQ(sprite.GetRect().height, 4);
}

TEST_F(SceneUtil, TextsAreCutByCharactersAndChildrenOfInactiveObjectsStay) {
  EXPECT_EQ(Util::Left("héllo", 2), "hé");
  EXPECT_EQ(Util::Left("héllo", 9), "héllo");
  EXPECT_EQ(Util::Right("héllo", 2), "lo");
  EXPECT_EQ(Util::Right("héllo", 5), "héllo");
  EXPECT_THROW(Util::Left("x", -1), base::ArgumentError);

  engine::GameObject& root = engine::GameObject::Create("Root");
  engine::GameObject::Create("Active", root.GetTransform());
  engine::GameObject& sleeping = engine::GameObject::Create("Sleeping", root.GetTransform());
  engine::GameObject& kept = engine::GameObject::Create("KeptChild", sleeping.GetTransform());
  sleeping.SetActive(false);
  EXPECT_EQ(&Util::DestroyChildren(root.GetTransform()), &root.GetTransform());
  RunFrames(1);
  EXPECT_FALSE(engine::GameObject::Find("Active"));
  EXPECT_TRUE(base::Ref<engine::GameObject>(&sleeping));
  EXPECT_TRUE(base::Ref<engine::GameObject>(&kept));

  root.GetTransform().SetLocalScale({2, 2, 2});
  root.GetTransform().SetLocalPosition({1, 2, 3});
  Util::ResetGameObjectTransform(root);
  EXPECT_EQ(root.GetTransform().LocalScale(), engine::Vector3::One());
  EXPECT_EQ(root.GetTransform().LocalPosition(), engine::Vector3::Zero());
}

}  // namespace
}  // namespace mobile

namespace mobile {
namespace {

TEST_F(SceneUtil, ATweenEndsAtItsTargetCallsBackOnceAndLeavesTheObjectBare) {
  engine::GameObject& mover = engine::GameObject::Create("Mover");
  int calls = 0;
  PluginSceneUtil::TweenPosition(mover, {4, -2, 1}, 0.5f, 21, base::ValuesOnly([&] { ++calls; }));
  RunSeconds(0.7f);
  EXPECT_EQ(calls, 1);
  PluginSceneUtil::TweenScale(mover, {2, 3, 4}, 0.25f, 27, base::ValuesOnly([&] { calls += 10; }));
  RunSeconds(0.4f);
  EXPECT_EQ(calls, 11);
  EXPECT_EQ(mover.GetTransform().Position(), engine::Vector3(4, -2, 1));
  EXPECT_EQ(mover.GetTransform().LocalScale(), engine::Vector3(2, 3, 4));
  EXPECT_FALSE(mover.GetComponent<tween::ValueTweener>());
  EXPECT_TRUE(base::Ref<engine::GameObject>(&mover));
  EXPECT_THROW(PluginSceneUtil::TweenPosition(mover, {}, 1, 99, {}), base::ArgumentError);
}

TEST_F(SceneUtil, TweenedValuesFollowPythonsFormulasOfTheirEases) {
  // Three tweeners start together; the frames' times come from the world's clock.
  constexpr float kStart = 0;
  constexpr float kEnd = 1;
  constexpr float kDuration = 1;
  std::map<int, std::vector<float>> values;
  std::vector<float> times;
  for (const int code : {21, 26, 27}) {
    tween::ValueTweener& tweener = tween::ValueTweener::Create();
    tweener.TweenX(kStart, kEnd, kDuration, static_cast<tween::EaseKind>(code));
    tweener.ValueChanged += base::ValuesOnly([&values, code](float x) { values[code].push_back(x); });
  }
  // The tween takes its first step in the frame after it starts, and a tweener reports where the last step
  // left its object: the value of a frame belongs to the time of two frames before.
  const double begun = engine::Time::Now();
  std::vector<double> clock;
  for (int frame = 0; frame < 50; ++frame) {
    RunFrames(1);
    clock.push_back((engine::Time::Now() - begun) / kDuration);
    times.push_back(frame >= 2 ? static_cast<float>(clock[frame - 2]) : 0.0f);
  }
  ASSERT_EQ(values[21].size(), times.size());
  TempFolder folder;
  base::Json input = base::Json::Object();
  base::Json list = base::Json::Array();
  for (const float t : times) list.Add(base::Json(static_cast<double>(t)));
  input.Set("times", list);
  const auto file = folder.Write("times.json", input.ToString());
  std::string printed;
  ASSERT_EQ(RunPython({std::string(MOBILE_CHECKS) + "/eases.py", file.string(), "0", "1"}, &printed), 0);
  const base::Json python = base::Json::Parse(printed);
  for (const int code : {21, 26, 27}) {
    const base::Json& expected = python.At(std::to_string(code));
    for (size_t i = 0; i < times.size(); ++i)
      EXPECT_NEAR(values[code][i], expected.At(i).AsDouble(), 1e-6) << "code " << code << " at " << times[i];
  }
}

}  // namespace
}  // namespace mobile

namespace mobile {
namespace {

TEST_F(SceneUtil, RollsReachTheirPercentAndTheEditorAndEventSystemAreSeen) {
  int low = 0, middle = 0, high = 0;
  for (int i = 0; i < 2000; ++i) {
    low += PluginUiUtil::RollPercent(0.99f) ? 1 : 0;
    middle += PluginUiUtil::RollPercent(50) ? 1 : 0;
    high += PluginUiUtil::RollPercent(99) ? 1 : 0;
  }
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 2000);
  // 50 of the 99 equally likely numbers are at most 50.
  EXPECT_NEAR(middle, 2000 * 50 / 99, 120);

  EXPECT_FALSE(PluginUiUtil::IsEditor());
  engine::Application::SetEditor(true);
  EXPECT_TRUE(PluginUiUtil::IsEditor());
  engine::Application::SetEditor(false);

  EXPECT_TRUE(PluginUiUtil::IsEventSystemMissing());
  engine::GameObject& events = engine::GameObject::Create("Events");
  events.AddComponent<engine::EventSystem>();
  EXPECT_FALSE(PluginUiUtil::IsEventSystemMissing());
  events.SetActive(false);
  EXPECT_TRUE(PluginUiUtil::IsEventSystemMissing());
}

}  // namespace
}  // namespace mobile
