// What the immediate-mode test panels cost: a frame of the busiest one against a retained canvas of as many
// buttons and labels, and the menu's switch to a panel's scene against loading the game's Secondary scene.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Figures.h"
#include "core/GameTypes.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/ShippedFiles.h"
#include "engine/gui/GuiPass.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycasters.h"
#include "engine/ui/Text.h"
#include "mobile/MobileTypes.h"
#include "mobile/demo/panels/MiscServicesTestPanel.h"
#include "mobile/demo/panels/SceneMenu.h"

namespace mobile {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 31;
constexpr int kFramesARound = 2000;
constexpr std::string_view kMenuScene = "MobileDemoMenu";
constexpr std::string_view kPanelScene = "MobileMiscellaneousPanel";

/// Two pieces of work taken in turns; each round first runs its set-up, which is not timed.
bench::Turns InTurns(const std::function<void()>& setUpOurs, const std::function<void()>& ours,
                     const std::function<void()>& setUpTheirs, const std::function<void()>& theirs) {
  return bench::InTurns(
      kRounds,
      [&] {
        setUpOurs();
        return bench::SecondsOf(ours);
      },
      [&] {
        setUpTheirs();
        return bench::SecondsOf(theirs);
      });
}

void RunFrames(engine::World& world, int count) {
  for (int frame = 0; frame < count; ++frame) world.RunFrame();
}

/// The panel's controls, each at its rectangle, as buttons and labels of a canvas that stays as it is.
engine::GameObject& BuildCanvasLike(const std::vector<engine::GuiControl>& controls) {
  engine::GameObject& screen = engine::GameObject::Create("Canvas");
  screen.AddComponent<engine::Canvas>();
  screen.AddComponent<engine::GraphicRaycaster>();
  screen.AddComponent<engine::EventSystem>();
  screen.AddComponent<engine::StandaloneInputModule>();
  for (const engine::GuiControl& control : controls) {
    engine::GameObject& object = engine::GameObject::Create(control.text, screen.GetTransform());
    engine::RectTransform& place = object.GetRectTransform();
    place.SetAnchorMin({0, 1});
    place.SetAnchorMax({0, 1});
    place.SetPivot({0, 1});
    place.SetAnchoredPosition({control.rect.x, -control.rect.y});
    place.SetSizeDelta({control.rect.width, control.rect.height});
    if (control.kind == engine::GuiControl::Kind::Button) {
      object.AddComponent<engine::Image>();
      object.AddComponent<engine::Button>();
      engine::GameObject& label = engine::GameObject::Create("Label", object.GetTransform());
      label.AddComponent<engine::TextLabel>().SetText(control.text);
    } else {
      object.AddComponent<engine::TextLabel>().SetText(control.text);
    }
  }
  return screen;
}

void BusiestPanelFrame(benchmark::State& state) {
  RegisterMobileTypes();
  for (auto _ : state) {
    bench::Turns turns;
    size_t count = 0;
    {
      engine::World world;
      engine::Screen::SetResolution(1280, 1500);
      engine::GameObject& panel = engine::GameObject::Create("Panel");
      panel.AddComponent<MiscServicesTestPanel>();
      RunFrames(world, 3);
      const std::span<const engine::GuiControl> shown = engine::GuiPass::Current().Controls();
      const std::vector<engine::GuiControl> controls(shown.begin(), shown.end());
      count = controls.size();
      engine::GameObject& canvas = BuildCanvasLike(controls);
      // Only one of the two is active at a time; a few frames settle it before the timed ones.
      const auto show = [&](bool panelShown) {
        panel.SetActive(panelShown);
        canvas.SetActive(!panelShown);
        RunFrames(world, 3);
      };
      turns = InTurns([&] { show(true); }, [&] { RunFrames(world, kFramesARound); }, [&] { show(false); },
                      [&] { RunFrames(world, kFramesARound); });
    }
    bench::Report(
        {.name = fmt::format("A frame of the miscellaneous services panel's {} controls, against as many "
                             "on a canvas ({:.2f} us against {:.2f})",
                             count, turns.ours * 1e6 / kFramesARound, turns.theirs * 1e6 / kFramesARound),
         .unit = "x",
         .value = turns.ratio,
         .limit = 2});
  }
}
BENCHMARK(BusiestPanelFrame)->Iterations(1)->UseRealTime();

void MenuSwitchToAPanel(benchmark::State& state) {
  game::RegisterGameTypes();
  const engine::WorldSettings settings{
      .dataFolder = fs::temp_directory_path() / fmt::format("tactics-panel-switch-{}", getpid()),
      .contentFolder = fs::read_symlink("/proc/self/exe").parent_path() / "content"};
  for (auto _ : state) {
    fs::remove_all(settings.dataFolder);
    engine::UpdateShippedFiles(settings.contentFolder, settings.dataFolder);
    bench::Turns turns;
    {
      engine::World world(settings);
      const auto toMenu = [&] {
        engine::SceneManager::LoadScene(std::string(kMenuScene));
        RunFrames(world, 2);
      };
      // Frames until the scene that was asked for is the active one, its objects started.
      const auto finish = [&](std::string_view scene) {
        for (int frame = 0; engine::SceneManager::GetActiveScene().name != scene; ++frame) {
          if (frame == 100) throw base::StateError(fmt::format("{} does not load", scene));
          world.RunFrame();
        }
      };
      // The menu's panel is found before the clock starts: a click on its button calls it directly.
      base::Ref<SceneMenuPanel> menu;
      const auto toMenuPanel = [&] {
        toMenu();
        menu = engine::FindObjectOfType<SceneMenuPanel>();
      };
      toMenu();
      turns = InTurns(
          toMenuPanel,
          [&] {
            menu->LoadScene(kPanelScene);
            finish(kPanelScene);
          },
          toMenu,
          [&] {
            engine::SceneManager::LoadScene("Secondary");
            finish("Secondary");
          });
    }
    bench::Report(
        {.name = fmt::format("The menu's switch to the miscellaneous services panel, against loading the "
                             "Secondary scene ({:.1f} us against {:.1f})",
                             turns.ours * 1e6, turns.theirs * 1e6),
         .unit = "x",
         .value = turns.ratio,
         .limit = 1.5});
  }
  fs::remove_all(settings.dataFolder);
}
BENCHMARK(MenuSwitchToAPanel)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace mobile
