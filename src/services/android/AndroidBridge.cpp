/*
 * Reaches Android's dialogs, toasts and intents through the Java runtime. Work on the UI goes
 * through `RunOnUiThread`, which needs an activity and posts a closure to Android's thread; the
 * caller does not wait for an answer, so a dialog reports back through its listeners.
 */
#include "services/android/AndroidBridge.h"

#include "util/diagnostics/AppUtil.h"

namespace game {
namespace {

constexpr char kIntentClass[] = "android.content.Intent";

Shared<JavaObject> FindActivity() {
  return JavaRuntime::Current() ? JavaRuntime::Current()->CurrentActivity() : nullptr;
}

/// Has `work(runtime, activity)` run on the thread of Android's UI, where it must leave the world alone.
template <class Work>
bool RunOnUiThread(Work work) {
  const Shared<JavaObject> activity = FindActivity();
  if (!activity) return false;
  // The closure may run after this function has returned, so it owns copies of the work and the
  // activity.
  const Callback<> runnable =
      ValuesOnly([work, runtime = JavaRuntime::Current(), activity] { work(*runtime, activity); });
  activity->Call("runOnUiThread", {runnable});
  return true;
}

}  // namespace

bool NativeDialog::Post() const {
  // Copies the whole dialog, since the caller's may be a temporary that is gone when the closure
  // runs, as in `ShowDialog`.
  return RunOnUiThread([*this](JavaRuntime& java, const Shared<JavaObject>& activity) {
    const Shared<JavaObject> builder = java.New("android.app.AlertDialog$Builder", {activity});
    builder->Call("setMessage", {message});
    // Keeps the back key from closing the alert, which would call none of the button listeners.
    builder->Call("setCancelable", {false});
    if (!title.empty()) builder->Call("setTitle", {title});
    builder->Call("setPositiveButton", {confirm.label, confirm.listener});
    if (!cancel.label.empty()) builder->Call("setNegativeButton", {cancel.label, cancel.listener});
    if (!neutral.label.empty()) builder->Call("setNeutralButton", {neutral.label, neutral.listener});
    builder->Call("create").As<Shared<JavaObject>>()->Call("show");
  });
}

namespace AndroidBridge {

void ShowDialog(std::string message, std::string title, std::string confirm, std::string cancel,
                std::string neutral, Callback<int> onClick) {
  if (!IsAndroid()) return;
  // One listener serves all three buttons; the number passed to `onClick` tells them apart. If
  // there is no activity, `onClick` is never called.
  const auto listener = MakeShared<DialogClickListener>(std::move(onClick));
  NativeDialog{std::move(message),
               std::move(title),
               {std::move(confirm), listener},
               {std::move(cancel), listener},
               {std::move(neutral), listener}}
      .Post();
}

void ShowToast(std::string text, int duration) {
  try {
    RunOnUiThread([text = std::move(text), duration](JavaRuntime& java, const Shared<JavaObject>& activity) {
      const Value toast = java.CallStatic("android.widget.Toast", "makeText", {activity, text, duration});
      toast.As<Shared<JavaObject>>()->Call("show");
    });
  } catch (const JavaError& failure) {
    Log::Error("Cannot show a toast: {}", failure.what());
  }
}

void ShowToastThenQuit(std::string text, bool quit) {
  ShowLongToast(std::move(text));
  if (quit) QuitNative();
}

void QuitApp() {
  if (IsAndroid()) {
    Log::Warning("The game asks Android to quit");
    QuitNative();
  } else {
    AppUtil::Quit();
  }
}

// True means that the intent was handed to Android, not that a store page has opened.
bool OpenIntent(std::string_view applicationId, std::string_view storePackage) {
  const Shared<JavaObject> activity = FindActivity();
  if (!activity) return false;
  // An activity is found only through a current runtime, so the pointer is not null here.
  JavaRuntime& java = *JavaRuntime::Current();
  const Shared<JavaObject> intent = java.New(kIntentClass);
  intent->Call("setAction", {java.GetStatic(kIntentClass, "ACTION_VIEW")});
  intent->Call("setData", {java.CallStatic("android.net.Uri", "parse",
                                           {fmt::format("market://details?id={}", applicationId)})});
  // Without a package, Android itself picks among the applications that handle such an address.
  if (!storePackage.empty()) intent->Call("setPackage", {storePackage});
  activity->Call("startActivity", {intent});
  return true;
}

Shared<JavaObject> ToJavaMap(const OrderedMap<std::string, std::string>* map) {
  // An empty map is not null: it gives an empty Java map.
  if (!map || !JavaRuntime::Current()) return nullptr;
  const Shared<JavaObject> javaMap = JavaRuntime::Current()->New("java.util.HashMap");
  for (const auto& [key, value] : *map) javaMap->Call("put", {key, value});
  return javaMap;
}

}  // namespace AndroidBridge
}  // namespace game
