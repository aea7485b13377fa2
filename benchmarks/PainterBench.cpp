// What a frame costs the window without a graphics card: the window painter handing its triangles to SDL's
// software renderer, or painting them with our own triangle filler, against a bare loop that hands SDL the
// same triangles; and the triangle filler alone against SDL's software renderer.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Figures.h"
#include "ScriptedScreens.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Capture.h"
#include "engine/render/Picture.h"
#include "engine/render/backend/Rasterizer.h"
#include "engine/render/backend/TextureCache.h"
#include "engine/render/backend/WindowPainter.h"

namespace app {
namespace {

using engine::Picture;

/// SDL's video on its driver that shows nothing, so that its software renderer can paint into windows.
class HiddenVideo {
 public:
  HiddenVideo() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // SDL offers the driver only to those who name it so.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    const bool started = SDL_VideoInit("dummy") == 0;
    SDL_setenv("SDL_VIDEODRIVER", "", 1);
    if (!started) throw std::runtime_error(SDL_GetError());
  }
  HiddenVideo(const HiddenVideo&) = delete;
  HiddenVideo& operator=(const HiddenVideo&) = delete;
  ~HiddenVideo() { SDL_VideoQuit(); }
};

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

Owned<SDL_Window> HiddenWindow(const Picture& picture) {
  Owned<SDL_Window> window(SDL_CreateWindow("bench", 0, 0, picture.width, picture.height, SDL_WINDOW_HIDDEN));
  if (!window) throw std::runtime_error(SDL_GetError());
  return window;
}

SDL_Rect WholePixels(engine::Vector2 corner, engine::Vector2 opposite) {
  const engine::Vector2 min = engine::Vector2::Min(corner, opposite);
  const engine::Vector2 max = engine::Vector2::Max(corner, opposite);
  const int x = engine::RoundToInt(min.x);
  const int y = engine::RoundToInt(min.y);
  return {x, y, engine::RoundToInt(max.x) - x, engine::RoundToInt(max.y) - y};
}

/// A picture as SDL takes it, turned top first, with each of its textures uploaded once: what a frame
/// costs SDL itself.
class BareFrame {
 public:
  BareFrame(SDL_Renderer& renderer, const Picture& picture) : renderer(renderer) {
    engine::Rasterizer pixels;
    std::map<std::tuple<int, float, bool>, SDL_Texture*> uploaded;
    const auto placed = [&](engine::Vector2 point) {
      return engine::Vector2(point.x, static_cast<float>(picture.height) - point.y);
    };
    for (const Picture::Batch& batch : picture.batches) {
      if (batch.texture.IsSet() && !batch.texture) continue;
      Drawn drawn{
          .clip = WholePixels(placed(batch.clip.Min()), placed(batch.clip.Max())),
          .blend = batch.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND};
      if (batch.texture) {
        const engine::TextureVariant variant(batch, 1);
        SDL_Texture*& texture = uploaded[{variant.texture.InstanceId(), variant.scale, variant.grayscale}];
        if (!texture) texture = Upload(pixels.PixelsOf(variant));
        drawn.texture = texture;
      }
      for (const auto& [position, uv, color] : picture.CornersOf(batch)) {
        const engine::Vector2 point = placed(position);
        drawn.vertices.push_back({{point.x, point.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
      }
      batches.push_back(std::move(drawn));
    }
  }

  void Draw() {
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderClear(&renderer);
    for (const Drawn& batch : batches) {
      if (SDL_RectEmpty(&batch.clip)) continue;
      SDL_SetRenderDrawBlendMode(&renderer, batch.blend);
      if (batch.texture) SDL_SetTextureBlendMode(batch.texture, batch.blend);
      SDL_RenderSetClipRect(&renderer, &batch.clip);
      SDL_RenderGeometry(&renderer, batch.texture, batch.vertices.data(),
                         static_cast<int>(batch.vertices.size()), nullptr, 0);
    }
  }

 private:
  struct Drawn {
    SDL_Rect clip;
    SDL_BlendMode blend;
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
  };

  // As the painter does, upside down, so that texture coordinates need no turning.
  SDL_Texture* Upload(const engine::Bitmap& bitmap) {
    Owned<SDL_Texture> texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 bitmap.width, bitmap.height));
    if (!texture) throw std::runtime_error(SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(),
                      bitmap.width * static_cast<int>(sizeof(engine::Color32)));
    return textures.emplace_back(std::move(texture)).get();
  }

  SDL_Renderer& renderer;
  std::vector<Owned<SDL_Texture>> textures;
  std::vector<Drawn> batches;
};

/// Two pieces of work taken in turns, so that a busy machine weighs on both, by the clock given: their median
/// times in microseconds and the median of their ratios.
template <class Ours, class Theirs>
std::vector<double> TimeInTurns(Ours ours, Theirs theirs, double (*clock)()) {
  constexpr int kRounds = 21;
  const bench::Turns turns = bench::TimeInTurns(kRounds, ours, theirs, clock);
  return {turns.ours * 1e6, turns.theirs * 1e6, turns.ratio};
}

constexpr int kHeapBlocks = 32 << 20;

/// SDL's software renderer faults on some large textured triangles that are turned, so what draws with it
/// runs in a child process: a fault loses that measurement only, and says so. Answers the child's figures.
std::optional<std::vector<double>> InChildProcess(const std::string& what,
                                                  const std::function<std::vector<double>()>& measure) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("No pipe for the measuring process");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("No measuring process");
  if (child == 0) {
    close(ends[0]);
    // Near some edges SDL's software renderer reads past the end of a texture's pixels. The player maps large
    // blocks on their own, where such a read faults; taken from the heap, as the allocator would otherwise,
    // the textures let SDL draw.
    mallopt(M_MMAP_THRESHOLD, kHeapBlocks);
    int status = 0;
    try {
      const std::vector<double> figures = measure();
      const auto bytes = static_cast<ssize_t>(figures.size() * sizeof(double));
      if (write(ends[1], figures.data(), figures.size() * sizeof(double)) != bytes) status = 1;
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}: {}\n", what, failure.what());
      status = 1;
    }
    _exit(status);
  }
  close(ends[1]);
  std::vector<double> figures;
  double figure = 0;
  while (read(ends[0], &figure, sizeof figure) == static_cast<ssize_t>(sizeof figure))
    figures.push_back(figure);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return figures;
  if (WIFSIGNALED(status)) fmt::print(stderr, "{}: SDL's software renderer faulted on this picture\n", what);
  return std::nullopt;
}

/// Reports what `TimeInTurns` measured.
void ReportTimes(const std::string& what, const std::optional<std::vector<double>>& times, double limit) {
  if (!times || times->size() < 3) return;
  bench::Report({.name = fmt::format("{} ({:.0f} us against {:.0f})", what, (*times)[0], (*times)[1]),
                 .unit = "x",
                 .value = (*times)[2],
                 .limit = limit});
}

/// A frame of the screen on show, painted whole each time: by the window painter on each of its roads, and
/// by a bare loop of SDL on its software renderer. In wall time, since the filler paints on several threads.
void MeasureWindowFrames(const std::string& screen) {
  const Picture picture = engine::CaptureScreen();
  const engine::Rect area(0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height));
  using Filling = engine::WindowPainter::Filling;
  for (const auto& [filling, road] : {std::pair{Filling::Renderer, "SDL's software renderer"},
                                      std::pair{Filling::Rasterizer, "the triangle filler"}}) {
    const std::string what =
        fmt::format("A {} frame, the window painter on {}, against bare SDL", screen, road);
    ReportTimes(
        what,
        InChildProcess(what,
                       [&] {
                         const HiddenVideo video;
                         const Owned<SDL_Window> bareWindow = HiddenWindow(picture);
                         const Owned<SDL_Renderer> renderer(SDL_CreateRenderer(bareWindow.get(), -1, 0));
                         if (!renderer) throw std::runtime_error(SDL_GetError());
                         BareFrame bare(*renderer, picture);
                         const Owned<SDL_Window> window = HiddenWindow(picture);
                         engine::WindowPainter painter(*window, filling);
                         const auto painted = [&] {
                           painter.Repaint();
                           painter.Present(picture, area);
                         };
                         // Once first, so that the painter's textures are on the card, as the bare
                         // loop's are.
                         painted();
                         return TimeInTurns(
                             painted,
                             [&] {
                               bare.Draw();
                               SDL_RenderPresent(renderer.get());
                             },
                             bench::WallSeconds);
                       }),
        1.5);
  }
}

/// The whole battle picture, filled by our rasterizer into a kept bitmap, against SDL's software renderer
/// drawing the same triangles into a surface: in wall time, and in processor time, which counts the
/// filler's threads together.
void MeasureFillerAlone() {
  const Picture picture = engine::CaptureScreen();
  const std::string what = "A battle frame, the triangle filler alone, against SDL's software renderer";
  const std::optional<std::vector<double>> times = InChildProcess(what, [&] {
    const Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(SDL_GetError());
    const Owned<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) throw std::runtime_error(SDL_GetError());
    BareFrame bare(*renderer, picture);
    engine::Rasterizer rasterizer;
    engine::Bitmap target(picture.width, picture.height, engine::Color::Black());
    const auto filled = [&] { rasterizer.Repaint(target, picture, engine::Color::Black(), picture.Area()); };
    filled();
    const auto sdl = [&] { bare.Draw(); };
    std::vector<double> figures = TimeInTurns(filled, sdl, bench::WallSeconds);
    for (const double figure : TimeInTurns(filled, sdl, ProcessorSeconds)) figures.push_back(figure);
    return figures;
  });
  if (!times || times->size() < 6) return;
  ReportTimes(what, std::vector(times->begin(), times->begin() + 3), 1);
  ReportTimes("The same, in processor time", std::vector(times->begin() + 3, times->end()), 1);
}

std::vector<std::string> ToTheFourScreens() {
  return {"wait panel TitlePanel",
          "frames 60",
          std::string(kSetUp) + "title",
          "send MarkSeen 56000001",
          "click TitlePanel/StartButton",
          "wait panel HubPanel",
          "wait shown HubPanel/Menu",
          "frames 120",
          std::string(kSetUp) + "hub",
          "send DevCommand 0 0 13",
          "send DevCommand 0 0 14",
          "send MarkSeen 98001000",
          "send DevCommand 43000003 5000 100",
          "click HubPanel/RosterButton",
          "click CollectionListPanel/20001000",
          "wait panel CollectionGroupPanel",
          "frames 60",
          std::string(kSetUp) + "road",
          "click CollectionGroupPanel/21001001",
          "click StagePreparationPanel/StartButton",
          "wait shown HudEndTurnButton",
          "frames 60",
          std::string(kSetUp) + "battle"};
}

void WindowFrameAgainstBareSdl(benchmark::State& state) {
  for (auto _ : state) {
    std::map<std::string, std::function<void()>> steps;
    std::string failure;
    // A failed step ends the script quietly, so it is told here.
    const auto noting = [&](std::function<void()> step) {
      return [&failure, step] {
        try {
          step();
        } catch (const std::exception& error) {
          failure = error.what();
          throw;
        }
      };
    };
    for (const char* screen : {"title", "hub", "road"}) {
      steps[screen] = noting([name = std::string(screen)] { MeasureWindowFrames(name); });
    }
    steps["battle"] = noting([] {
      MeasureWindowFrames("battle");
      MeasureFillerAlone();
    });
    Play(state, ToTheFourScreens(), steps);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
  }
}
BENCHMARK(WindowFrameAgainstBareSdl)->Iterations(1);

}  // namespace
}  // namespace app
