/*
 * Keeps the players the service describes, with their images, and builds requests that name them.
 * A new player record takes its two images from a cache in world state, keyed by id and size name;
 * image data that arrives later fills the record and that cache, then raises `imageLoaded`.
 * Records made earlier for the same id keep the images they had. Value replies look their player
 * up through `ServiceWrapperA`, and id lists are gathered without duplicates before `Send` files
 * them there.
 */
#include "mobile/services/wrappers/PlayerRecords.h"

#include <algorithm>
#include <map>

#include "base/Errors.h"
#include "base/Shared.h"
#include "base/Text.h"
#include "engine/scene/WorldState.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceUtil.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

// The transparent `std::less<>` lets `GetCachedImage` search with a `string_view` without building
// a string.
struct PlayerImageCache {
  std::map<std::string, base::Ref<engine::Texture2D>, std::less<>> images;
};

std::string_view SizeName(ImageSize size) { return size == ImageSize::Small ? "Small" : "Large"; }

ImageSize SizeOf(int32_t size) { return size != 0 ? ImageSize::Large : ImageSize::Small; }

}  // namespace

ServiceRecordB4::ServiceRecordB4(std::string id, std::string nameA, std::string nameB)
    : id(std::move(id)), nameA(std::move(nameA)), nameB(std::move(nameB)) {
  // The fields must be filled before the requests below, because `RequestImage` raises its event
  // from them and does nothing while they are null.
  firstSizeImage = GetCachedImage(SmallImageKey());
  secondSizeImage = GetCachedImage(LargeImageKey());
  const ServiceSettingsAssetA& settings = ServiceSettingsAssetA::Instance();
  if (settings.loadSecondImage) RequestImage(1);
  if (settings.loadFirstImage) RequestImage(0);
}

void ServiceRecordB4::RequestImage(int32_t size) {
  const base::Ref<engine::Texture2D>& image = size != 0 ? secondSizeImage : firstSizeImage;
  if (image) imageLoaded.Invoke(base::MakeShared<PlayerImageResult>(image, size));
}

void ServiceRecordB4::OnImageData(int32_t size, std::string_view base64Text) {
  constexpr std::string_view kWhere = "ServiceRecordB4.OnImageData";
  if (base64Text.empty()) return;
  const base::Bytes bytes = RecordText::Base64(base64Text, kWhere);
  // Decoding comes before both stores, so a throw here leaves the record and the cache as they
  // were.
  const base::Ref<engine::Texture2D> texture = engine::Texture2D::Decode(bytes);
  (size != 0 ? secondSizeImage : firstSizeImage) = texture;
  // For id "p7" and size 5 the key is "p7Large", while the result raised below still reports 5.
  SetCachedImage(ImageKey(SizeOf(size)), texture);
  imageLoaded.Invoke(base::MakeShared<PlayerImageResult>(texture, size));
}

void ServiceRecordB4::OnImageError(int32_t size, std::string_view resultText) {
  imageLoaded.Invoke(base::MakeShared<PlayerImageResult>(CodeMessageResult::Parse(resultText), size));
}

std::string ServiceRecordB4::ImageKey(ImageSize size) const { return id + std::string(SizeName(size)); }

base::Ref<engine::Texture2D> ServiceRecordB4::GetCachedImage(std::string_view key) {
  const auto& images = engine::WorldState<PlayerImageCache>().images;
  const auto found = images.find(key);
  return found == images.end() ? base::Ref<engine::Texture2D>() : found->second;
}

void ServiceRecordB4::SetCachedImage(std::string_view key, base::Ref<engine::Texture2D> texture) {
  engine::WorldState<PlayerImageCache>().images.insert_or_assign(std::string(key), std::move(texture));
}

PlayerResult::PlayerResult(std::optional<std::string> detail)
    : CodeMessageResultList(base::MakeShared<CodeMessageResult>(0, std::string(kFailureMessage))),
      detail(std::move(detail)) {}

float ServiceRecordA::GetNumber() const {
  // The setting is read on each call, so switching it changes the answer of records that already
  // exist.
  if (!ServiceSettingsAssetA::Instance().storeValuesLocally) return value;
  return ServiceWrapperA::GetStoredNumber(id);
}

base::Shared<PlayerValueRecord> PlayerValueRecord::Parse(std::string_view text) {
  constexpr std::string_view kWhere = "PlayerValueRecord.Parse";
  const std::vector<std::string> pieces = base::Split(text, kFieldSeparator.front());
  auto record = base::MakeShared<PlayerValueRecord>();
  // A missing field throws at its own index: "t|p7|3" fails at index 3. The record is still local
  // then, so no half-filled one gets out.
  record->text = RecordText::Piece(pieces, 0, kWhere);
  record->player = ServiceWrapperA::GetCachedValue(RecordText::Piece(pieces, 1, kWhere));
  record->valueA = RecordText::Int(RecordText::Piece(pieces, 2, kWhere), kWhere);
  record->valueB = RecordText::Int(RecordText::Piece(pieces, 3, kWhere), kWhere);
  return record;
}

IdListRequest::IdListRequest() : requestId(IncrementPrefsCounter()) {}

void IdListRequest::AddPlayers(const std::vector<base::Shared<ServiceRecordB4>>& players) {
  for (const auto& player : players) {
    // Players before the null one stay in the list, as nothing is rolled back.
    if (!player) throw base::ArgumentError("IdListRequest.AddPlayers: a player is missing");
    if (std::ranges::find(playerIds, player->id) == playerIds.end()) playerIds.push_back(player->id);
  }
}

void IdListRequest::AddIds(const std::vector<std::optional<std::string>>& ids) {
  for (const auto& id : ids) {
    // Two empty optionals compare equal, so null, "a", null becomes null, "a" in the order of
    // first arrival.
    if (std::ranges::find(otherIds, id) == otherIds.end()) otherIds.push_back(id);
  }
}

void IdListRequest::Send() { ServiceWrapperA::SubmitRequest(base::SharedFrom(*this), otherIds, playerIds); }

}  // namespace mobile
