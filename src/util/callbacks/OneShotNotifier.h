#pragma once

#include <optional>
#include <vector>

#include "base/Ref.h"

namespace util {

class INotifyListenerA {
 public:
  virtual ~INotifyListenerA() = default;
  virtual void OnFirstKind() = 0;
};

class INotifyListenerB {
 public:
  virtual ~INotifyListenerB() = default;
  virtual void OnSecondKind() = 0;
};

/// Two lists of weakly held listeners. Each is notified once, newest first; adding to it then throws
/// `StateError`.
class OneShotNotifier {
 public:
  void AddFirstKind(base::Ref<INotifyListenerA> listener);
  void AddSecondKind(base::Ref<INotifyListenerB> listener);
  void NotifyFirstKind();
  void NotifySecondKind();

 private:
  std::optional<std::vector<base::Ref<INotifyListenerA>>> firstKindListeners{std::in_place};
  std::optional<std::vector<base::Ref<INotifyListenerB>>> secondKindListeners{std::in_place};
};

}  // namespace util
