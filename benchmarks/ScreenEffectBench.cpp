/*
 * Times a frame with the screen shader effect switched on against the same frame with it off, and
 * reports the ratio against a limit of 1.2. Both sides share one world, one scene and one effect
 * component, so the effect's enabled state is the setting that differs between them. The scene is
 * built and warmed up before the first round, and each timed span covers running the frame and
 * capturing the screen.
 */
#include <benchmark/benchmark.h>

#include "Figures.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "ui/widgets/ScreenShaderEffect.h"

namespace game {
namespace {

/// A main camera over a field of sprites, so that a frame has a picture worth copying.
void BuildScene(World& world) {
  GameObject& eye = GameObject::Create("Eye");
  eye.SetTag(std::string(Camera::kMainTag));
  eye.GetTransform().SetLocalPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  camera.SetOrthographic(true);
  Texture2D& texture = Texture2D::Create(Bitmap(64, 64, Color32{200, 120, 40, 255}));
  Sprite& sprite = Sprite::Create(texture, {0, 0, 64, 64});
  for (int i = 0; i < 200; ++i) {
    GameObject& object = GameObject::Create("Tile");
    // Integer division lays the 200 tiles out as 20 columns and 10 rows: tile 45 is in column 5 of
    // row 2, at (-5, -3).
    object.GetTransform().SetLocalPosition(
        {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 5, 0});
    object.AddComponent<SpriteRenderer>().SetSprite(&sprite);
  }
  for (int i = 0; i < 3; ++i) world.RunFrame();
}

double SecondsOfFrame(World& world) {
  return bench::SecondsOf([&] {
    world.RunFrame();
    benchmark::DoNotOptimize(CaptureScreen());
  });
}

// Frames with and without the effect run in turns, so that a busy machine slows both alike.
void FrameWithScreenShader(benchmark::State& state) {
  constexpr int kRounds = 201;
  World world;
  BuildScene(world);
  Shader::Create(ScreenShaderEffect::kShaderName);
  ScreenShaderEffect& effect = Camera::Main()->GetGameObject().AddComponent<ScreenShaderEffect>();
  // One frame with the effect attached runs untimed, so that its first-frame work stays out of the
  // rounds.
  world.RunFrame();
  for (auto _ : state) {
    const bench::Turns turns = bench::InTurns(
        kRounds,
        [&] {
          // Each side sets the state itself, because the other side has just left it the other
          // way. The switch happens before the clock starts.
          effect.SetEnabled(true);
          return SecondsOfFrame(world);
        },
        [&] {
          effect.SetEnabled(false);
          return SecondsOfFrame(world);
        });
    bench::Report({.name = "a frame with the screen shader",
                   .unit = "x without it",
                   .value = turns.ratio,
                   .limit = 1.2});
  }
}
BENCHMARK(FrameWithScreenShader)->Iterations(1);

}  // namespace
}  // namespace game
