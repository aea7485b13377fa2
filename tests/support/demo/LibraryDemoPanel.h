#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "util/Util.h"
#include "util/collections/LockFreeQueue.h"

namespace util {

/// Shows each family of the utility library at work: one button each, which drives the real classes and
/// writes what they answered beside it.
class LibraryDemoPanel : public Behaviour {
 public:
  static void Describe(TypeBuilder<LibraryDemoPanel>& type);

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  template <class T>
  T& Part(std::string_view name) const;
  void Show(std::string_view result, std::string text) const;

  void Walk();
  void PacedWalk();
  void Find();
  void Queue();
  void Rings();
  void Weak();
  void Observable();

  void ClearReveals() const;
  void Reveal(int index, std::string text) const;
  void DrainQueue();
  void JoinWorkers();

  std::vector<double> pacedTimes;
  LockFreeQueue<int> queue;
  std::vector<std::thread> workers;
  std::atomic<int> workersDone = 0;
  int drained = 0;
  int64_t checksum = 0;
  bool draining = false;
};

void RegisterDemoTypes();

}  // namespace util
