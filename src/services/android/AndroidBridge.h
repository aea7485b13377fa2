#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "core/Game.h"
#include "engine/application/Application.h"
#include "engine/application/JavaRuntime.h"

namespace game {

class DialogClickListener : public DialogListener {
 public:
  explicit DialogClickListener(Callback<int> onClick) : onClick(std::move(onClick)) {}
  void OnClick(int which) override { onClick(which); }

 private:
  Callback<int> onClick;
};

/// An alert that only its buttons close. An empty title, cancel label or neutral label is left out.
struct NativeDialog {
  struct Button {
    std::string label;
    Shared<DialogListener> listener;
  };

  std::string message;
  std::string title;
  Button confirm;
  Button cancel;
  Button neutral;

  /// Hands it to the thread of Android's UI. False when there is no activity.
  bool Post() const;
};

/// Android's own dialogs, toasts and intents. Where there is no activity they do nothing.
namespace AndroidBridge {

constexpr RuntimePlatform GetPlatform() { return Application::Platform(); }
constexpr bool IsAndroid() { return GetPlatform() == RuntimePlatform::Android; }

/// All buttons call `onClick`, with Android's number for the button, and not on the main thread.
void ShowDialog(std::string message, std::string title, std::string confirm, std::string cancel,
                std::string neutral, Callback<int> onClick);

/// Android's number for the longer of its two durations.
inline constexpr int kLongToast = 1;
/// A failure on the Java side is logged.
void ShowToast(std::string text, int duration);
inline void ShowToastFor(std::string text, int duration) { ShowToast(std::move(text), duration); }
inline void ShowLongToast(std::string text) { ShowToast(std::move(text), kLongToast); }
void ShowToastThenQuit(std::string text, bool quit);

void QuitApp();
/// Opens the page of an application: in the store of that package name, unless it is empty.
bool OpenIntent(std::string_view applicationId, std::string_view storePackage);
/// Null for null, and without a Java runtime.
Shared<JavaObject> ToJavaMap(const OrderedMap<std::string, std::string>* map);

// The calls into a publisher's own Android library. This game ships none, so they have fixed results.

inline void QuitNative() {}
inline void LaunchFixedIntent() {}
inline void CallPlain() {}
inline void CallWithArgs() {}
inline void PostTexts(const std::vector<std::string>& /*texts*/, int /*code*/) {}
inline void PostTexts(std::string text, int code) { PostTexts(std::vector{std::move(text)}, code); }
inline bool QueryFlagA() { return false; }
inline bool QueryFlagB() { return false; }
inline std::string QueryTextA() { return {}; }
inline std::string QueryTextB() { return {}; }
inline std::string QueryTextC() { return {}; }
inline Shared<JavaObject> QueryObject() { return nullptr; }
inline int QueryNumber() { return -1; }

}  // namespace AndroidBridge
}  // namespace game
