#pragma once

#include <string_view>

#include "base/Describe.h"
#include "engine/scene/Behaviour.h"
#include "mobile/demo/panels/TestPanelBase.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/wrappers/KeyValueService.h"
#include "mobile/services/wrappers/ServiceSingletonBase.h"

namespace mobile {

/// Drives the phone's key-value store: three columns, one for each key, each with a button that stores a
/// value under the key and one that asks for it, and a button that goes back to the scene menu. Stored and
/// fetched values are answered by the phone; lists of values are logged, one line a value.
class ServiceB9TestPanel : public TestPanelBase {
 public:
  static constexpr std::string_view kKeyText = "demo.text";
  static constexpr std::string_view kKeyStep = "demo.step";
  static constexpr std::string_view kKeyBytes = "demo.bytes";
  static constexpr std::string_view kValueText = "A text from the key-value panel";
  static constexpr std::string_view kBytesText = "Bytes from the key-value panel";
  static constexpr std::string_view kMenuScene = "MobileDemoMenu";

  static constexpr std::string_view kStoreTextLabel = "Store text";
  static constexpr std::string_view kFetchTextLabel = "Fetch text";
  static constexpr std::string_view kRaiseStepLabel = "Raise step";
  static constexpr std::string_view kFetchStepLabel = "Fetch step";
  static constexpr std::string_view kStoreBytesLabel = "Store bytes";
  static constexpr std::string_view kFetchBytesLabel = "Fetch bytes";
  static constexpr std::string_view kMenuLabel = "Scene menu";

  static constexpr std::string_view kResultTitle = "Key-value store";
  static constexpr std::string_view kSucceededText = "The store did it";
  static constexpr std::string_view kFailedText = "The store failed";
  static constexpr std::string_view kErrorText = "The value could not be read";
  static constexpr std::string_view kListPrefix = "Key-value list entry: ";
  static constexpr std::string_view kListSuffix = " (listed)";

  static void Describe(base::TypeBuilder<ServiceB9TestPanel>& type);

  /// Starts listening to the store's outcomes, values and lists.
  void Subscribe();
  /// Stops listening to outcomes and values; the lists are still logged.
  void Unsubscribe();
  void DrawGui();

  void OnResult(const CodeMessageResultList& result);
  void OnItem(const ServiceRecordB9& record);
  void OnItemList(const KeyValueList& records);

  /// Raised by 1.1 on every click of the step button.
  float Step = 1.1f;

 private:
  void OnEnable() override { Subscribe(); }
  void OnDisable() override { Unsubscribe(); }
  void OnGUI() override { DrawGui(); }
};

/// Watches the phone's results of the game's start: it logs two of the plain signals, shows the pair and text
/// results in a popup, and two seconds after it starts asks for the results that waited, showing those that
/// are not empty.
class PendingResultWatcher : public engine::Behaviour {
 public:
  static constexpr float kCheckDelaySeconds = 2.0f;
  static constexpr std::string_view kPairTitle = "A link arrived";
  static constexpr std::string_view kWaitingTextTitle = "A waiting text";
  static constexpr std::string_view kTextTitle = "A text arrived";
  static constexpr std::string_view kSecondLine = "The start service signalled twice";
  static constexpr std::string_view kThirdLine = "The start service signalled three times";

  static void Describe(base::TypeBuilder<PendingResultWatcher>& type);

  void OnStartup();
  /// Stops watching the signals and the pair; a text still shows.
  void Unsubscribe();
  void CheckPending();

  void OnSecondEvent();
  void OnThirdEvent();
  void OnPairResult(const ServiceUriPair& pair);
  void OnTextResult(const ServiceUriText& text);

 private:
  void Start() override { OnStartup(); }
  void OnDisable() override { Unsubscribe(); }
};

}  // namespace mobile
