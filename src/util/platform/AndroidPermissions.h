#pragma once

#include <string>
#include <vector>

#include "engine/application/JavaRuntime.h"
#include "util/Util.h"
#include "util/callbacks/ConcurrentEvent.h"

namespace util {

/// Stands on the Java side for the listener of a permission request; Java calls its three methods by name,
/// each with the permission's name.
class PermissionResultProxy : public JavaObject {
 public:
  /// The Java interface it stands for.
  static constexpr char kInterface[] = "com.lanternwatch.permissions.PermissionCallback";
  static constexpr char kGranted[] = "onPermissionGranted";
  static constexpr char kDenied[] = "onPermissionDenied";
  static constexpr char kDeniedForGood[] = "onPermissionDeniedDoNotAskAgain";

  using Handler = Callback<std::string>;
  /// Null handlers are left out.
  PermissionResultProxy(Handler granted, Handler denied, Handler deniedForGood);

  ConcurrentEvent<std::string> granted;
  ConcurrentEvent<std::string> denied;
  /// Told to `denied` when nobody listens here.
  ConcurrentEvent<std::string> deniedForGood;

  /// Java's call of one of the three methods; another name throws `JavaError`.
  Value Call(std::string_view method, const JavaArguments& arguments = {}) override;
};

/// Asks Android about runtime permissions through the game's permission plugin. For Android only.
namespace AndroidPermissions {

inline constexpr char kPlayerClass[] = "com.unity3d.player.UnityPlayer";
inline constexpr char kActivityField[] = "currentActivity";
inline constexpr char kPluginClass[] = "com.lanternwatch.permissions.PermissionPlugin";
inline constexpr char kHasPermission[] = "hasPermission";
inline constexpr char kRequestPermissions[] = "requestPermissions";

/// The player's activity and the plugin, made on first use and kept; null where there is no Java.
Value CurrentActivity();
Shared<JavaObject> Plugin();
bool HasPermission(std::string permission);
void RequestPermission(std::string permission, Shared<PermissionResultProxy> callbacks);
void RequestPermissions(std::vector<std::string> permissions, Shared<PermissionResultProxy> callbacks);

}  // namespace AndroidPermissions

/// Checks and asks for the one permission the game needs on Android: to keep its saves in shared storage.
class PermissionRequester : public Behaviour {
 public:
  static void Describe(TypeBuilder<PermissionRequester>& type);

  static constexpr char kPermission[] = "android.permission.WRITE_EXTERNAL_STORAGE";

  /// True off Android, where nothing needs asking.
  static bool HasFixedPermission();
  /// A warning while the permission is missing on Android; else an information line.
  void CheckAndLog();
  void RequestFixedPermission();

 private:
  void OnGranted(std::string permission);
};

}  // namespace util
