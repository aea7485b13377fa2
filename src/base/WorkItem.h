#pragma once

#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

namespace base {

/// Runs a function on a thread of its own; a routine polls `IsDone`. The function captures by value and
/// leaves the scene alone. Destroying the item waits for it, so no thread outlives the game.
template <class Answer = void>
class WorkItem {
 public:
  template <class Work>
  explicit WorkItem(Work work) : future(std::async(std::launch::async, std::move(work))) {}

  bool IsDone() const { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

  /// Waits if it must, and throws what the function threw.
  decltype(auto) Result() const { return future.get(); }

 private:
  std::shared_future<Answer> future;
};

template <class Work>
WorkItem(Work) -> WorkItem<std::invoke_result_t<Work>>;

}  // namespace base
