// What the social facade adds to a profile list's exchange on 127.0.0.1, and what world-space texts cost to
// draw beside the canvas's own.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "Figures.h"
#include "LoopbackSockets.h"
#include "engine/EngineTypes.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "mobile/MobileTypes.h"
#include "mobile/facade/SdkFacade.h"
#include "support/LoopbackSdkPlatform.h"

namespace mobile {
namespace {

constexpr int kRoundTrips = 50;
constexpr int kLabels = 1000;
// With 40 columns the 1,000 labels make 25 rows.
constexpr int kColumns = 40;

// Only the first item goes without a leading comma, so a count of 2 gives
// {"players":{"data":[{"id":"p0","name":"Friend 0"},{"id":"p1","name":"Friend 1"}]}}. A count of 0
// gives an empty array.
std::string ProfileList(int count) {
  std::string items;
  for (int i = 0; i < count; ++i)
    items += fmt::format(R"({}{{"id":"p{}","name":"Friend {}"}})", i ? "," : "", i, i);
  return fmt::format(R"({{"players":{{"data":[{}]}}}})", items);
}

// Notes that a reply came and whether it succeeded. Each reply overwrites the one before, so after
// many requests it tells only of the last.
struct Heard : base::SharedObject {
  void Hear(const SdkReply& reply) {
    ok = reply.Succeeded;
    finished = true;
  }
  bool ok = false;
  bool finished = false;
};

void FacadeProfileListAgainstABareSocket(benchmark::State& state) {
  engine::RegisterEngineTypes();
  RegisterMobileTypes();
  engine::World world;
  const bench::FixedReplyServer server(ProfileList(20));
  SdkFacade& facade = *SdkFacade::Instance();
  // The port is known as soon as the server is constructed, so the platform can be pointed at it
  // straight away.
  facade.UsePlatform(
      std::make_unique<LoopbackSdkPlatform>(fmt::format("http://127.0.0.1:{}", server.Port())));
  const auto heard = base::MakeShared<Heard>();
  SdkFacade::ProfilesBReceived() += {heard.Get(), &Heard::Hear};
  const auto requestAndStore = [&] {
    for (int i = 0; i < kRoundTrips; ++i) {
      // The flag must be lowered before the request; left over from the previous reply, it would
      // end the wait at once. Frames are then run until the reply is heard, so the requests go out
      // one after another.
      heard->finished = false;
      facade.RequestProfilesB(20);
      while (!heard->finished) world.RunFrame(0);
    }
  };
  // An untimed run comes first, because it produces the request that the bare side repeats. The
  // server stores those bytes before it sends its reply, so they are there once the first reply
  // has been heard.
  requestAndStore();
  const std::string bytes = server.FirstRequest();
  for (auto _ : state) {
    bench::ReportRatio(
        "50 facade profile-list requests on 127.0.0.1, parsed and stored, against a bare socket exchange of "
        "the same GET",
        3, requestAndStore,
        [&] {
          // Sends the facade's own recorded request to the same server, so both sides exchange the
          // same bytes and the difference is the facade's work.
          for (int i = 0; i < kRoundTrips; ++i) bench::BareExchange(server.Port(), bytes);
        },
        10);
  }
  // Checks the state after the last request: it succeeded and exactly 20 profiles are stored. A
  // list that grew with every reply would fail as well.
  if (!heard->ok || facade.GetProfilesB().size() != 20)
    state.SkipWithError("the profile list did not arrive");
}
BENCHMARK(FacadeProfileListAgainstABareSocket)->Iterations(1)->UseRealTime();

void WorldTextsAgainstCanvasTexts(benchmark::State& state) {
  engine::RegisterEngineTypes();
  engine::World world;
  engine::Screen::SetResolution(1280, 720);
  engine::Camera& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
  camera.SetOrthographic(true);
  // Taken as half the height of the view, 360 gives 720 units over 720 pixels, so one world unit
  // matches one canvas pixel and both sets of labels can use the same coordinates.
  camera.SetOrthographicSize(360);
  camera.GetTransform().SetPosition({0, 0, -10});

  // The same thousand labels, in the same places, once in the world and once on a canvas.
  engine::GameObject& worldTexts = engine::GameObject::Create("WorldTexts");
  engine::GameObject& screen = engine::GameObject::Create("Screen");
  engine::Canvas& canvas = screen.AddComponent<engine::Canvas>();
  for (int i = 0; i < kLabels; ++i) {
    // Lays the labels out from the top left, row by row. Label 0 is at (-620, 340) and label 999,
    // in column 39 of row 24, at (589, -332), so every position lies within the 1280 by 720 view.
    const float x = -620.0f + static_cast<float>(i % kColumns) * 31;
    const float y = 340.0f - static_cast<float>(i / kColumns) * 28;
    engine::GameObject& label = engine::GameObject::Create("Label", worldTexts.GetTransform());
    label.GetTransform().SetPosition({x, y, 0});
    engine::TextMesh& mesh = label.AddComponent<engine::TextMesh>();
    mesh.SetText("Ford");
    mesh.SetFontSize(14);
    mesh.SetCharacterSize(engine::TextMesh::kFontSizePerUnit);

    engine::GameObject& uiLabel = engine::GameObject::Create("Label", screen.GetTransform());
    engine::Text& text = uiLabel.AddComponent<engine::Text>();
    text.SetText("Ford");
    text.SetFontSize(14);
    engine::RectTransform& rect = uiLabel.GetRectTransform();
    rect.SetAnchoredPosition({x, y});
    // A little smaller than the grid's steps of 31 and 28, so neighbouring rectangles do not
    // overlap.
    rect.SetSizeDelta({30, 20});
  }
  // A few frames let the new objects start before anything is drawn or counted.
  for (int i = 0; i < 3; ++i) world.RunFrame();
  // Switches one set on and the other off, so a screenshot draws only the side being timed. The
  // switch is part of the timed work on both sides.
  const auto show = [&](bool inWorld) {
    worldTexts.SetActive(inWorld);
    canvas.SetEnabled(!inWorld);
    benchmark::DoNotOptimize(engine::TakeScreenshot());
  };
  // Both sides must draw their labels, or the comparison says nothing.
  const auto lit = [&](bool inWorld) {
    worldTexts.SetActive(inWorld);
    canvas.SetEnabled(!inWorld);
    const engine::Bitmap shot = engine::TakeScreenshot();
    // Counts the pixels whose red is above the middle of its range, which serves as a measure of
    // how much text was drawn.
    return std::ranges::count_if(shot.pixels, [](engine::Color32 pixel) { return pixel.r > 128; });
  };
  const auto worldInk = lit(true);
  const auto canvasInk = lit(false);
  // Asks for at least 10 lit pixels a label on average, 10,000 in all. After SkipWithError the
  // timed loop below is not entered.
  if (worldInk < kLabels * 10 || canvasInk < kLabels * 10) state.SkipWithError("a side drew no labels");
  // Here a larger value is better, hence the lower bound: the world texts must light at least half
  // as many pixels as the canvas texts, or they would win by drawing less.
  bench::Report({.name = fmt::format("Lit pixels of the world texts against the canvas texts ({} against {})",
                                     worldInk, canvasInk),
                 .unit = "x",
                 .value = static_cast<double>(worldInk) / static_cast<double>(canvasInk),
                 .bound = bench::Bound::AtLeast,
                 .limit = 0.5});
  for (auto _ : state) {
    bench::ReportRatio(
        "Draw 1,000 world-space texts at 1280x720, against 1,000 canvas texts", 2, [&] { show(true); },
        [&] { show(false); }, 10);
  }
}
BENCHMARK(WorldTextsAgainstCanvasTexts)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace mobile
