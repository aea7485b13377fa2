/*
 * Asks a Java plugin about Android permissions and carries its answers back into events. Find
 * fetches the activity and the plugin, and the functions of AndroidPermissions reach Java through
 * what it stored. Answers come back through PermissionResultProxy::Call, which chooses an event by
 * the Java method's name. PermissionRequester uses all this for one fixed permission and logs the
 * outcome.
 */
#include "util/platform/AndroidPermissions.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/application/Application.h"

namespace util {
namespace {

struct JavaHandles {
  bool found = false;
  Value activity;
  Shared<JavaObject> plugin;
};

JavaHandles& Handles() { return WorldState<JavaHandles>(); }

/// Answers that nobody waits for.
struct IgnoredAnswers {
  // The plus turns the lambda into a plain function pointer.
  PermissionResultProxy::Handler denied{+[](std::string) {}};
  PermissionResultProxy::Handler deniedForGood{+[](std::string) {}};
};

const IgnoredAnswers& Ignored() { return WorldState<IgnoredAnswers>(); }

void Find() {
  JavaHandles& handles = Handles();
  if (handles.found) return;
  const auto& runtime = JavaRuntime::Current();
  if (!runtime) return;
  handles.activity = runtime->GetStatic(AndroidPermissions::kPlayerClass, AndroidPermissions::kActivityField);
  handles.plugin = runtime->New(AndroidPermissions::kPluginClass);
  // Set last, so that while there is no runtime, or after a lookup that threw, the next call tries
  // again.
  handles.found = true;
}

// A missing or null first argument reaches the listeners as an empty string; further arguments are
// ignored.
void Raise(const ConcurrentEvent<std::string>& event, const JavaArguments& arguments) {
  event.Invoke(arguments.empty() || arguments[0].IsNull() ? std::string() : arguments[0].As<std::string>());
}

}  // namespace

PermissionResultProxy::PermissionResultProxy(Handler onGranted, Handler onDenied, Handler onDeniedForGood) {
  if (onGranted) granted.Add(onGranted);
  if (onDenied) denied.Add(onDenied);
  // Adding nothing for a null handler matters here, because Call tests this event for listeners
  // before it falls back to denied.
  if (onDeniedForGood) deniedForGood.Add(onDeniedForGood);
}

Value PermissionResultProxy::Call(std::string_view method, const JavaArguments& arguments) {
  // Names are compared exactly, letter case included.
  if (method == kGranted) {
    Raise(granted, arguments);
  } else if (method == kDenied) {
    Raise(denied, arguments);
  } else if (method == kDeniedForGood) {
    Raise(deniedForGood ? deniedForGood : denied, arguments);
  } else {
    throw JavaError(fmt::format("{} has no method {}", kInterface, method));
  }
  return {};
}

Value AndroidPermissions::CurrentActivity() {
  Find();
  return Handles().activity;
}

Shared<JavaObject> AndroidPermissions::Plugin() {
  Find();
  return Handles().plugin;
}

bool AndroidPermissions::HasPermission(std::string permission) {
  const Shared<JavaObject> plugin = Plugin();
  // Without Java there is no plugin, and the permission counts as not held.
  if (!plugin) return false;
  const Value held = plugin->Call(kHasPermission, {CurrentActivity(), Value(std::move(permission))});
  // A null answer also means not held, and is tested first so that it is not converted to bool.
  return !held.IsNull() && held.As<bool>();
}

void AndroidPermissions::RequestPermission(std::string permission, Shared<PermissionResultProxy> callbacks) {
  RequestPermissions({std::move(permission)}, std::move(callbacks));
}

void AndroidPermissions::RequestPermissions(std::vector<std::string> permissions,
                                            Shared<PermissionResultProxy> callbacks) {
  // Without a plugin the request is dropped and none of the callbacks runs, so a caller must not
  // wait for an answer there.
  if (const Shared<JavaObject> plugin = Plugin()) {
    plugin->Call(kRequestPermissions,
                 {CurrentActivity(), Value(std::move(permissions)), Value(Shared<JavaObject>(callbacks))});
  }
}

void PermissionRequester::Describe(TypeBuilder<PermissionRequester>& type) {
  type.Base<Behaviour>()
      .Method("CheckAndLog", &PermissionRequester::CheckAndLog)
      .Method("RequestFixedPermission", &PermissionRequester::RequestFixedPermission);
}

bool PermissionRequester::HasFixedPermission() {
  // Tested first, so that other platforms answer without touching Java.
  if (Application::Platform() != RuntimePlatform::Android) return true;
  return AndroidPermissions::HasPermission(kPermission);
}

void PermissionRequester::CheckAndLog() {
  if (!HasFixedPermission()) return Log::Warning("The game may not keep its saves in shared storage");
  Log::Info("The game may keep its saves in shared storage");
}

void PermissionRequester::RequestFixedPermission() {
  // Only a grant leads to a log line. Both kinds of denial go to handlers that do nothing, and
  // since the second is not null, a final denial does not fall back to the first.
  AndroidPermissions::RequestPermission(
      kPermission,
      MakeShared<PermissionResultProxy>(Callback<std::string>{this, &PermissionRequester::OnGranted},
                                        Ignored().denied, Ignored().deniedForGood));
}

// Asks Android again instead of relying on the callback, so the log shows the permission's state
// at that moment.
void PermissionRequester::OnGranted(std::string) { CheckAndLog(); }

}  // namespace util
