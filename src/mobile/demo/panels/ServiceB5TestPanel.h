#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "mobile/demo/panels/TestPanelBase.h"
#include "mobile/services/wrappers/ResultRecords.h"

namespace mobile {

class CodeMessageResultList;

/// The test bench of the saved-data service: eight buttons that send to two targets, list the items the
/// service holds, sort them into groups by their group text and act on single items and on groups of two or
/// more. What comes back is reported in the service log.
class ServiceB5TestPanel : public TestPanelBase {
 public:
  using Items = std::vector<base::Shared<ServiceRecordB6>>;
  using Groups = base::OrderedMap<std::string, Items>;

  static constexpr std::string_view kTitle = "Item requests";
  static constexpr std::string_view kReadyLabel = "Start service";
  static constexpr std::string_view kSendFirstLabel = "Send to first";
  static constexpr std::string_view kSendSecondLabel = "Send to second";
  static constexpr std::string_view kListLabel = "List items";
  static constexpr std::string_view kActLabel = "Act on first item";
  static constexpr std::string_view kRequestFirstLabel = "Request first";
  static constexpr std::string_view kRequestSecondLabel = "Request second";
  static constexpr std::string_view kPairsLabel = "Send to pairs";

  static constexpr std::string_view kSeparatorLine = "----------";
  static constexpr std::string_view kSendingLine = "Items: sending";
  static constexpr std::string_view kRequestingLine = "Items: requesting";
  static constexpr std::string_view kListingLine = "Items: listing";
  static constexpr std::string_view kActingLine = "Items: acting on the first item";
  static constexpr std::string_view kNoItemLine = "Items: no single item of the first target";
  static constexpr std::string_view kPairingLine = "Items: sending to the first pair";
  static constexpr std::string_view kNoPairLine = "Items: no paired group";
  static constexpr std::string_view kReadyLine = "Items: the service is ready";
  static constexpr std::string_view kNotReadyTitle = "Items";
  static constexpr std::string_view kNotReadyMessage = "The service could not start";
  static constexpr std::string_view kSentPrefix = "Items: sent, group ";
  static constexpr std::string_view kRequestedPrefix = "Items: requested ";
  static constexpr std::string_view kListPrefix = "Items: ";
  static constexpr std::string_view kListSuffix = " items arrived";
  static constexpr std::string_view kGroupPrefix = "Items: group ";
  static constexpr std::string_view kGroupedLine = "Items: grouped by group text";
  static constexpr std::string_view kPairsLine = "Items: the pairs answered";
  static constexpr std::string_view kPairedCountPrefix = "Items: paired groups = ";
  static constexpr std::string_view kSingleCountPrefix = "Items: single groups = ";
  static constexpr std::string_view kDataPrefix = "Items: data bytes = ";
  static constexpr std::string_view kErrorPrefix = "Items: failed, ";
  /// Between the message and the code of a failed list.
  static constexpr std::string_view kCodeSeparator = ", code ";

  static void Describe(base::TypeBuilder<ServiceB5TestPanel>& type);

  void DrawGui();

  void SendTo(std::string_view target);
  void RequestFor(std::string_view target);
  void RequestList();
  void ActOnFirstItem();
  void SendToPairs();

  /// The first item of the single group of the text; null when the text is not a single group.
  base::Shared<ServiceRecordB6> FirstItemFor(std::string_view group) const;
  /// The first paired group in table order; null when there is none.
  const Items* FirstPairedGroup() const;
  /// Logs the number of paired groups and gives it.
  int PairedGroupCount() const;
  /// Moves the single groups that hold two or more items to the paired table.
  void Regroup();

  void OnServiceReady(const base::Shared<CodeMessageResultList>& result);
  void OnSendResult(const base::Shared<SavedRecordResult>& result);
  void OnRequestResult(const base::Shared<SavedNameResult>& result);
  void OnItemList(const base::Shared<SavedListResultA>& result);
  void OnPairsResult(const base::Shared<SavedListResultB>& result);
  void OnItemAction(const base::Shared<SavedDataResult>& result);

  Groups SingleGroups;
  Groups PairedGroups;
  std::string FirstTarget = "first.target";
  std::string SecondTarget = "second.target";

 private:
  void OnGUI() override;
  void LogCounts() const;
};

}  // namespace mobile
