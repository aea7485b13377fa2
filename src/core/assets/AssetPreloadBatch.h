#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "core/Game.h"

namespace game {

/// Loads a set of assets for one owner, and keeps them cached until `Release` or the owner's end.
class AssetPreloadBatch : public SharedObject {
 public:
  explicit AssetPreloadBatch(Ref<Object> owner) : owner(owner) {}

  /// Ignores an empty path and a repeated one.
  void Add(std::string_view path);
  /// Calls back once, when every added path has loaded or failed: inside this call when all are cached.
  void Start(Callback<> onLoaded);
  void Release();

  std::vector<std::string> GetPaths() const;
  /// Keeps assets that are loaded already, in place of their previous owner.
  void TakeOver(const std::vector<std::string>& loadedPaths, Ref<Object> previousOwner);

 private:
  void OnItemLoaded(const std::string& path, const AssetRequest& request);
  void CallBackIfDone();
  static Shared<ContentTask> GetTask(std::string_view path);

  Ref<Object> owner;
  Callback<> callback;
  OrderedSet<std::string> paths;
  OrderedSet<std::string> pending;
};

}  // namespace game
