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

}  // namespace
}  // namespace engine
