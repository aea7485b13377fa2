#pragma once

#include <string_view>

#include "base/Describe.h"
#include "base/Text.h"
#include "engine/scene/Behaviour.h"
#include "mobile/demo/panels/TestPanelBase.h"
#include "mobile/services/wrappers/CatalogueService.h"

namespace mobile {

/// Drives the catalogue service by hand: it logs the service's four events, and its buttons call the
/// service's requests, which have no effect on this platform.
class ServiceB13TestPanel : public TestPanelBase {
 public:
  static constexpr std::string_view kTitle = "Catalogue service";
  static constexpr std::string_view kHeading = "More requests";
  static constexpr std::string_view kRequestListLabel = "Request list";
  static constexpr std::string_view kFirstItemLabel = "First item";
  static constexpr std::string_view kSecondListLabel = "Second list";
  static constexpr std::string_view kRestoreLabel = "Restore";
  static constexpr std::string_view kStateLabel = "Request state";
  static constexpr std::string_view kRefreshLabel = "Refresh";
  static constexpr std::string_view kConfirmLabel = "Confirm none";
  static constexpr std::string_view kResultSuccess = "Catalogue: the request succeeded";
  static constexpr std::string_view kResultFailurePrefix = "Catalogue: the request failed: ";
  static constexpr std::string_view kItemPrefix = "Catalogue item: ";
  static constexpr std::string_view kItemSeparator = " / ";
  static constexpr std::string_view kListFailurePrefix = "Catalogue: the list failed: ";
  static constexpr std::string_view kCurrentItemPrefix = "Catalogue current item: ";
  static constexpr std::string_view kStatePrefix = "Catalogue state: ";
  static constexpr std::string_view kNoItem = "Catalogue: no item yet";
  static constexpr std::string_view kNoItems = "Catalogue: the list holds no item";

  static void Describe(base::TypeBuilder<ServiceB13TestPanel>& type);

  void OnResult(const CatalogueListResult& result);
  void OnItemList(const CatalogueListResult& result);
  /// Logs the service's current item, not the one that came.
  void OnItemEvent(const CatalogueItem& item);
  /// Logs the service's current state, not the one that came.
  void OnStateChanged(CatalogueState state);
  void DrawGui();

  /// "Unknown" for 0, the number for any other state.
  static std::string StateName(int32_t state);

 private:
  void OnAwake() override;
  void OnGUI() override { DrawGui(); }
  void LogFirstItem(ServiceWrapperB13& service);
};

/// On start stores a text, a picture and bytes in the player preferences, reads each back into the log, and
/// removes the text again.
class PrefsStoreTest : public engine::Behaviour {
 public:
  static constexpr std::string_view kTextKey = "PrefsStoreTest.text";
  static constexpr std::string_view kTextureKey = "PrefsStoreTest.texture";
  static constexpr std::string_view kBytesKey = "PrefsStoreTest.bytes";
  static constexpr std::string_view kText = "stored and read back";
  /// Covers a zero byte and the high bit.
  static constexpr std::string_view kBytes{"\x00\x01\x7f\x80\xfe\xff", 6};

  static void Describe(base::TypeBuilder<PrefsStoreTest>& type);

 private:
  void Start() override;
};

}  // namespace mobile
