// The screen fader, and the actions that fade the screen.

#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/ScreenFader.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

// Darkens or clears the screen with a black overlay drawn by one fader shared across the world.
// The routines move alpha frame by frame, and DrawOverlay paints with whatever alpha holds at that
// moment. The two actions reach the fader through Instance and then count their own time.
constexpr std::string_view kFaderName = "Screen Fader";

struct FaderState {
  Ref<ScreenFader> current;
};

}  // namespace

void ScreenFader::Describe(TypeBuilder<ScreenFader>& type) {
  type.Base<Behaviour>()
      .Field("alpha", &ScreenFader::alpha)
      .Method("FadeIn", &ScreenFader::FadeIn)
      .Method("FadeOut", &ScreenFader::FadeOut);
}

ScreenFader& ScreenFader::Instance() {
  Ref<ScreenFader>& current = WorldState<FaderState>().current;
  // A fader already present in the world is preferred, and a new one is created just when none is
  // found. Since current is a reference into the world's state, either one is remembered for the
  // next call.
  if (!current) current = FindObjectOfType<ScreenFader>();
  if (!current) current = GameObject::Create(std::string(kFaderName)).AddComponent<ScreenFader>();
  return *current;
}

Routine ScreenFader::FadeInRoutine(float seconds) {
  alpha = 1;
  // Zero or negative time jumps straight to the end, which skips the loop and its division by
  // seconds.
  if (seconds <= 0) alpha = 0;
  while (alpha > 0) {
    co_await NextFrame();
    // With 2 seconds and frames of 0.5, alpha falls by 0.25 a frame and reaches 0 after four. The
    // last step may go below 0, which DrawOverlay treats as nothing to draw.
    alpha -= Time::DeltaTime() / seconds;
  }
}

Routine ScreenFader::FadeOutRoutine(float seconds) {
  alpha = 0;
  // The mirror of FadeInRoutine: without time to spend, the screen is fully covered at once.
  if (seconds <= 0) alpha = 1;
  while (alpha < 1) {
    co_await NextFrame();
    alpha += Time::DeltaTime() / seconds;
  }
}

Texture2D& ScreenFader::OverlayTexture() {
  // One opaque black pixel is enough, as it is stretched over the screen. It is created at the
  // first draw and then reused.
  if (!overlay) overlay = Texture2D::Create(Bitmap(1, 1, Color32{0, 0, 0, 255}));
  return *overlay;
}

void ScreenFader::DrawOverlay() {
  if (alpha <= 0) return;
  // The colour tints what is drawn next, so white keeps the pixel black and alpha sets how much it
  // covers.
  GUI::SetColor({1, 1, 1, alpha});
  GUI::DrawTexture({0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
                   OverlayTexture());
  // The GUI colour is shared state; without this reset, later drawing would be faded too.
  GUI::SetColor(Color::White());
}

namespace {

/// Both fades wait for their time, whatever the fader does meanwhile.
class FadeTask : public ActionTask {
 public:
  static void Describe(TypeBuilder<FadeTask>& type) {
    type.Base<ActionTask>().Field("time", &FadeTask::time);
  }

 protected:
  float time = 1;

 private:
  void UpdateHook() override {
    // A time of 0 or less ends the action at its first update.
    if (ElapsedTime() >= time) EndActionSuccess();
  }
};

class FadeScreenIn final : public FadeTask {
 public:
  static void Describe(TypeBuilder<FadeScreenIn>& type) { type.Base<FadeTask>(); }

 private:
  void ExecuteHook() override { ScreenFader::Instance().FadeIn(time); }
};

class FadeScreenOut final : public FadeTask {
 public:
  static void Describe(TypeBuilder<FadeScreenOut>& type) { type.Base<FadeTask>(); }

 private:
  void ExecuteHook() override { ScreenFader::Instance().FadeOut(time); }
};

}  // namespace

void detail::RegisterFadeTasks() { RegisterTypes<ScreenFader, FadeTask, FadeScreenIn, FadeScreenOut>(); }

}  // namespace graph
