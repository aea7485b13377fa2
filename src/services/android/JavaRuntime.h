#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "core/Game.h"

namespace game {

/// An exception on the Java side.
class JavaError : public Error {
 public:
  using Error::Error;
};

/// Numbers, texts, `JavaObject`s, `DialogListener`s, and for a runnable a `Callback<>`.
using JavaArguments = std::vector<Value>;

class JavaObject : public SharedObject {
 public:
  virtual Value Call(std::string_view method, const JavaArguments& arguments = {}) = 0;
};

/// Stands on the Java side for a listener to a dialog's buttons. It is called on the thread of Android's UI.
class DialogListener : public SharedObject {
 public:
  /// `which` is Android's number for the button.
  virtual void OnClick(int which) = 0;
};

/// The way into Android's classes, which a host for that platform installs. The desktop has none.
class JavaRuntime : public SharedObject {
 public:
  static Shared<JavaRuntime>& Current() { return WorldState<Shared<JavaRuntime>>(); }

  /// Null while the game has none.
  virtual Shared<JavaObject> CurrentActivity() = 0;
  virtual Shared<JavaObject> New(std::string_view className, const JavaArguments& arguments = {}) = 0;
  virtual Value CallStatic(std::string_view className, std::string_view method,
                           const JavaArguments& arguments) = 0;
  virtual Value GetStatic(std::string_view className, std::string_view field) = 0;
};

}  // namespace game
