/*
 * Drives the promo connector and its request bridges from buttons and logs each answer. A typical
 * request fills a builder, hangs a handler on the built request and sends it through a bridge; the
 * answer comes back to that handler, which logs the success flag and, where there is more to show,
 * the contents. The item list answer is kept in storedItems, which the item details request then
 * walks, so the list must have been fetched first. The connector's state decides which texture the
 * demo objects show.
 */
#include "mobile/demo/RecordServicesDemo.h"

#include <string>

#include "engine/application/Debug.h"
#include "engine/scene/World.h"
#include "mobile/promo/PromoConnector.h"
#include "mobile/promo/PromoConstants.h"
#include "mobile/promo/PromoRequestBridges.h"
#include "mobile/services/SdkUtil.h"

namespace mobile {

namespace {

// The request tables count their places from 1.
const base::Shared<PromoRecordTable>& Table(int place) { return PromoRecordTable::At(place + 1); }

void Line(const std::string& text) { engine::Debug::Log(text); }

std::string Flag(bool value) { return value ? "True" : "False"; }

// Takes the common base of the results, so one helper serves handlers with different result types.
void SuccessLine(std::string_view label, const CodeMessageResultList& result) {
  Line(std::string(label) + Flag(result.IsSuccess()));
}

// An entry without an owner is logged with an empty name; the check keeps a null pointer from
// being read.
std::string OwnerName(const base::Shared<PromoRecordTable>& owner) { return owner ? owner->Value() : ""; }
// Only the board's Constant may be null here; the board itself is read without a check and must
// exist.
std::string OwnerNameOf(const base::Shared<PromoSpanRecord>& board) {
  return board->Constant ? board->Constant->Value() : "";
}

/// A source's kind by its member name.
std::string SourceTypeName(int32_t type) {
  constexpr std::string_view kNames[] = {"Catalogue", "Offer", "Reward"};
  // Both bounds are checked before the array is indexed: 1 gives "Offer", while -1 and 3 are
  // outside the three names and come back as "-1" and "3".
  return type >= 0 && type < 3 ? std::string(kNames[type]) : std::to_string(type);
}

/// A bucket's kind by its member name.
std::string BucketTypeName(int32_t type) {
  constexpr std::string_view kNames[] = {"Daily", "Weekly", "Monthly", "Seasonal", "Lifetime"};
  // The last named kind is 4, "Lifetime"; 5 is logged as "5". A new name needs the bound raised
  // along with the array.
  return type >= 0 && type < 5 ? std::string(kNames[type]) : std::to_string(type);
}

void MapBlock(const base::OrderedMap<std::string, std::string>& values) {
  Line("Values: " + std::to_string(values.size()) + " entries");
  for (const auto& [key, value] : values) Line("  key " + key + " = " + value);
}

void EntryLine(int counter, const PromoPoint& entry) {
  Line("Entry " + std::to_string(counter) + ", owner " + OwnerName(entry.Kind()) + ", from " +
       std::to_string(entry.StartTime()) + ", to " + std::to_string(entry.EndTime()));
  MapBlock(entry.Values());
}

// Group numbers run through the whole list, but entry numbers start again at 1 in each group, so
// the first entry of group 2 is logged as "Entry 1". An empty list logs nothing.
void GroupLines(const std::vector<base::Shared<PromoSeries>>& groups) {
  int groupCounter = 1;
  for (const base::Shared<PromoSeries>& group : groups) {
    Line("Group " + std::to_string(groupCounter++) + ", owner " + OwnerName(group->Kind()));
    Line("Entries in the group: " + std::to_string(group->Points().size()));
    int entryCounter = 1;
    for (const base::Shared<PromoPoint>& entry : group->Points()) EntryLine(entryCounter++, *entry);
  }
}

// Request is deduced from the first argument alone, and the handler must then take exactly that
// request's ResultType. A handler for another result type does not compile.
template <class Request>
void Listen(const base::Shared<Request>& request, RecordServicesDemo* owner,
            void (RecordServicesDemo::*handler)(const typename Request::ResultType&)) {
  request->Completed += {owner, handler};
}

}  // namespace

void RecordServicesDemo::Describe(base::TypeBuilder<RecordServicesDemo>& type) {
  type.Base<engine::Behaviour>()
      .Field("sceneReference1", &RecordServicesDemo::sceneReference1)
      .Field("sceneReference2", &RecordServicesDemo::sceneReference2)
      .Field("sceneReference3", &RecordServicesDemo::sceneReference3)
      .Field("sceneReference4", &RecordServicesDemo::sceneReference4)
      .Field("statusText", &RecordServicesDemo::statusText)
      .Field("textureObjects", &RecordServicesDemo::textureObjects)
      .Field("sceneReference7", &RecordServicesDemo::sceneReference7)
      .Field("sceneReference8", &RecordServicesDemo::sceneReference8)
      .Field("sceneReference9", &RecordServicesDemo::sceneReference9)
      .Field("sceneReference10", &RecordServicesDemo::sceneReference10)
      .Field("sceneReference11", &RecordServicesDemo::sceneReference11)
      .Field("sceneReference12", &RecordServicesDemo::sceneReference12)
      .Field("sceneReference13", &RecordServicesDemo::sceneReference13)
      .Field("sceneReference14", &RecordServicesDemo::sceneReference14)
      .Field("sceneReference15", &RecordServicesDemo::sceneReference15)
      .Field("sceneReference16", &RecordServicesDemo::sceneReference16)
      .Method("ShowIdleText", &RecordServicesDemo::ShowIdleText)
      .Method("RefreshTextures", &RecordServicesDemo::RefreshTextures)
      .Method("InitStartService", &RecordServicesDemo::InitStartService)
      .Method("RequestItemList", &RecordServicesDemo::RequestItemList)
      .Method("RequestItemDetails", &RecordServicesDemo::RequestItemDetails)
      .Method("RequestOwnerList", &RecordServicesDemo::RequestOwnerList)
      .Method("RequestTargetB1", &RecordServicesDemo::RequestTargetB1)
      .Method("RequestTargetB2", &RecordServicesDemo::RequestTargetB2)
      .Method("RequestRecentC", &RecordServicesDemo::RequestRecentC)
      .Method("SubmitC", &RecordServicesDemo::SubmitC)
      .Method("RequestTargetC", &RecordServicesDemo::RequestTargetC)
      .Method("RequestRecentA", &RecordServicesDemo::RequestRecentA)
      .Method("RequestTargetA", &RecordServicesDemo::RequestTargetA)
      .Method("CallA2", &RecordServicesDemo::CallA2)
      .Method("CallA3", &RecordServicesDemo::CallA3)
      .Method("CallA1", &RecordServicesDemo::CallA1);
}

// Reads the world's clock on each call and works in UTC. 0 gives the present and 7 the moment a
// week earlier; a negative count would reach into the future.
int64_t RecordServicesDemo::SecondsBeforeNow(int days) {
  const base::Clock& clock = engine::World::Current().GetClock();
  return SdkUtil::ToUnixSeconds(clock.UtcNow().AddDays(-days), clock);
}

void RecordServicesDemo::ShowIdleText() {
  // Checked before anything changes, so a missing text leaves the textures as they were.
  if (!statusText) throw base::NullError("RecordServicesDemo: the status text is missing");
  DemoText::SetText(statusText, kIdleText);
  RefreshTextures();
}

int RecordServicesDemo::RefreshTextures() {
  // Every state other than NotConnected counts as started, not just a finished connection.
  const bool started = PromoConnector::Instance()->State() != PromoConnector::NotConnected;
  for (const base::Ref<DemoObject>& object : textureObjects) {
    if (!object) continue;
    if (started) {
      object->SetTextureB();
    } else {
      object->SetTextureA();
    }
  }
  // Counts the slots and not the objects changed: three slots with one empty return 3.
  return static_cast<int>(textureObjects.size());
}

void RecordServicesDemo::InitStartService() {
  PromoConnector& connector = *PromoConnector::Instance();
  // The stored places start at 0 and the value tables at 1, so place 0 picks At(1).
  for (const int place : kFirstIds) connector.AddOptionA(PromoValueTableA::At(place + 1));
  for (const int place : kSecondIds) connector.AddOptionB(PromoValueTableB::At(place + 1));
  // The options and the handler are in place before Connect, so they apply to this attempt and a
  // result delivered during the call is not missed.
  connector.ConnectResult += {this, &RecordServicesDemo::OnStartResult};
  connector.Connect();
}

void RecordServicesDemo::RequestItemList() {
  PromoRequestEBuilder builder;
  for (const int place : kListItems) builder.AddEntry(Table(place));
  for (const int32_t number : kListNumbers) builder.AddKind(number);
  Listen(builder.Build(), this, &RecordServicesDemo::OnItemListResult);
  // The handler sits on the request object itself, so this second Build() has to hand back the
  // object that Listen was given, or the answer would go unheard. The other requests sent this way
  // rely on the same thing.
  PromoRequestBridgeC::Instance()->SendE(builder.Build());
}

void RecordServicesDemo::RequestItemDetails() {
  int counter = 1;
  // Walks a copy of the list, because OnItemListResult replaces storedItems and an answer that
  // arrives while the requests go out would otherwise invalidate the loop. Before the first
  // successful list the copy is empty and nothing is sent.
  for (const base::Shared<PromoSource>& item : std::vector(storedItems)) {
    Line("Item " + std::to_string(counter++));
    Line(SourceTypeName(item->SourceType()));
    for (const std::string& text : {OwnerName(item->Kind()), item->Text1(), item->Text2(), item->Text3(),
                                    item->Text4(), item->Text5()}) {
      Line(text);
    }
    // A new builder for each item keeps its request and its three handlers apart from those of the
    // other items.
    PromoRequestDBuilder builder;
    builder.SetItem(base::MakeShared<PromoRecordTable>(item->Text1()))
        .SetPair(kDetailPair, static_cast<PromoEnumA>(kDetailPair));
    const base::Shared<PromoRequestD>& request = builder.Build();
    // This request reports through three events in place of a single Completed, so the handlers
    // are added by hand instead of through Listen. All three are attached before the request is
    // sent.
    request->First += {this, &RecordServicesDemo::OnItemCountA};
    request->Second += {this, &RecordServicesDemo::OnItemCountB};
    request->Third += {this, &RecordServicesDemo::OnItemDetail};
    PromoRequestBridgeC::Instance()->SendD(request);
  }
}

void RecordServicesDemo::RequestOwnerList() {
  PromoRequestJBuilder builder;
  Listen(builder.Build(), this, &RecordServicesDemo::OnOwnerListResult);
  PromoRequestBridgeB::Instance()->SendJ(builder.Build());
}

// The two target requests carry the table value's text as their value.
void RecordServicesDemo::RequestTargetB1() {
  PromoRequestHBuilder builder;
  builder.SetValue(base::MakeShared<PromoConstants>(Table(kTarget)->Value()));
  Listen(builder.Build(), this, &RecordServicesDemo::OnTargetB1Result);
  PromoRequestBridgeB::Instance()->SendH(builder.Build());
}

// Differs from RequestTargetB1 in the request type, the handler and the bridge call; the value is
// built from the same table place.
void RecordServicesDemo::RequestTargetB2() {
  PromoRequestKBuilder builder;
  builder.SetValue(base::MakeShared<PromoConstants>(Table(kTarget)->Value()));
  Listen(builder.Build(), this, &RecordServicesDemo::OnTargetB2Result);
  PromoRequestBridgeB::Instance()->SendK(builder.Build());
}

void RecordServicesDemo::RequestRecentC() {
  PromoRequestCBuilder builder;
  builder.SetText(std::string(kRecentCText))
      .SetItem(base::MakeShared<PromoConstants>(Table(kTarget)->Value()))
      .SetSpan(SecondsBeforeNow(kRecentCDays), SecondsBeforeNow(0), static_cast<PromoEnumA>(kRangeCount));
  Listen(builder.Build(), this, &RecordServicesDemo::OnRecentCResult);
  PromoRequestBridgeD::Instance()->SendC(builder.Build());
}

void RecordServicesDemo::SubmitC() {
  PromoRequestFBuilder builder;
  builder.SetText1(std::string(kSubmitTarget))
      .SetText2(std::string(kSubmitSecond))
      .SetText3(std::string(kSubmitData))
      .SetPair(SecondsBeforeNow(0), static_cast<PromoEnumA>(kRangeCount))
      .SetConstant(PromoConstants::At(kSubmitExtra + 1));
  Listen(builder.Build(), this, &RecordServicesDemo::OnSubmitCResult);
  PromoRequestBridgeD::Instance()->SendF(builder.Build());
}

void RecordServicesDemo::RequestTargetC() {
  PromoRequestGBuilder builder;
  builder.SetText(std::string(kTargetCText));
  Listen(builder.Build(), this, &RecordServicesDemo::OnTargetCResult);
  PromoRequestBridgeD::Instance()->SendG(builder.Build());
}

void RecordServicesDemo::RequestRecentA() {
  PromoRequestBBuilder builder;
  builder
      .SetTimeRange(SecondsBeforeNow(kRecentADays), SecondsBeforeNow(0), static_cast<PromoEnumA>(kRangeCount))
      .SetEntries(Table(kTarget), Table(kSecondItem))
      .SetRangeMode1(1, static_cast<PromoEnumA>(0));
  Listen(builder.Build(), this, &RecordServicesDemo::OnRecentAResult);
  PromoRequestBridgeA::Instance()->SendB(builder.Build());
}

void RecordServicesDemo::RequestTargetA() {
  PromoRequestABuilder builder;
  builder.SetEntry(Table(kTarget));
  Listen(builder.Build(), this, &RecordServicesDemo::OnTargetAResult);
  PromoRequestBridgeA::Instance()->SendA(builder.Build());
}

// The three fixed calls attach no handler, so this class logs nothing for them.
void RecordServicesDemo::CallA2() { PromoRequestBridgeA::Instance()->SendFixed2(); }
void RecordServicesDemo::CallA3() { PromoRequestBridgeA::Instance()->SendFixed3(); }
void RecordServicesDemo::CallA1() { PromoRequestBridgeA::Instance()->SendFixed1(); }

// Handles both outcomes of InitStartService. On failure the code and message go to the debug texts
// and the log, while the status text returns to its idle wording.
void RecordServicesDemo::OnStartResult(const PromoConnectResult& result) {
  Line("Connected: " + Flag(result.IsSuccess()));
  if (result.IsSuccess()) {
    SetDebugTexts(kSignedInText);
    DemoText::SetText(statusText, kSignedInText);
  } else {
    // The error is read only on this branch, since it is dereferenced without a check and is
    // needed only when the connection failed.
    const CodeMessageResult& error = *result.Error();
    const std::string text = "Code " + std::to_string(error.Code()) + ", message " + error.Message();
    SetDebugTexts(text);
    DemoText::SetText(statusText, kIdleText);
    Line(text);
  }
  // Runs after success and failure alike, so that the textures follow the connector's current
  // state.
  RefreshTextures();
}

void RecordServicesDemo::OnItemListResult(const PromoResultE& result) {
  Line("Item list of request " + std::to_string(result.RequestId));
  // A failed answer leaves the earlier list in place, so item details can still be requested for
  // it.
  if (result.IsSuccess()) storedItems = result.Entries;
}

void RecordServicesDemo::OnItemCountA(int32_t number) { Line("First notice of " + std::to_string(number)); }
void RecordServicesDemo::OnItemCountB(int32_t number) { Line("Second notice of " + std::to_string(number)); }

// Logs the values in the same layout as MapBlock but leaves out the start and end times that
// EntryLine prints.
void RecordServicesDemo::OnItemDetail(int32_t number, const PromoPoint& detail) {
  Line("Detail of " + std::to_string(number) + ", owner " + OwnerName(detail.Kind()));
  Line("Values: " + std::to_string(detail.Values().size()) + " entries");
  for (const auto& [key, value] : detail.Values()) Line("  key " + key + " = " + value);
}

// A failed answer logs just the flag and stops before the owners are read; the list handlers below
// follow the same pattern.
void RecordServicesDemo::OnOwnerListResult(const PromoResultJ& result) {
  SuccessLine("Owner list ok: ", result);
  if (!result.IsSuccess()) return;
  for (const base::Shared<PromoRecordTable>& owner : result.Kinds) Line("Owner " + OwnerName(owner));
}

// This handler and the two after it take the base result, so the success flag is all they report.
void RecordServicesDemo::OnTargetB1Result(const CodeMessageResultList& result) {
  SuccessLine("First target ok: ", result);
}
void RecordServicesDemo::OnTargetB2Result(const CodeMessageResultList& result) {
  SuccessLine("Second target ok: ", result);
}
void RecordServicesDemo::OnSubmitCResult(const CodeMessageResultList& result) {
  SuccessLine("Submission ok: ", result);
}

void RecordServicesDemo::OnTargetAResult(const PromoResultA& result) {
  SuccessLine("Target entries ok: ", result);
  if (!result.IsSuccess()) return;
  // A successful answer must carry its series, so a null one is raised as an error and not shown
  // as an empty list. A series without points is accepted and adds no lines.
  if (!result.Entries) throw base::NullError("RecordServicesDemo: a successful answer without its entries");
  int counter = 0;
  for (const base::Shared<PromoPoint>& entry : result.Entries->Points()) EntryLine(counter++, *entry);
}

void RecordServicesDemo::OnRecentAResult(const PromoResultB& result) {
  SuccessLine("Recent entries ok: ", result);
  if (!result.IsSuccess()) return;
  // The flag chooses which list is read: false logs Groups directly, true goes through Buckets and
  // logs the series inside each one.
  if (!result.Grouped) {
    GroupLines(result.Groups);
    return;
  }
  int counter = 1;
  for (const base::Shared<PromoBucket>& ranked : result.Buckets) {
    Line("Ranked " + std::to_string(counter++) + ", kind " + BucketTypeName(ranked->BucketType()) +
         ", from " + std::to_string(ranked->StartTime()) + ", to " + std::to_string(ranked->EndTime()));
    // Each bucket starts its own GroupLines call, so group numbers begin again at 1 under every
    // "Ranked" line.
    GroupLines(ranked->Series());
  }
}

void RecordServicesDemo::OnRecentCResult(const PromoSpanResult& result) {
  SuccessLine("Recent boards ok: ", result);
  if (!result.IsSuccess()) return;
  Line("Boards: " + std::to_string(result.Records.size()));
  int counter = 1;
  for (const base::Shared<PromoSpanRecord>& board : result.Records) {
    Line("Board " + std::to_string(counter++) + ", id " + board->TextA + ", second " + board->TextB +
         ", from " + std::to_string(board->Start) + ", to " + std::to_string(board->End) + ", owner " +
         OwnerNameOf(board) + ", fourth " + board->TextD);
    Line("Groups on the board: " + std::to_string(board->Groups.size()));
    // Logs the board's groups with the same helper as the recent entries, so a change to its
    // layout shows in both answers.
    GroupLines(board->Groups);
  }
}

// Takes the same result type as OnRecentCResult, so the check in Listen would not notice the two
// being swapped. This one adds TextC to each line but logs neither a running number nor the
// groups.
void RecordServicesDemo::OnTargetCResult(const PromoSpanResult& result) {
  SuccessLine("Target boards ok: ", result);
  if (!result.IsSuccess()) return;
  Line("Boards: " + std::to_string(result.Records.size()));
  for (const base::Shared<PromoSpanRecord>& board : result.Records) {
    Line("Board " + board->TextA + ", from " + std::to_string(board->Start) + ", to " +
         std::to_string(board->End) + ", second " + board->TextB + ", third " + board->TextC + ", owner " +
         OwnerNameOf(board) + ", fourth " + board->TextD);
  }
}

}  // namespace mobile
