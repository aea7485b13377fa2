#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "base/Shared.h"
#include "base/Value.h"
#include "engine/scene/WorldState.h"

namespace engine {

/// An exception on the Java side.
class JavaError : public base::Error {
 public:
  using Error::Error;
};

/// Numbers, texts, lists of them, `JavaObject`s, `DialogListener`s, and for a runnable a `Callback<>`. A null
/// text is a null `Value`.
using JavaArguments = std::vector<base::Value>;

class JavaObject : public base::SharedObject {
 public:
  virtual base::Value Call(std::string_view method, const JavaArguments& arguments = {}) = 0;
};

/// Stands on the Java side for a listener to a dialog's buttons. It is called on the thread of Android's UI.
class DialogListener : public base::SharedObject {
 public:
  /// `which` is Android's number for the button.
  virtual void OnClick(int which) = 0;
};

/// The way into the phone's classes, which a host for that platform installs. The desktop has none, so a call
/// that goes through here is dropped there.
class JavaRuntime : public base::SharedObject {
 public:
  /// The running world's runtime; null while the game has none.
  static base::Shared<JavaRuntime>& Current() { return WorldState<base::Shared<JavaRuntime>>(); }

  /// Null while the game has none.
  virtual base::Shared<JavaObject> CurrentActivity() = 0;
  virtual base::Shared<JavaObject> New(std::string_view className, const JavaArguments& arguments = {}) = 0;
  virtual base::Value CallStatic(std::string_view className, std::string_view method,
                                 const JavaArguments& arguments) = 0;
  virtual base::Value GetStatic(std::string_view className, std::string_view field) = 0;
};

}  // namespace engine
