#include "mobile/hubs/SdkItemReceiver.h"

#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/native/MainNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceRunners.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

using RecordText::Int;
using RecordText::Long;
using RecordText::Piece;

// The twelve fields of an item from the index, all checked before anything is stored.
SdkItemRecord ReadItem(const std::vector<std::string>& fields, size_t i, std::string_view where) {
  SdkItemRecord item;
  item.Id = Piece(fields, i, where);
  item.TextA = Piece(fields, i + 1, where);
  item.TextB = Piece(fields, i + 2, where);
  item.FirstPictureUrl = Piece(fields, i + 3, where);
  item.SecondPictureUrl = Piece(fields, i + 4, where);
  item.Kind = Int(Piece(fields, i + 5, where), where);
  item.NumberA = Long(Piece(fields, i + 6, where), where);
  item.NumberB = Long(Piece(fields, i + 7, where), where);
  item.NumberC = Long(Piece(fields, i + 8, where), where);
  item.Payload = Piece(fields, i + 9, where);
  item.NumberD = Long(Piece(fields, i + 10, where), where);
  item.NumberE = Long(Piece(fields, i + 11, where), where);
  return item;
}

}  // namespace

void SdkItemRecord::FetchFirstPicture() {
  if (FirstPicture) return;
  ServiceRunner::EnsureAndSubscribe(
      FirstPictureUrl, {this, [this](base::Ref<engine::Texture2D> texture) { FirstPicture = texture; }});
}

void SdkItemRecord::FetchSecondPicture() {
  if (SecondPicture) return;
  ServiceRunner::EnsureAndSubscribe(
      SecondPictureUrl, {this, [this](base::Ref<engine::Texture2D> texture) { SecondPicture = texture; }});
}

void SdkItemReceiver::Describe(base::TypeBuilder<SdkItemReceiver>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnItemResultA", &SdkItemReceiver::OnItemResultA)
      .Method("OnItemResultB", &SdkItemReceiver::OnItemResultB)
      .Method("OnItem", &SdkItemReceiver::OnItem)
      .Method("OnItemList", &SdkItemReceiver::OnItemList);
}

std::string SdkItemReceiver::KindListText(const std::vector<SdkEnumH>& kinds) {
  std::string text;
  for (const SdkEnumH kind : kinds) text += std::to_string(static_cast<int32_t>(kind)) + ",";
  while (!text.empty() && text.back() == ',') text.pop_back();
  return text;
}

void SdkItemReceiver::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkItemReceiver::RequestDefaultKinds(int32_t flag) {
  RequestKinds(flag, {kDefaultKinds.begin(), kDefaultKinds.end()});
}

void SdkItemReceiver::RequestKinds(int32_t flag, const std::vector<SdkEnumH>& kinds) {
  if (SdkEventHubC::IsReadyStatic()) MainNativeCallsC::CallWithStringIntB(KindListText(kinds), flag);
}

void SdkItemReceiver::RequestDefaultKindsPlain() {
  RequestKindsPlain({kDefaultKinds.begin(), kDefaultKinds.end()});
}

void SdkItemReceiver::RequestKindsPlain(const std::vector<SdkEnumH>& kinds) {
  if (SdkEventHubC::IsReadyStatic()) MainNativeCallsC::CallWithString(KindListText(kinds));
}

void SdkItemReceiver::RequestById(std::optional<std::string> id) {
  if (SdkEventHubC::IsReadyStatic()) MainNativeCallsC::CallWithStringB(std::move(id));
}

base::Shared<SdkItemRecord> SdkItemReceiver::GetOrCreateItem(const std::string& id) const {
  if (const base::Shared<SdkItemRecord>* item = Items.Find(id)) return *item;
  auto item = base::MakeShared<SdkItemRecord>();
  item->Id = id;
  return item;
}

std::vector<base::Shared<SdkItemRecord>> SdkItemReceiver::GetAllItems() const {
  std::vector<base::Shared<SdkItemRecord>> all;
  for (const auto& [id, item] : Items) all.push_back(item);
  return all;
}

std::vector<base::Shared<SdkItemRecord>> SdkItemReceiver::GetItemsOfKind(int32_t kind) const {
  std::vector<base::Shared<SdkItemRecord>> found;
  for (const auto& [id, item] : Items) {
    if (item->Kind == kind) found.push_back(item);
  }
  return found;
}

void SdkItemReceiver::StoreItem(const SdkItemRecord& read) {
  base::Shared<SdkItemRecord>& item = Items.GetOrAdd(read.Id);
  if (!item) item = base::MakeShared<SdkItemRecord>();
  const base::Ref<engine::Texture2D> first = item->FirstPicture;
  const base::Ref<engine::Texture2D> second = item->SecondPicture;
  item->Id = read.Id;
  item->TextA = read.TextA;
  item->TextB = read.TextB;
  item->FirstPictureUrl = read.FirstPictureUrl;
  item->SecondPictureUrl = read.SecondPictureUrl;
  item->Kind = read.Kind;
  item->NumberA = read.NumberA;
  item->NumberB = read.NumberB;
  item->NumberC = read.NumberC;
  item->Payload = read.Payload;
  item->NumberD = read.NumberD;
  item->NumberE = read.NumberE;
  item->FirstPicture = first;
  item->SecondPicture = second;
  if (SdkSettingsAsset::Instance().AutoLoadPictureA) item->FetchFirstPicture();
  if (SdkSettingsAsset::Instance().AutoLoadPictureB) item->FetchSecondPicture();
}

void SdkItemReceiver::OnItemResult(const std::optional<std::string>& message,
                                   base::Event<const SdkItemResult&>& callback, std::string_view where) {
  const auto result = ReadMessage(where, [&] {
    const std::vector<std::string> fields = Fields(message, where);
    SdkItemResult read(SdkStatusResult::FromText(fields[0]));
    read.Item = GetOrCreateItem(Piece(fields, 1, where));
    return read;
  });
  if (result) callback.Invoke(*result);
}

void SdkItemReceiver::OnItemResultA(std::optional<std::string> message) {
  OnItemResult(message, ItemResultA, "SdkItemReceiver.OnItemResultA");
}

void SdkItemReceiver::OnItemResultB(std::optional<std::string> message) {
  OnItemResult(message, ItemResultB, "SdkItemReceiver.OnItemResultB");
}

void SdkItemReceiver::OnItem(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkItemReceiver.OnItem";
  const auto item = ReadMessage(kWhere, [&] { return ReadItem(Fields(message, kWhere), 0, kWhere); });
  if (item) StoreItem(*item);
}

void SdkItemReceiver::OnItemList(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkItemReceiver.OnItemList";
  struct Read {
    SdkStatusResult status;
    std::vector<SdkItemRecord> items;
  };
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    Read r{SdkStatusResult::FromText(fields[0]), {}};
    if (r.status.IsFailure()) return r;
    for (size_t i = 1; i < fields.size() && fields[i] != kListEnd; i += 12)
      r.items.push_back(ReadItem(fields, i, kWhere));
    return r;
  });
  if (!read) return;
  for (const SdkItemRecord& item : read->items) StoreItem(item);
  ListReceived.Invoke(SdkItemResult(read->status));
  engine::Debug::Log(std::string(kCountLogPrefix) + std::to_string(Items.Count()));
}

}  // namespace mobile
