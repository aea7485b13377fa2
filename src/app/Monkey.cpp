#include "app/Monkey.h"

#include <array>

#include "app/SceneQueries.h"
#include "base/Collections.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Screen.h"

namespace app {

void Monkey::Act(Pointer& pointer) {
  constexpr std::array kKeys{KeyCode::Escape, KeyCode::Escape, KeyCode::Space,
                             KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Q,
                             KeyCode::W,      KeyCode::R,      KeyCode::Mouse1};
  const int percent = random.Next(100);
  if (percent < 62) {
    pointer.Click(LikelyPoint());
  } else if (percent < 78) {
    pointer.Click(AnyPoint());
  } else if (percent < 92) {
    const Vector2 from = random.Next(2) ? LikelyPoint() : AnyPoint();
    pointer.Drag(from, Vector2::Lerp(from, AnyPoint(), 0.4f));
  } else if (percent < 95) {
    pointer.Hold(LikelyPoint(), 1);
  } else if (percent < 99) {
    pointer.Tap(kKeys[random.Next(kKeys.size())]);
  } else {
    pointer.Type("a<\"7 字");
  }
}

// Mostly in a hurry, which is what finds faults; now and then patient, so that it gets somewhere.
int Monkey::Pause() { return random.Next(random.Next(5) == 0 ? 60 : 6); }

Vector2 Monkey::AnyPoint() {
  return {static_cast<float>(random.Next(Screen::Width())),
          static_cast<float>(random.Next(Screen::Height()))};
}

Vector2 Monkey::LikelyPoint() {
  const std::vector<Ref<GameObject>> targets = ClickableObjects();
  return targets.empty() ? AnyPoint() : *ScreenPointOf(*targets[random.Next(Count(targets))]);
}

void Monkey::Look() {
  std::vector<std::string> present = OpenPanels();
  present.push_back("scene " + SceneManager::GetActiveScene().name);
  for (const std::string& name : present) {
    if (!Contains(inSight, name)) ++sightings[name];
  }
  inSight = std::move(present);
}

std::string Monkey::Report() const {
  std::string report;
  for (const auto& [name, count] : sightings) report += fmt::format("{:6} {}\n", count, name);
  return report;
}

}  // namespace app
