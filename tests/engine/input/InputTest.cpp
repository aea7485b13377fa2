/*
 * Checks how queued events reach those who read the input. Moves, presses, wheel turns and typed
 * text go into InputQueue; a frame takes events from it, and Input then answers for that frame.
 * Events that would hide one another are spread over several frames, so the number of frames run
 * between checks matters.
 */
#include "engine/input/Input.h"

#include "support/WorldTest.h"

namespace engine {
namespace {

using InputTest = WorldTest;

TEST_F(InputTest, AClickQuickerThanAFrameIsSeenWhereItHappened) {
  InputQueue::MoveMouse({10, 20});
  InputQueue::Press(KeyCode::Mouse1);
  InputQueue::Release(KeyCode::Mouse1);
  InputQueue::MoveMouse({500, 500});
  EXPECT_FALSE(Input::GetMouseButton(1));

  RunFrames();
  // The first frame takes the press; the release waits for the second, and the last move waits
  // behind it, so the release is still read at (10, 20). 324 is the code of Mouse1.
  EXPECT_TRUE(Input::GetMouseButtonDown(1) && Input::GetKeyDown(KeyCode(324)) && Input::AnyKeyDown());
  EXPECT_FALSE(Input::GetMouseButtonUp(1));
  RunFrames();
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1) || Input::AnyKeyDown());
  EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
  RunFrames();
  EXPECT_FALSE(Input::GetMouseButtonUp(1));
  EXPECT_EQ(Input::MousePosition(), Vector2(500, 500));
  EXPECT_TRUE(InputQueue::IsEmpty());
}

TEST_F(InputTest, AHeldKeyRepeatsOnlyForTyping) {
  InputQueue::Press(KeyCode::Backspace);
  InputQueue::TypeText("勇");
  InputQueue::TypeText("a");
  // A press with no release before it is a repeat: it waits for the next frame, where GetKeyTyped
  // reports it and GetKeyDown does not.
  InputQueue::Press(KeyCode::Backspace);
  RunFrames();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
  EXPECT_EQ(Input::InputString(), "勇a");
  RunFrames();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
  EXPECT_TRUE(Input::GetKeyTyped(KeyCode::Backspace) && Input::GetKey(KeyCode::Backspace));
  EXPECT_EQ(Input::InputString(), "");
}

TEST(KeyCodes, HaveNames) {
  const std::pair<const char*, int> cases[] = {
      {"Escape", 27}, {"Alpha4", 52}, {"Q", 113}, {"F12", 293}, {"Mouse1", 324}};
  for (const auto& [name, code] : cases) EXPECT_EQ(ParseKeyCode(name), KeyCode(code)) << name;
  EXPECT_FALSE(ParseKeyCode("Any"));
}

TEST_F(InputTest, KeyAxesEaseTowardsTheirKeysAndSnapBackWhenReversed) {
  // 60 frames a second at 3 units a second: 0.05 a frame.
  InputQueue::Press(KeyCode::D);
  RunFrames();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.05f, 1e-4f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  EXPECT_TRUE(Input::GetButtonDown("Horizontal") && Input::GetButton("Horizontal"));
  RunFrames(29);
  // Thirty frames at 0.05 would make 1.5, but the axis stops at 1.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 1, 1e-4f);

  InputQueue::Release(KeyCode::D);
  InputQueue::Press(KeyCode::LeftArrow);
  RunFrames();
  // Easing back from 1 would give 0.95; on a reversal the axis starts again from 0.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4f);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(InputTest, PointerAxesAreThisFramesMoveAndButtonsGoByTheirKeys) {
  InputQueue::MoveMouse({100, 100});
  RunFrames();
  // Measured from the place set a frame earlier: 30 right and 10 down at a tenth each give 3 and
  // -1, and a wheel turn of 2 gives 0.2.
  InputQueue::MoveMouse({130, 90});
  InputQueue::Scroll({0, 2});
  InputQueue::Press(KeyCode::Space);
  RunFrames();
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 3, 1e-4f);
  EXPECT_NEAR(Input::GetAxis("Mouse Y"), -1, 1e-4f);
  EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.2f, 1e-4f);
  EXPECT_TRUE(Input::GetButtonDown("Jump") && !Input::GetButtonUp("Jump"));
  RunFrames();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
  EXPECT_TRUE(Input::GetButton("Jump") && !Input::GetButtonDown("Jump"));
  // An unknown name throws instead of reading as an axis at rest.
  EXPECT_THROW(Input::GetAxis("Sideways"), ArgumentError);
  EXPECT_THROW(Input::GetButtonDown("fire1"), ArgumentError);
}

}  // namespace
}  // namespace engine
