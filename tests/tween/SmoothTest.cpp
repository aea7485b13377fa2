/*
 * Checks the smoothing calls, which take one spring step per call and start no lasting tween, and
 * a move that turns its object while it travels. The expected spring values come from a Python
 * script run as a child process, so the engine's arithmetic is not compared with itself. The
 * remaining tests cover a missing alpha argument and a look target given alongside a position.
 */
#include <cstdio>
#include <sstream>

#include "engine/render/Light.h"
#include "engine/scene/Transform.h"
#include "tween/TweenTest.h"

namespace tween {
namespace {

using namespace TweenTexts;
using engine::Vector3;

class SmoothTest : public TweenTest {
 protected:
  // One spring step from rest, worked by an independent single-precision evaluation.
  static std::vector<float> PythonSteps(const std::string& arguments) {
    // Each printed line becomes one step. If the process cannot be started the list stays empty,
    // and the caller's size check then stops the test before it indexes the list.
    std::vector<float> steps;
    FILE* pipe = popen((std::string("python3 ") + SMOOTH_STEPS_SCRIPT + " " + arguments).c_str(), "r");
    if (!pipe) return steps;
    char line[128];
    while (fgets(line, sizeof line, pipe)) steps.push_back(std::stof(line));
    pclose(pipe);
    return steps;
  }
};

TEST_F(SmoothTest, PositionAndScaleStepsMatchTheSpringWorkedApart) {
  // Durations of 1 and 10 s smooth over 0.05 and 0.5 s; the frames are a quarter of a second.
  const auto expected = PythonSteps("0 10 0.05 0.25 0 10 0.5 0.25 1 3 0.5 0.25");
  ASSERT_EQ(expected.size(), 3u);
  // One quarter-second frame passes before the steps, matching the 0.25 in each group of script
  // arguments. No frame runs between a call and its check, so each value is the result of a single
  // step.
  Frames(1);
  TweenEngine::SmoothPosition(object, Vector3(10, 0, 0), 1);
  EXPECT_NEAR(object.GetTransform().Position().x, expected[0], 1e-5);
  // The second step has to begin at 0 again, as its script arguments say.
  object.GetTransform().SetPosition({0, 0, 0});
  TweenEngine::SmoothPosition(object, Vector3(10, 0, 0), 10);
  EXPECT_NEAR(object.GetTransform().Position().x, expected[1], 1e-5);
  TweenEngine::SmoothScale(object, Vector3(3, 1, 1), 10);
  EXPECT_NEAR(object.GetTransform().LocalScale().x, expected[2], 1e-5);
  EXPECT_EQ(object.GetTransform().LocalScale().y, 1);
}

TEST_F(SmoothTest, AnAlphaStepWithoutAnAlphaLogsAndLeavesTheTableAlone) {
  auto& light = object.AddComponent<engine::Light>();
  ExpectedError error("needs an alpha");
  ArgumentTable table;
  table.Set(TextDuration, 1.0f);
  TweenEngine::SmoothAlpha(object, table);
  EXPECT_EQ(error.Count(), 1);
  // A refused call must not leave an alpha entry behind in the caller's table, since the same
  // table is used again below.
  EXPECT_FALSE(table.Contains(TextAlphaChannel));
  Frames(1);
  table.Set(TextColor, engine::Color(0, 0, 0, 0));
  TweenEngine::SmoothColor(object, table);
  EXPECT_LT(light.color.r, 1);
}

TEST_F(SmoothTest, AMoveWithALookTargetKeepsTurningTowardIt) {
  ArgumentTable table;
  table.Set(TextPosition, Vector3(0, 0, 5));
  table.Set(TextLookTarget, Vector3(10, 0, 0));
  table.Set(TextDuration, 2.0f);
  TweenEngine::TweenPositionTo(object, table);
  // Eight frames are 1.75 of the 2 seconds, so the move is still running. From z = 5 the target
  // lies at a yaw of about 117 degrees and from z = 0 at 90, both inside the checked range.
  Frames(8);
  // Facing +x from the z axis is a turn of about 90 degrees about y.
  EXPECT_GT(object.GetTransform().EulerAngles().y, 45);
  EXPECT_LT(object.GetTransform().EulerAngles().y, 135);
}

}  // namespace
}  // namespace tween
