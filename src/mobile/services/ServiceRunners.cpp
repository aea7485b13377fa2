#include "mobile/services/ServiceRunners.h"

#include "base/Uri.h"
#include "engine/application/Debug.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Capture.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "engine/web/WebRequest.h"

namespace mobile {
namespace {

struct TextureCache {
  base::OrderedMap<std::string, base::Ref<engine::Texture2D>> textures;
};

TextureCache& Cache() { return engine::WorldState<TextureCache>(); }

bool IsWebAddress(const std::string& url) {
  const std::optional<base::Uri> uri = base::Uri::TryParse(url);
  return uri && (uri->Scheme() == "http" || uri->Scheme() == "https") && uri->HasAuthority();
}

template <class Runner>
Runner& OnNewObject(std::string name) {
  return engine::GameObject::Create(std::move(name)).AddComponent<Runner>();
}

}  // namespace

void DelayedActionRunner::Describe(base::TypeBuilder<DelayedActionRunner>& type) {
  type.Base<engine::Behaviour>().Method("Complete", &DelayedActionRunner::Complete);
}

DelayedActionRunner& DelayedActionRunner::Create(std::string_view name) {
  return OnNewObject<DelayedActionRunner>(std::string(kNamePrefix) + std::string(name));
}

void DelayedActionRunner::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void DelayedActionRunner::Run(base::Callback<> newAction, float seconds) {
  action = std::move(newAction);
  Invoke({this, &DelayedActionRunner::Complete}, seconds);
}

void DelayedActionRunner::Complete() {
  if (action) action();
  engine::Destroy(&GetGameObject());
}

void TextureDownloadRunner::Describe(base::TypeBuilder<TextureDownloadRunner>& type) {
  type.Base<engine::Behaviour>();
}

TextureDownloadRunner& TextureDownloadRunner::Create() {
  return OnNewObject<TextureDownloadRunner>("TextureDownload");
}

void TextureDownloadRunner::AddToCache(const std::string& url, base::Ref<engine::Texture2D> texture) {
  if (!Cache().textures.Find(url)) Cache().textures.Set(url, std::move(texture));
}

void TextureDownloadRunner::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void TextureDownloadRunner::Download(std::string address) {
  url = std::move(address);
  if (const base::Ref<engine::Texture2D>* kept = Cache().textures.Find(url)) {
    Finish(*kept);
    return;
  }
  if (!IsWebAddress(url)) {
    engine::Debug::LogWarning("Pictures are fetched over http and https only, not from " + url);
    Finish(nullptr);
    return;
  }
  StartCoroutine(Fetch());
}

engine::Routine TextureDownloadRunner::Fetch() {
  const base::Shared<engine::WebRequest> request = engine::WebRequest::Get(url);
  request->downloadHandler = base::MakeShared<engine::DownloadHandler>();
  co_await request->Send();
  if (request->GetResult() != engine::WebRequest::Result::Success) {
    Finish(nullptr);
    co_return;
  }
  const base::Bytes& body = request->downloadHandler->Data();
  try {
    AddToCache(url, &engine::Texture2D::Decode(body));
    Finish(&engine::Texture2D::Decode(body));
  } catch (const base::FormatError& error) {
    engine::Debug::LogWarning("The picture at " + url + " does not decode: " + error.what());
    Finish(nullptr);
  }
}

void TextureDownloadRunner::Finish(base::Ref<engine::Texture2D> texture) {
  Loaded.Invoke(texture);
  engine::Destroy(&GetGameObject());
}

void AssetLoadRunner::Describe(base::TypeBuilder<AssetLoadRunner>& type) { type.Base<engine::Behaviour>(); }

AssetLoadRunner& AssetLoadRunner::Create() { return OnNewObject<AssetLoadRunner>("AssetLoad"); }

void AssetLoadRunner::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void AssetLoadRunner::Load(std::string assetPath) {
  path = std::move(assetPath);
  StartCoroutine(LoadAsset());
}

engine::Routine AssetLoadRunner::LoadAsset() {
  const base::Shared<engine::ResourceRequest> request = engine::Resources::LoadAsync(path);
  co_await request;
  base::Ref<engine::GameObject> instance;
  if (!request->asset) {
    engine::Debug::LogWarning(std::string(kMissingWarning) + path);
  } else if (const base::Ref<engine::GameObject> original = request->asset.As<engine::GameObject>()) {
    instance = &engine::Instantiate(*original);
  }
  Loaded.Invoke(instance);
  engine::Destroy(&GetGameObject());
}

void ScreenCaptureRunner::Describe(base::TypeBuilder<ScreenCaptureRunner>& type) {
  type.Base<engine::Behaviour>();
}

ScreenCaptureRunner& ScreenCaptureRunner::Create() {
  return OnNewObject<ScreenCaptureRunner>("ScreenCapture");
}

void ScreenCaptureRunner::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void ScreenCaptureRunner::Capture() {
  StartCoroutine(
      CaptureScreenAtEndOfFrame(*this, {this, &ScreenCaptureRunner::Hand}, /*destroyAfter=*/false));
}

void ScreenCaptureRunner::Hand(engine::Texture2D& texture) {
  if (Captured) Captured(texture);
  engine::Destroy(&GetGameObject());
}

engine::Routine CaptureScreenAtEndOfFrame(engine::Behaviour& /*owner*/,
                                          base::Callback<engine::Texture2D&> consumer, bool destroyAfter) {
  co_await engine::WaitForEndOfFrame();
  engine::Texture2D& texture = engine::Texture2D::Create(engine::TakeScreenshot());
  consumer(texture);
  if (destroyAfter) engine::Destroy(&texture);
}

void ServiceRunner::EnsureAndSubscribe(std::string url, base::Callback<base::Ref<engine::Texture2D>> loaded) {
  TextureDownloadRunner& runner = TextureDownloadRunner::Create();
  runner.Loaded.Add(std::move(loaded));
  runner.Download(std::move(url));
}

void ServiceRunner::LoadAndInstantiate(std::string path,
                                       base::Callback<base::Ref<engine::GameObject>> loaded) {
  AssetLoadRunner& runner = AssetLoadRunner::Create();
  runner.Loaded.Add(std::move(loaded));
  runner.Load(std::move(path));
}

void ServiceRunner::CaptureScreen(base::Callback<engine::Texture2D&> captured) {
  ScreenCaptureRunner& runner = ScreenCaptureRunner::Create();
  runner.Captured = std::move(captured);
  runner.Capture();
}

void SdkUtil::RunDelayed(float seconds, base::Callback<> action, std::string_view name) {
  DelayedActionRunner::Create(name).Run(std::move(action), seconds);
}

}  // namespace mobile
