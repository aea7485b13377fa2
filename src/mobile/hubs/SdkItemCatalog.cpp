#include "mobile/hubs/SdkItemCatalog.h"

#include "engine/scene/GameObject.h"
#include "mobile/native/SdkNativeCalls.h"

namespace mobile {

void SdkItemCatalog::Describe(base::TypeBuilder<SdkItemCatalog>& type) {
  type.Base<util::SingletonBehaviour>();
}

void SdkItemCatalog::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkItemCatalog::Add(const std::string& id, base::Shared<SdkCatalogItem> item) {
  items.Set(id, std::move(item));
}

void SdkEventHubF::Describe(base::TypeBuilder<SdkEventHubF>& type) { type.Base<util::SingletonBehaviour>(); }

void SdkEventHubF::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkEventHubF::CallNative3(int32_t number1, int32_t number2, const std::vector<std::string>& ids) {
  SdkNativeCalls::HubFRequest(number1, number2, ids);
}

}  // namespace mobile
