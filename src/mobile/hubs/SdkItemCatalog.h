#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "engine/render/Texture.h"
#include "util/Singletons.h"

namespace mobile {

/// An item of the phone's catalogue: its name, and its icon when the phone sent one.
class SdkCatalogItem : public base::SharedObject {
 public:
  SdkCatalogItem(std::string name, base::Ref<engine::Texture2D> icon) : Name(std::move(name)), Icon(icon) {}

  std::string Name;
  base::Ref<engine::Texture2D> Icon;
};

/// The catalogue of items that the phone described, by item id.
class SdkItemCatalog : public util::PluginMonoSingleton<SdkItemCatalog> {
 public:
  static void Describe(base::TypeBuilder<SdkItemCatalog>& type);

  void Awake() override;
  /// A second item under one id takes the first one's place.
  void Add(const std::string& id, base::Shared<SdkCatalogItem> item);
  /// Null when the catalogue holds no item of that id.
  base::Shared<SdkCatalogItem> Find(std::string_view id) const { return items.GetOr(id); }

 private:
  base::OrderedMap<std::string, base::Shared<SdkCatalogItem>> items;
};

/// The hub that asks the phone for catalogue items.
class SdkEventHubF : public util::PluginMonoSingleton<SdkEventHubF> {
 public:
  static void Describe(base::TypeBuilder<SdkEventHubF>& type);

  void Awake() override;
  /// Packs the two numbers and the ids for the phone; nothing leaves the desktop.
  void CallNative3(int32_t number1, int32_t number2, const std::vector<std::string>& ids);
};

}  // namespace mobile
