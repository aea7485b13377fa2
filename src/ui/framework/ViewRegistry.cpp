/*
 * Wraps each object of a view in a node that can be found by name, and localises it on the way.
 * The first call of BuildNodeTable walks the hierarchy and makes the nodes; each node's
 * constructor ends in Init, which picks at most one kind of localising from the object's name or
 * its input field. Look-ups then go through the finished table, as ShowIconRow does for its stars.
 */
#include "ui/framework/ViewRegistry.h"

#include "base/Describe.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/AssetPath.h"
#include "core/ObjectNames.h"
#include "core/assets/AssetLoader.h"
#include "core/root/GameRoot.h"
#include "core/scenes/SortingOffsetGroup.h"
#include "core/ui/UiUtil.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/effects/UiMeshEffect.h"

namespace game {
namespace {

constexpr int kIconsInRow = 6;

}  // namespace

ViewNode::ViewNode(GameObject& object)
    : name(Replace(object.Name(), kCloneSuffix, "")), object(object), transform(object.GetTransform()) {
  Init();
}

// Only a component that was found is remembered; a missing one is looked up again on each call.
Ref<TextLabel> ViewNode::GetText() { return Cached(text); }
Ref<Image> ViewNode::GetImage() { return Cached(image); }
Ref<InputField> ViewNode::GetInputField() { return Cached(inputField); }
Ref<Toggle> ViewNode::GetToggle() { return Cached(toggle); }
Ref<ScrollRect> ViewNode::GetScrollRect() { return Cached(scrollRect); }

Ref<UiMeshEffect> ViewNode::GetCustomComponent() { return Cached(outline); }
Ref<SortingOffsetGroup> ViewNode::GetUiHelperComponent() const { return GetComponent<SortingOffsetGroup>(); }

void ViewNode::Init() {
  // The first match wins, so an object with a text prefix is never treated as an input field or
  // image.
  if (name.starts_with(ViewNodeName::TextIdPrefix)) {
    ShowNamedText(ViewNodeName::TextIdPrefix);
  } else if (name.starts_with(ViewNodeName::SecondTextIdPrefix)) {
    ShowNamedText(ViewNodeName::SecondTextIdPrefix);
  } else if (GetInputField()) {
    LocalizeFont();
  } else if (name.starts_with(ViewNodeName::ImagePrefix)) {
    LocalizeSprite();
  }
}

void ViewNode::ShowNamedText(std::string_view prefix) {
  const std::optional<int> textId = TryParseInt(Replace(name, prefix, ""));
  if (!textId) {
    Log::Error("{} does not end in a text id", name);
  } else if (GetText()) {
    UiUtil::SetTextById(text, *textId);
  }
}

void ViewNode::LocalizeFont() {
  const Ref<Font> font = inputField->GetFont();
  // A font without the language marker serves every language and stays. With no font at all, the
  // language font is loaded.
  if (font && !ContainsText(font->Name(), AssetName::LanguageMarker)) return;
  GameRoot& root = GameRoot::Instance();
  if (font && ContainsText(font->Name(), AssetName::LanguageMarker + LanguageName(root.GetLanguage())))
    return;
  root.GetAssetLoader()->Load(GameRoot::GetLanguageFontPath(), {this, &ViewNode::ApplyFont});
}

void ViewNode::ApplyFont(AssetRequest& request) {
  const Ref<Font> font = request.GetAsset<Font>();
  // The field is checked again because it may be gone by the time the font arrives.
  if (font && GetInputField()) inputField->SetFont(font);
}

void ViewNode::LocalizeSprite() {
  const Ref<Sprite> sprite = GetImage() ? image->GetSprite() : nullptr;
  if (sprite && ContainsText(sprite->Name(), AssetName::LanguageMarker))
    UiUtil::LoadSpriteInto(image, sprite->Name());
}

void ViewRegistry::Describe(TypeBuilder<ViewRegistry>& type) { type.Base<Behaviour>(); }

Ref<ViewNode> ViewRegistry::GetNode(std::string_view name) {
  BuildNodeTable();
  const auto found = nodes.find(name);
  return found == nodes.end() ? nullptr : found->second.Get();
}

void ViewRegistry::BuildNodeTable() {
  // The flag is set before the loop, so a call made while the nodes are being built returns at
  // once.
  if (std::exchange(built, true)) return;
  for (const Ref<Transform>& transform : GetComponentsInChildren<Transform>(true)) {
    const auto node = MakeShared<ViewNode>(transform->GetGameObject());
    nodes[node->Name()] = node;
    // Kept apart from the table, where a child with the same name would replace it.
    if (transform == GetTransform()) rootNode = node;
  }
}

void ViewRegistry::ShowIconRow(int count) {
  // With count 8 all six stars are active and stars 1 and 2 are upgraded, since 8 reaches 6 + 1
  // and 6 + 2 but not 6 + 3. With count 3, stars 1 to 3 are active and none is upgraded.
  for (int number = 1; number <= kIconsInRow; ++number) {
    const Ref<ViewNode> icon = GetNode(Format(ViewNodeName::Star, number));
    if (!icon) continue;
    UiUtil::SetActiveIfChanged(icon->GetGameObject(), count >= number);
    const bool upgraded = count >= kIconsInRow + number;
    UiUtil::LoadSpriteInto(icon->GetImage(),
                           upgraded ? AssetPath::StarSpriteUpgraded : AssetPath::StarSprite);
  }
}

}  // namespace game
