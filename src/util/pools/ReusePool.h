#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Callback.h"

namespace util {

namespace detail {
void LogDoubleRelease();
}

/// Objects to hand out and take back, without a limit. Unlike `ObjectPool` it keeps whatever comes back.
/// An object released while it is already on top is refused with an error, so that two later users never
/// get one object.
template <class T>
class ReusePool {
 public:
  using Element = std::shared_ptr<T>;

  explicit ReusePool(base::Callback<const Element&> onGet = {}, base::Callback<const Element&> onRelease = {})
      : onGet(std::move(onGet)), onRelease(std::move(onRelease)) {}

  Element Get() {
    Element element;
    if (!stack.empty()) {
      element = std::move(stack.back());
      stack.pop_back();
    } else {
      element = std::make_shared<T>();
      ++countAll;
    }
    onGet(element);
    return element;
  }

  /// False, with an error logged, for the object on top of the pool.
  bool Release(const Element& element) {
    if (!stack.empty() && stack.back() == element) {
      detail::LogDoubleRelease();
      return false;
    }
    onRelease(element);
    stack.push_back(element);
    return true;
  }

  int CountAll() const { return countAll; }
  int CountInactive() const { return static_cast<int>(stack.size()); }
  int CountActive() const { return countAll - CountInactive(); }

 private:
  std::vector<Element> stack;
  base::Callback<const Element&> onGet;
  base::Callback<const Element&> onRelease;
  int countAll = 0;
};

}  // namespace util
