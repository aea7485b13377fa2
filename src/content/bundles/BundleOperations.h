#pragma once

#include <string>
#include <utility>

#include "content/bundles/AssetBundleManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/web/WebRequest.h"

namespace game {

/// Work that the `AssetBundleManager` takes a step further each frame. A routine can wait for it.
class BundleOperation : public CustomYieldInstruction {
 public:
  /// True while it needs more steps. It can be done later than that, or, after a failure, sooner.
  virtual bool Update() = 0;
  virtual bool IsDone() const = 0;
  bool KeepWaiting() final { return !IsDone(); }
};

/// Opens one bundle.
class BundleDownloadOperation : public BundleOperation {
 public:
  bool Update() final;
  bool IsDone() const final { return finished; }
  const std::string& GetSourceUrl() const { return sourceUrl; }
  /// Once it is done, there is one of the two.
  const Shared<LoadedBundle>& Result() const { return result; }
  const std::string& GetError() const { return error; }

  const std::string bundleName;

 protected:
  BundleDownloadOperation(std::string bundleName, std::string sourceUrl)
      : bundleName(std::move(bundleName)), sourceUrl(std::move(sourceUrl)) {}

  virtual bool IsDownloadDone() const = 0;
  /// Calls one of the next two, and lets go of the engine's request.
  virtual void Finish() = 0;
  /// Null is a failure.
  void Take(const Ref<AssetBundle>& bundle);
  void Fail(std::string reason) { error = std::move(reason); }

 private:
  std::string sourceUrl;
  bool finished = false;
  Shared<LoadedBundle> result;
  std::string error;
};

class FileBundleOperation : public BundleDownloadOperation {
 public:
  FileBundleOperation(std::string bundleName, const std::string& path);

 private:
  bool IsDownloadDone() const override { return request->IsDone(); }
  void Finish() override;

  Shared<AssetBundleCreateRequest> request;
};

class WebBundleOperation : public BundleDownloadOperation {
 public:
  /// Sends the request. Throws `ArgumentError` unless it has a `DownloadHandlerAssetBundle`.
  WebBundleOperation(std::string bundleName, const Shared<WebRequest>& request);

 private:
  bool IsDownloadDone() const override { return request->IsDone(); }
  void Finish() override;

  Shared<WebRequest> request;
};

/// Opens what a plain fetch brings, without the cache.
class LegacyWebBundleOperation : public BundleDownloadOperation {
 public:
  LegacyWebBundleOperation(std::string bundleName, const Shared<WWW>& fetch)
      : BundleDownloadOperation(std::move(bundleName), fetch->Url()), fetch(fetch) {}

 private:
  bool IsDownloadDone() const override { return fetch->IsDone(); }
  void Finish() override;

  Shared<WWW> fetch;
};

/// Ends with an asset.
class AssetBundleOperation : public BundleOperation {
 public:
  /// Null until it is done, and after a failure.
  virtual Ref<Object> GetAsset() const = 0;
  /// Also null for an asset of another class.
  template <class T>
  Ref<T> GetAsset() const {
    return GetAsset().template As<T>();
  }
};

/// Waits for a bundle and its dependencies, then takes an asset out of it.
class AssetLoadOperation : public AssetBundleOperation {
 public:
  AssetLoadOperation(std::string bundleName, std::string assetName, const Type& type)
      : bundleName(std::move(bundleName)), assetName(std::move(assetName)), type(type) {}

  bool Update() override;
  /// Logs the error each time that it answers true because of one.
  bool IsDone() const override;
  using AssetBundleOperation::GetAsset;
  Ref<Object> GetAsset() const override { return request ? request->asset : nullptr; }
  /// Why the bundle, or one that it needs, has failed; else empty.
  const std::string& GetError() const { return error; }

 protected:
  Shared<AssetBundleRequest> request;

 private:
  std::string bundleName;
  std::string assetName;
  const Type& type;
  std::string error;
};

/// Also installs the manifest that it has loaded.
class ManifestLoadOperation : public AssetLoadOperation {
 public:
  using AssetLoadOperation::AssetLoadOperation;

  bool Update() override;
};

/// For an asset that is at hand, where an operation is expected.
class HeldAssetOperation : public AssetBundleOperation {
 public:
  explicit HeldAssetOperation(Ref<Object> asset) : asset(asset) {}

  bool Update() override { return false; }
  bool IsDone() const override { return true; }
  using AssetBundleOperation::GetAsset;
  Ref<Object> GetAsset() const override { return asset; }

 private:
  Ref<Object> asset;
};

/// Waits for a bundle and its dependencies, then loads a scene.
class SceneLoadOperation : public BundleOperation {
 public:
  SceneLoadOperation(std::string bundleName, std::string sceneName, bool additive)
      : bundleName(std::move(bundleName)), sceneName(std::move(sceneName)), additive(additive) {}

  bool Update() override;
  /// Logs the error each time that it answers true because of one.
  bool IsDone() const override;
  const std::string& GetError() const { return error; }

 private:
  std::string bundleName;
  std::string sceneName;
  bool additive;
  std::string error;
  Shared<AsyncOperation> request;
};

}  // namespace game
