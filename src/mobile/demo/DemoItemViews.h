#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "mobile/records/SdkTitledRecord.h"

namespace mobile {

/// The id, name and icon of a catalogue item beside a world object.
class DemoItemView : public engine::Behaviour {
 public:
  static constexpr std::string_view kIdPrefix = "Item: ";
  static constexpr std::string_view kNamePrefix = "Name: ";

  static void Describe(base::TypeBuilder<DemoItemView>& type);

  void Awake() override;
  void Start() override;
  /// An id that the catalogue does not hold clears both texts and shows the placeholder.
  void Show(const std::string& itemId);
  /// Asks the phone for the item; nothing leaves the desktop.
  void Request();

  std::string id;
  base::Ref<engine::GameObject> icon;
  base::Ref<engine::GameObject> nameText;
  base::Ref<engine::GameObject> detailText;
  base::Ref<engine::Texture> placeholderTexture;
};

/// A titled record with the catalogue item it names.
class DemoItemDetails : public engine::Behaviour {
 public:
  static constexpr std::string_view kTitlePrefix = "Title: ";
  static constexpr std::string_view kStatePrefix = "State: ";

  static void Describe(base::TypeBuilder<DemoItemDetails>& type);

  void Awake() override;
  void Show(const SdkTitledRecord& record);

  base::Ref<engine::GameObject> icon;
  base::Ref<engine::GameObject> titleText;
  base::Ref<engine::GameObject> stateText;
  base::Ref<engine::GameObject> nameText;
  base::Ref<engine::GameObject> detailText;
  base::Ref<engine::Texture> placeholderTexture;
};

}  // namespace mobile
