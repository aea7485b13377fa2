#include "content/ContentConfigManager.h"
#include "content/ContentTask.h"
#include "core/AssetPath.h"
#include "core/assets/AssetLoader.h"
#include "core/assets/ContentHolder.h"
#include "core/root/GameRoot.h"
#include "core/ui/UiUtil.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace game::UiUtil {
namespace {

/// An empty image would show as a white box while its sprite loads. Not 0, which a screen may have set
/// itself.
constexpr float kLoadingAlpha = 0.01f;

// `Display` is an `Image` or a `SpriteRenderer`.

template <class Display>
void ReplaceAlpha(Display& display, float from, float to) {
  Color color = display.GetColor();
  if (color.a != from) return;
  color.a = to;
  display.SetColor(color);
}

template <class Display>
void Show(Display& display, ContentHolder& holder, const AssetRequest& request) {
  display.SetSprite(request.GetAsset<Sprite>());
  holder.SetTask(request.GetTask());
  ReplaceAlpha(display, kLoadingAlpha, 1);
}

/// `apply` gets the display, its holder and the request, if the sprite has come and is still the one wanted.
template <class Display, class Apply>
void LoadSprite(const Ref<Display>& display, std::string_view name, LoadedHandler onDone, Apply apply) {
  GameObject& object = display->GetGameObject();
  if (name.empty()) {
    Log::Error("{} was given a sprite without a name", object.Path());
    return onDone(object);
  }

  // Before the test below, so that a load still under way cannot replace a sprite that is to stay.
  const Ref<ContentHolder> holder = object.GetOrAddComponent<ContentHolder>();
  const std::string localized = holder->expectedName = LocalizeAssetName(name);
  // Nor must what it showed before it went into a pool come back when it is next enabled.
  holder->pendingReloadName.clear();
  if (display->GetSprite() && display->GetSprite()->Name() == localized) return onDone(object);
  if (!display->GetSprite()) ReplaceAlpha(*display, 1, kLoadingAlpha);

  const auto onLoaded = [display, holder, localized, apply](AssetRequest& request) {
    if (request.GetAsset() && holder->expectedName == localized) {
      if (request.GetAsset<Sprite>()) {
        apply(*display, *holder, request);
      } else {
        Log::Error("{} is no sprite", localized);
      }
    }
    request.NotifyLoaded(display->GetGameObject());
  };
  const auto request =
      MakeShared<AssetRequest>(AssetRequest::Completion(display, onLoaded), display, std::move(onDone),
                               /*supersede=*/true);
  GameRoot::Instance().GetAssetLoader()->Load(localized, request);
}

void Resize(Image& image, float sizeMode) {
  if (sizeMode == kNativeSize) {
    image.SetNativeSize();
  } else if (sizeMode != kKeepSize) {
    const Texture2D& texture = *image.GetSprite()->GetTexture();
    image.GetRectTransform().SetSizeDelta(Vector2(texture.Width(), texture.Height()) * sizeMode);
  }
}

}  // namespace

std::string LocalizeAssetName(std::string_view name) {
  const size_t marker = name.find(AssetName::LanguageMarker);
  if (marker == name.npos) return std::string(name);

  const std::string stem(name.substr(0, marker));
  const std::string candidates[] = {
      stem + AssetName::LanguageMarker + LanguageName(GameRoot::Instance().GetLanguage()),
      stem + AssetName::FallbackSuffixA,
      stem + AssetName::FallbackSuffixB,
  };
  for (const std::string& candidate : candidates) {
    if (ContentConfigManager::Instance()->TryGetLoaded(candidate)) return candidate;
  }
  return std::string(name);
}

void LoadSpriteInto(Ref<Image> image, std::string_view name, LoadedHandler onDone, float sizeMode,
                    bool loadOnly) {
  LoadSprite(image, name, std::move(onDone),
             [sizeMode, loadOnly](Image& display, ContentHolder& holder, const AssetRequest& request) {
               if (loadOnly) return holder.HoldTask(request.GetTask());
               Show(display, holder, request);
               Resize(display, sizeMode);
             });
}

void LoadSpriteIntoRenderer(Ref<SpriteRenderer> renderer, std::string_view name, LoadedHandler onDone) {
  LoadSprite(renderer, name, std::move(onDone), Show<SpriteRenderer>);
}

}  // namespace game::UiUtil
