/*
 * Checks how a picture is fitted into a window of another shape, first as plain arithmetic and
 * then through a real SDL window. The window test queues SDL events, pumps them and runs frames,
 * then reads the outcome from the global Screen and Input.
 */
#include "engine/render/backend/Window.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

TEST(Letterbox, CentresTheLargestPictureOfTheSameShape) {
  EXPECT_EQ(Letterbox({1600, 900}, {1280, 720}), Rect(0, 0, 1600, 900));
  // The full width gives 800 x 720 / 1280 = 450 rows, and the 350 left over split into bars of
  // 175.
  EXPECT_EQ(Letterbox({800, 800}, {1280, 720}), Rect(0, 175, 800, 450));
  EXPECT_EQ(Letterbox({1000, 360}, {1280, 720}), Rect(180, 0, 640, 360));
}

TEST(FitWithin, ShrinksToTheRoomKeepingTheShapeAndNeverGrows) {
  EXPECT_EQ(FitWithin({1334, 750}, {1920, 1080}), Resolution(1334, 750));
  EXPECT_EQ(FitWithin({1334, 750}, {1024, 768}), Resolution(1024, 576));
  EXPECT_EQ(FitWithin({1334, 750}, {800, 1000}), Resolution(800, 450));
  EXPECT_EQ(FitWithin({1334, 750}, {1334, 700}), Resolution(1245, 700));
}

/// A real window, on the video driver that needs no display.
class WindowTest : public WorldTest {
 protected:
  WindowTest() {
    // SDL reads this when its video starts, so it is set before the optional is filled.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    window.emplace("Test");
  }

  void Send(SDL_Event event) { SDL_PushEvent(&event); }

  std::optional<Window> window;
};

TEST_F(WindowTest, FollowsResizingAndAimsClicksInsideTheBars) {
  Screen::SetResolution(640, 360);
  window->PumpEvents();
  SDL_Window* handle = nullptr;
  for (Uint32 id = 1; !handle; ++id) handle = SDL_GetWindowFromID(id);
  SDL_SetWindowSize(handle, 800, 800);
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 175}});
  EXPECT_TRUE(window->PumpEvents());
  RunFrames();
  window->Present();

  EXPECT_EQ(Screen::Size(), Vector2(800, 450));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The click hits the picture's top row. A pixel's centre is half a pixel in and y counts
  // upwards: 450 - 0.5 = 449.5.
  EXPECT_NEAR(Input::MousePosition().x, 100.5f, 0.01f);
  EXPECT_NEAR(Input::MousePosition().y, 449.5f, 0.01f);

  Send({.type = SDL_QUIT});
  EXPECT_FALSE(window->PumpEvents());
}

}  // namespace
}  // namespace engine
