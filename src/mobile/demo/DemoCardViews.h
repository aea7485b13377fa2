#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mobile/records/SdkTitledRecord.h"

namespace mobile {

/// Four texts and a picture made from a texture; the picture is made again only for a new key.
class DemoCardView : public engine::Behaviour {
 public:
  static constexpr std::string_view kPlaceholder = "...";

  static void Describe(base::TypeBuilder<DemoCardView>& type);

  void Awake() override;
  void SetContent(const std::string& first, const std::string& second, const std::string& newKey,
                  const std::string& fourth, const base::Ref<engine::Texture2D>& texture);
  void Clear();
  void Refresh();

  base::Ref<engine::Text> firstText;
  base::Ref<engine::Text> secondText;
  base::Ref<engine::Text> thirdText;
  base::Ref<engine::Text> fourthText;
  base::Ref<engine::Image> image;
  /// Shown by the third text.
  std::string key = std::string(kPlaceholder);
  std::string fourthValue = std::string(kPlaceholder);
  std::string firstValue = std::string(kPlaceholder);
  std::string secondValue = std::string(kPlaceholder);
  base::Ref<engine::Sprite> createdSprite;
  base::Ref<engine::Sprite> defaultSprite;
};

/// A titled record with the picture and name of the person it is about, as the profile table holds them.
class DemoProfileCardView : public engine::Behaviour {
 public:
  static constexpr std::string_view kTitleLabel = "Title: ";
  static constexpr std::string_view kStateLabel = "State: ";
  static constexpr std::string_view kIdLabel = "Id: ";
  static constexpr std::string_view kNameLabel = "Name: ";

  static void Describe(base::TypeBuilder<DemoProfileCardView>& type);

  void Awake() override;
  /// A person without a picture keeps the one shown; an id that the table does not hold shows the default.
  void Show(const SdkTitledRecord& record);

  base::Ref<engine::Image> image;
  base::Ref<engine::Text> firstText;
  base::Ref<engine::Text> secondText;
  base::Ref<engine::Text> thirdText;
  base::Ref<engine::Text> fourthText;
  std::string shownId;
  base::Ref<engine::Sprite> defaultSprite;
  base::Ref<engine::Sprite> createdSprite;
};

/// Hands a name and a code of exactly ten characters to the native side.
class DemoCodeForm : public engine::Behaviour {
 public:
  static constexpr int kCodeLength = 10;

  static void Describe(base::TypeBuilder<DemoCodeForm>& type);

  /// Nothing without a name or with a code of another length.
  void Submit();

  base::Ref<engine::Text> nameText;
  base::Ref<engine::Text> codeText;
};

}  // namespace mobile
