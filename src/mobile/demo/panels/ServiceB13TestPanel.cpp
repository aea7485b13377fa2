/*
 * Makes the catalogue service's activity readable in the service log and, separately, runs a round
 * trip through the stored preferences. The panel subscribes its handlers when it wakes; DrawGui
 * turns clicks into requests, and whatever the service raises comes back through those handlers.
 * PrefsStoreTest shares nothing with the panel: it does all its work once, in Start, and writes to
 * the engine's debug log instead.
 */
#include "mobile/demo/panels/ServiceB13TestPanel.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/application/Debug.h"
#include "engine/gui/Gui.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "mobile/services/PrefsBlob.h"
#include "mobile/services/ServiceLog.h"

namespace mobile {
namespace {

void Log(std::string text) { ServiceLog::Write(std::move(text)); }

}  // namespace

void ServiceB13TestPanel::Describe(base::TypeBuilder<ServiceB13TestPanel>& type) {
  type.Base<TestPanelBase>();
}

// Takes a plain number, so a state without a name of its own still gives readable text: 3 becomes
// "3".
std::string ServiceB13TestPanel::StateName(int32_t state) {
  return state == static_cast<int32_t>(CatalogueState::Unknown) ? "Unknown" : std::to_string(state);
}

// The two list events carry the same result type, so the compiler would not notice if their
// handlers were swapped: ListEventB brings the items, while ListEventA is logged only as success
// or failure.
void ServiceB13TestPanel::OnAwake() {
  ServiceWrapperB13::ListEventB().Add({this, &ServiceB13TestPanel::OnItemList});
  ServiceWrapperB13::ListEventA().Add({this, &ServiceB13TestPanel::OnResult});
  ServiceWrapperB13::StateEvent().Add({this, &ServiceB13TestPanel::OnStateChanged});
  ServiceWrapperB13::ItemEvent().Add({this, &ServiceB13TestPanel::OnItemEvent});
}

void ServiceB13TestPanel::OnResult(const CatalogueListResult& result) {
  if (result.IsSuccess()) {
    Log(std::string(kResultSuccess));
  } else {
    Log(std::string(kResultFailurePrefix) + result.Error()->Message());
  }
}

// A failure logs its message and stops. A success without a list logs nothing, and null entries
// within a list are skipped, so each logged line belongs to a real item.
void ServiceB13TestPanel::OnItemList(const CatalogueListResult& result) {
  if (!result.IsSuccess()) {
    Log(std::string(kListFailurePrefix) + result.Error()->Message());
    return;
  }
  if (!result.items) return;
  for (const base::Shared<CatalogueItem>& item : *result.items) {
    if (item) Log(std::string(kItemPrefix) + item->name + std::string(kItemSeparator) + item->id);
  }
}

// The parameter has no name because it is not used. The current item can be null even while the
// event is being handled, and then the "no item yet" line is logged.
void ServiceB13TestPanel::OnItemEvent(const CatalogueItem&) {
  const base::Ref<ServiceWrapperB13> service = ServiceWrapperB13::Instance();
  if (!service) return;
  const base::Shared<CatalogueItem>& current = service->CurrentItem();
  Log(current ? std::string(kCurrentItemPrefix) + current->name : std::string(kNoItem));
}

void ServiceB13TestPanel::OnStateChanged(CatalogueState) {
  if (const base::Ref<ServiceWrapperB13> service = ServiceWrapperB13::Instance())
    Log(std::string(kStatePrefix) + StateName(service->State()));
}

// Refreshes before reading the list, so the item is taken after that call. A missing list, an
// empty one and a null first entry all end in the same log line; the order of the tests keeps
// front() from being called on an empty list. The state is requested in either case.
void ServiceB13TestPanel::LogFirstItem(ServiceWrapperB13& service) {
  service.Refresh();
  const base::Shared<CatalogueItems>& items = service.Items();
  if (!items || items->empty() || !items->front()) {
    Log(std::string(kNoItems));
  } else {
    Log(items->front()->name);
    service.ItemIds({items->front()});
  }
  service.RequestState();
}

void ServiceB13TestPanel::DrawGui() {
  using engine::GUI::Button;
  ResetLayout();
  engine::GUI::Label(Title(), kTitle, LabelStyle);
  // Collects the clicks first and acts after the last button, so the early return below never cuts
  // the drawing short. On passes without a click, the service is not looked up at all.
  const bool request = Button(FirstRow(), kRequestListLabel);
  const bool first = Button(NextColumn(), kFirstItemLabel);
  engine::GUI::Label(SectionHeading(), kHeading, LabelStyle);
  const bool secondList = Button(FirstRow(), kSecondListLabel);
  const bool restore = Button(NextColumn(), kRestoreLabel);
  const bool state = Button(NextRow(), kStateLabel);
  const bool refresh = Button(NextColumn(), kRefreshLabel);
  const bool confirm = Button(NextColumn(), kConfirmLabel);
  if (!(request || first || secondList || restore || state || refresh || confirm)) return;
  // Only while the game quits is there no service; a click then does nothing.
  const base::Ref<ServiceWrapperB13> service = ServiceWrapperB13::Instance();
  if (!service) return;
  if (request) service->RequestList();
  if (first) LogFirstItem(*service);
  if (secondList) service->RequestListB();
  if (restore) service->Restore();
  if (state) service->RequestState();
  if (refresh) service->Refresh();
  if (confirm) service->Confirm({});
}

void PrefsStoreTest::Describe(base::TypeBuilder<PrefsStoreTest>& type) { type.Base<engine::Behaviour>(); }

// Each value is saved before it is loaded under the same key, so the log shows what came back from
// the store. Only the text key is deleted afterwards; the texture and the bytes stay in the
// preferences.
void PrefsStoreTest::Start() {
  PrefsBlobStore::SaveText(kTextKey, kText);
  engine::Debug::Log(PrefsBlobStore::LoadText(kTextKey));
  PrefsBlobStore::Delete(kTextKey);

  // The created texture and the loaded one are destroyed separately, and only after the loaded
  // one's size has been logged. If the size survives the trip, the line reads "Texture 1 x 1".
  engine::Texture2D& texture = engine::Texture2D::Create(engine::Bitmap(1, 1));
  PrefsBlobStore::SaveTexture(kTextureKey, texture);
  engine::Texture2D& loaded = PrefsBlobStore::LoadTexture(kTextureKey);
  engine::Debug::Log(fmt::format("Texture {} x {}", loaded.Width(), loaded.Height()));
  engine::Destroy(loaded);
  engine::Destroy(texture);

  PrefsBlobStore::SaveBytes(kBytesKey, kBytes);
  // Logged as hex, because raw bytes need not be printable and a zero byte could cut a text short.
  engine::Debug::Log("Bytes " + base::ToHex(PrefsBlobStore::LoadBytes(kBytesKey)));
}

}  // namespace mobile
