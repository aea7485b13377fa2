/*
 * Shows utility classes at work, with a button for each demonstration and a label for its outcome.
 * The ring, weak event and observable demonstrations finish within the button press, while the two
 * walks go on through `CoroutineScheduler` callbacks. The queue demonstration spans threads:
 * `Queue` starts workers that push numbers, and `Update` empties the queue frame by frame until
 * the workers are done. The workers use this object's queue and counter, so they must be joined
 * before it goes.
 */
#include "support/demo/LibraryDemoPanel.h"

#include "support/demo/BridgesPage.h"
#include "support/demo/HelperPanels.h"

#include "base/Describe.h"
#include "base/Text.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/demo/TweenDemoPanel.h"
#include "util/callbacks/ObservableValue.h"
#include "util/callbacks/WeakEvent.h"
#include "util/collections/RingBuffer.h"
#include "util/routines/CoroutineScheduler.h"
#include "util/scene/HierarchySearch.h"
#include "util/scene/TransformUtil.h"

namespace util {
namespace {

constexpr int kWorkers = 4;
constexpr int kItemsPerWorker = 25'000;
constexpr float kRevealSeconds = 0.5f;
constexpr float kPaceScale = 2;
const std::vector<std::string> kRevealed = {"Ember", "Flame", "Blaze"};
const Color kFoundColour = Color(0.949f, 0.722f, 0.294f, 1);

/// Counts the raises it hears.
struct Listener : SharedObject {
  void OnRaise(int) { ++*heard; }
  // Points to a counter outside the listener, so the count outlasts a dropped listener. It must be
  // set before the first raise, which writes through it.
  int* heard = nullptr;
};

}  // namespace

void LibraryDemoPanel::Describe(TypeBuilder<LibraryDemoPanel>& type) { type.Base<Behaviour>(); }

template <class T>
T& LibraryDemoPanel::Part(std::string_view name) const {
  const Ref<Transform> found = TransformUtil::FindDeep(GetTransform(), name);
  if (!found) throw RangeError(fmt::format("The demo has no {}", name));
  return *found->GetComponent<T>();
}

void LibraryDemoPanel::Show(std::string_view result, std::string text) const {
  Part<TextLabel>(result).SetText(std::move(text));
}

void LibraryDemoPanel::Start() {
  Part<Button>("WalkButton").onClick += {this, &LibraryDemoPanel::Walk};
  Part<Button>("PacedButton").onClick += {this, &LibraryDemoPanel::PacedWalk};
  Part<Button>("FindButton").onClick += {this, &LibraryDemoPanel::Find};
  Part<Button>("QueueButton").onClick += {this, &LibraryDemoPanel::Queue};
  Part<Button>("RingButton").onClick += {this, &LibraryDemoPanel::Rings};
  Part<Button>("WeakButton").onClick += {this, &LibraryDemoPanel::Weak};
  Part<Button>("ObservableButton").onClick += {this, &LibraryDemoPanel::Observable};
}

void LibraryDemoPanel::ClearReveals() const {
  for (int index = 0; index < Count(kRevealed); ++index) Reveal(index, "");
}

void LibraryDemoPanel::Reveal(int index, std::string text) const {
  // Indices start at 0 and the labels at 1, so index 0 writes to "Reveal1".
  Part<TextLabel>(fmt::format("Reveal{}", index + 1)).SetText(std::move(text));
}

void LibraryDemoPanel::Walk() {
  ClearReveals();
  Show("WalkResult", "Walking…");
  // Held by a shared pointer because the walk continues after this method has returned.
  const auto items = std::make_shared<std::vector<int>>(std::vector{0, 1, 2});
  CoroutineScheduler::ForEachDelayed<int>(
      items, {this, [this](int index) { Reveal(index, kRevealed[index]); }}, kRevealSeconds,
      {this, [this] { Show("WalkResult", "Walk: 3 shown 0.5 s apart, done"); }});
}

void LibraryDemoPanel::PacedWalk() {
  ClearReveals();
  // The last walk's times would otherwise count as pauses of this one.
  pacedTimes.clear();
  Show("PacedResult", "Walking…");
  const auto items = std::make_shared<std::vector<int>>(std::vector{0, 1, 2, 3});
  const auto curve = std::make_shared<AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 1));
  const auto step = [this](int index) {
    pacedTimes.push_back(Time::Now());
    // There are four items but three names: the last item reveals nothing and just adds the time
    // that ends the third pause.
    if (index < Count(kRevealed)) Reveal(index, kRevealed[index]);
  };
  const auto done = [this] {
    std::vector<std::string> pauses;
    // Starts at the second time, as a pause lies between two: times 1.0, 1.5 and 2.5 give "0.5,
    // 1.0".
    for (size_t i = 1; i < pacedTimes.size(); ++i) {
      pauses.push_back(fmt::format("{:.1f}", pacedTimes[i] - pacedTimes[i - 1]));
    }
    Show("PacedResult", "Paced: pauses " + Join(", ", pauses) + " s");
  };
  CoroutineScheduler::ForEachPaced<int>(items, {this, step}, curve, kPaceScale, {this, done});
}

void LibraryDemoPanel::Find() {
  GameObject& keep = Part<Transform>("Keep").GetGameObject();
  std::vector<std::string> names;
  for (const Ref<Image>& image : HierarchySearch::FindAllTaggedComponents<Image>(keep, "Keep")) {
    image->SetColor(kFoundColour);
    names.push_back(image->GetGameObject().Name());
  }
  const Ref<Image> first =
      HierarchySearch::FindTaggedComponent<Image>(Part<Transform>("Wall").GetGameObject(), "Keep");
  Show("FindResult", fmt::format("Find: {} tagged ({}); first below Wall: {}", names.size(),
                                 Join(", ", names), first ? first->GetGameObject().Name() : "none"));
}

void LibraryDemoPanel::Queue() {
  // A press during a run is ignored, because the workers and counters are still in use.
  if (draining) return;
  JoinWorkers();
  drained = 0;
  checksum = 0;
  // Reset before the threads start, since they add to it.
  workersDone = 0;
  draining = true;
  Show("QueueResult", "Queue: filling…");
  for (int worker = 0; worker < kWorkers; ++worker) {
    workers.emplace_back([this, worker] {
      // Each worker has its own range, the second one 25,000 to 49,999, so the values 0 to 99,999
      // are pushed once each. Their sum is 4,999,950,000 in whatever order they arrive, which
      // needs more than 32 bits.
      for (int item = 0; item < kItemsPerWorker; ++item) queue.Enqueue(worker * kItemsPerWorker + item);
      // Counted after the worker's last push, so a full count means that every item is in the
      // queue.
      workersDone.fetch_add(1);
    });
  }
}

void LibraryDemoPanel::Update() {
  if (draining) DrainQueue();
}

void LibraryDemoPanel::DrainQueue() {
  // Read before the queue is emptied. Read afterwards, it could miss items pushed between the last
  // failed dequeue and the final count, and the run would end without them.
  const bool allPushed = workersDone.load() == kWorkers;
  for (int item; queue.TryDequeue(item);) {
    ++drained;
    checksum += item;
  }
  if (!allPushed) return;
  draining = false;
  JoinWorkers();
  Show("QueueResult",
       fmt::format("Queue: {} items from {} threads, checksum {}", drained, kWorkers, checksum));
}

void LibraryDemoPanel::JoinWorkers() {
  for (std::thread& worker : workers) worker.join();
  workers.clear();
}

// The threads use this object, and destroying a `std::thread` that has not been joined ends the
// program.
void LibraryDemoPanel::OnDestroy() { JoinWorkers(); }

void LibraryDemoPanel::Rings() {
  RingBuffer<int> buffer(3);
  // Five values for three places, so the label shows which ones the buffer keeps and in what
  // order.
  for (int value = 1; value <= 5; ++value) buffer.Add(value);
  std::vector<std::string> held;
  for (int i = 0; i < buffer.Count(); ++i) held.push_back(std::to_string(buffer.Get(i)));
  RingDictionary<std::string, int> dictionary(2);
  dictionary.Add("a", 1);
  dictionary.Add("b", 2);
  dictionary.Add("c", 3);
  std::vector<std::string> entries;
  // Asks for all three keys, though the dictionary has room for two, and lists those it still
  // finds.
  for (const std::string key : {"a", "b", "c"}) {
    int value = 0;
    if (dictionary.TryGetValue(key, value)) entries.push_back(fmt::format("{}={}", key, value));
  }
  Show("RingResult", fmt::format("Rings: buffer of 3 after 1-5 holds {}; dictionary of 2 after a-c holds {}",
                                 Join(" ", held), Join(" ", entries)));
}

void LibraryDemoPanel::Weak() {
  int heard = 0;
  WeakEventOf<int> event;
  std::vector<Shared<Listener>> listeners;
  for (int i = 0; i < 3; ++i) {
    listeners.push_back(MakeShared<Listener>());
    listeners.back()->heard = &heard;
    event.Add({listeners.back(), &Listener::OnRaise});
  }
  // Drops the reference held here to the middle listener before the raise, so the event meets one
  // that is gone.
  listeners.erase(listeners.begin() + 1);
  event.Raise(1);
  // Counted after the raise: with two handlers left, it reports 1 pruned.
  Show("WeakResult", fmt::format("Weak: 3 subscribed, 1 dropped; the raise made {} calls and pruned {}",
                                 heard, 3 - event.HandlerCount()));
}

void LibraryDemoPanel::Observable() {
  ObservableValue<int> value(0);
  int fired = 0;
  value.AddChanged({this, [&fired] { ++fired; }});
  // Three of the five writes change the value, 0 to 1, 1 to 2 and 2 to 3; the repeats show whether
  // an equal write fires.
  const std::vector writes = {1, 2, 2, 3, 3};
  for (const int written : writes) value.SetValue(written);
  Show("ObservableResult",
       fmt::format("Observable: {} writes of 1 2 2 3 3 fired {} times", writes.size(), fired));
}

void RegisterDemoTypes() {
  RegisterTypes<LibraryDemoPanel, HelperPanels, game::BridgesPage>();
  tween::RegisterTweenDemoTypes();
}

}  // namespace util
