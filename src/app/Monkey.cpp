#include "app/Monkey.h"

#include <array>

#include "app/SceneQueries.h"
#include "base/Collections.h"
#include "base/Text.h"
#include "core/SceneName.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Screen.h"

namespace app {
namespace {

// A battle keeps its screen for minutes, and when it plays itself it can take all input for half a minute, so
// only a long stretch is worth a search for a way out.
constexpr int kLongStretch = 150;
constexpr double kLongStretchSeconds = 120;
// A gesture leads away when what it opens is shown after the first wait, and still there after the second:
// a toast comes and goes.
constexpr int kOpeningFrames = 120;
constexpr int kStayingFrames = 300;
constexpr int kFramesBetweenLooks = 10;
// So that a screen that makes new objects for every click ends its search.
constexpr int kMostTries = 400;

std::string Describe(const std::vector<std::string>& sight) {
  const std::span panels(sight.begin(), sight.end() - 1);
  return fmt::format("{}, with {} open", sight.back(), panels.empty() ? "no panel" : Join(", ", panels));
}

std::string Listing(const std::vector<std::string>& names) {
  constexpr int kMostNamed = 12;
  if (Count(names) <= kMostNamed) return Join(", ", names);
  return fmt::format("{} and {} more", Join(", ", std::span(names).first(kMostNamed)),
                     Count(names) - kMostNamed);
}

std::vector<std::string> SightNow() {
  std::vector<std::string> sight = OpenPanels();
  sight.push_back(fmt::format("scene \"{}\"", SceneManager::GetActiveScene().name));
  return sight;
}

}  // namespace

void Monkey::Step() {
  if (gestures == 0) home = SightNow();
  Act();
  pointer.Wait(Pause());
  Look();
  const bool atHome = staysHome && inSight == home;
  if (sameFor >= kLongStretch && Time::UnscaledTime() - sameSince >= kLongStretchSeconds && !atHome) {
    LookForAWayOut();
    Look();
  }
}

void Monkey::NoteRestart() {
  ++restarts;
  inSight.clear();
  sameFor = 0;
}

void Monkey::Act() {
  constexpr std::array kKeys{KeyCode::Escape, KeyCode::Escape, KeyCode::Space,
                             KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Q,
                             KeyCode::W,      KeyCode::R,      KeyCode::Mouse1};
  ++gestures;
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

void Monkey::Look() {
  Sight present = SightNow();
  if (present == inSight) {
    ++sameFor;
    return;
  }
  for (const std::string& name : present) {
    if (Contains(inSight, name)) continue;
    Sighting& seen = sightings[name];
    if (seen.count++ == 0) seen.first = gestures;
  }
  inSight = std::move(present);
  sameFor = 0;
  sameSince = Time::UnscaledTime();
}

void Monkey::LookForAWayOut() {
  ++searches;
  const Sight stuck = SightNow();
  if (LeadsAway(stuck, [&] { pointer.Tap(KeyCode::Escape); })) return;
  std::vector<std::string> tried;
  while (Count(tried) < kMostTries) {
    // What a click shows is tried too, so the list is taken anew each time.
    const std::vector<Target> targets = Targets();
    const auto next =
        std::ranges::find_if(targets, [&](const Target& target) { return !Contains(tried, target.name); });
    if (next == targets.end()) break;
    tried.push_back(next->name);
    const Vector2 point = next->point;
    if (LeadsAway(stuck, [&] { pointer.Click(point); })) return;
  }
  if (tried.empty()) {
    throw Error(fmt::format("there is no way out of {}: Escape leads nowhere, and nothing can be clicked",
                            Describe(stuck)));
  }
  throw Error(
      fmt::format("there is no way out of {}: neither Escape nor a click on any of {} leads elsewhere",
                  Describe(stuck), Listing(tried)));
}

// The objects that take the pointer come first, then the demo scenes' world buttons and the immediate-mode
// buttons, which the pointer handlers do not cover.
std::vector<Monkey::Target> Monkey::Targets() {
  std::vector<Target> targets;
  for (const Ref<GameObject>& object : ClickableObjects())
    targets.push_back({ShortPath(*object), *ScreenPointOf(*object)});
  for (const Target& other : OtherButtons()) targets.push_back(other);
  return targets;
}

std::vector<Monkey::Target> Monkey::OtherButtons() {
  std::vector<Target> buttons;
  for (const Ref<GameObject>& object : ClickableWorldButtons())
    buttons.push_back({ShortPath(*object), *ScreenPointOf(*object)});
  for (const GuiTarget& button : ClickableGuiButtons())
    buttons.push_back({fmt::format("gui \"{}\"", button.label), button.point});
  return buttons;
}

bool Monkey::LeadsAway(const Sight& from, const std::function<void()>& gesture) {
  gesture();
  pointer.Wait(kOpeningFrames);
  for (int frames = 0; SightNow() != from; frames += kFramesBetweenLooks) {
    if (frames >= kStayingFrames) return true;
    pointer.Wait(kFramesBetweenLooks);
  }
  return false;
}

Vector2 Monkey::AnyPoint() {
  return {static_cast<float>(random.Next(Screen::Width())),
          static_cast<float>(random.Next(Screen::Height()))};
}

Vector2 Monkey::LikelyPoint() {
  // Whether the pointer reaches an object costs a hit test, so they are tried one by one, in random order,
  // which picks among those that it reaches as fairly as testing them all would. The other buttons are
  // known to be reachable.
  std::vector<Ref<GameObject>> candidates = PointerHandlers();
  const std::vector<Target> others = OtherButtons();
  while (!candidates.empty() || !others.empty()) {
    const int pick = random.Next(Count(candidates) + Count(others));
    if (pick >= Count(candidates)) return others[pick - Count(candidates)].point;
    if (!WhyNotClickable(*candidates[pick])) return *ScreenPointOf(*candidates[pick]);
    candidates[pick] = candidates.back();
    candidates.pop_back();
  }
  return AnyPoint();
}

std::string Monkey::Report() const {
  const auto battles = sightings.find(fmt::format("scene \"{}\"", game::SceneName::RecordScene));
  const auto panels =
      std::ranges::count_if(sightings, [](const auto& seen) { return !seen.first.starts_with("scene "); });
  std::string report =
      fmt::format("{} gestures, {} battles, {} panels, {} restarts, {} searches for a way out\n", gestures,
                  battles == sightings.end() ? 0 : battles->second.count, panels, restarts, searches);
  report += "  seen  first\n";
  for (const auto& [name, seen] : sightings)
    report += fmt::format("{:6} {:6} {}\n", seen.count, seen.first, name);
  return report;
}

}  // namespace app
