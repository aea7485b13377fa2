#include "mobile/facade/SdkRecords.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/application/Debug.h"
#include "engine/scene/WorldState.h"
#include "mobile/facade/FacadeJson.h"
#include "mobile/facade/SdkFacade.h"
#include "mobile/services/ServiceRunners.h"
#include "util/json/CompactJson.h"

namespace mobile {
namespace {

constexpr std::string_view kCachedWarning = "A picture of this size is loaded already: ";
constexpr std::string_view kLoadingLog = "Loading the picture at ";

struct PictureAddressSlot {
  std::string base{SdkPictureAddress::kDefaultBase};
};

std::string TextMember(const util::JsonMap& object, std::string_view name) {
  return FacadeJson::TextOf(FacadeJson::Member(object, name), name);
}

void FillText(const util::JsonMap& object, std::string_view name, std::string& field) {
  if (FacadeJson::Has(object, name)) field = TextMember(object, name);
}

std::string PairPart(const util::JsonMap& range, std::string_view name, std::string_view fallback) {
  const base::Value* value = FacadeJson::Find(range, name);
  if (!value) return std::string(fallback);
  if (value->IsNull()) throw base::FormatError(fmt::format("the member \"{}\" is null", name));
  return FacadeJson::TextOf(*value, name);
}

}  // namespace

std::string SdkImageSizeName(SdkImageSize size) {
  switch (size) {
    case SdkImageSize::Small: return "small";
    case SdkImageSize::Normal: return "normal";
    case SdkImageSize::Large: return "large";
    case SdkImageSize::Square: return "square";
  }
  return fmt::format("{}", static_cast<int32_t>(size));
}

void SdkPictureAddress::SetBase(std::string base) {
  engine::WorldState<PictureAddressSlot>().base = std::move(base);
}
const std::string& SdkPictureAddress::Base() { return engine::WorldState<PictureAddressSlot>().base; }
std::string SdkPictureAddress::For(std::string_view id, SdkImageSize size) {
  return Base() + SdkFacade::PathSegment(id) + std::string(kInfix) + SdkImageSizeName(size);
}

template <class Record>
base::Ref<engine::Texture2D> SdkPictureSet<Record>::Get(SdkImageSize size) const {
  const auto kept = images.find(size);
  return kept == images.end() ? nullptr : kept->second;
}

template <class Record>
void SdkPictureSet<Record>::Load(Record& record, SdkImageSize size) {
  if (Get(size)) {
    engine::Debug::LogWarning(std::string(kCachedWarning) + SdkImageSizeName(size));
    ImageLoaded.Invoke(record);
  }
  const int32_t value = static_cast<int32_t>(size);
  if (value >= 0 && value <= 3) {
    ServiceRunner::EnsureAndSubscribe(
        record.GetImageUrl(size),
        {&record, [set = this, rec = &record, size](base::Ref<engine::Texture2D> texture) {
           set->Arrived(*rec, size, texture);
         }});
  }
  engine::Debug::Log(std::string(kLoadingLog) + record.GetImageUrl(size));
}

template <class Record>
void SdkPictureSet<Record>::Arrived(Record& record, SdkImageSize size, base::Ref<engine::Texture2D> texture) {
  // A destroyed picture tests false, so a fresh download takes its place; a live one stays.
  if (texture && !Get(size)) images[size] = texture;
  ImageLoaded.Invoke(record);
}

template class SdkPictureSet<SdkRelationRecord>;
template class SdkPictureSet<SdkEntityRecord>;

std::string SdkRelationRecord::GetImageUrl(SdkImageSize size) const {
  return SdkPictureAddress::For(FirstId, size);
}

SdkEntityRecord::SdkEntityRecord(std::string text) : json(std::move(text)) {
  Fill(FacadeJson::ParseObject(json));
}

SdkEntityRecord::SdkEntityRecord(const util::JsonMap& object) { Fill(object); }

void SdkEntityRecord::Fill(const util::JsonMap& object) {
  FillText(object, kIdMember, id);
  if (FacadeJson::Has(object, kDateMember))
    date = FacadeJson::DateOf(TextMember(object, kDateMember), kDateMember);
  FillText(object, kNameMember, name);
  FillText(object, "first_name", text4);
  FillText(object, "last_name", text5);
  FillText(object, "link", text6);
  FillText(object, "locale", text7);
  FillText(object, "email", text8);
  FillText(object, "about", text9);
  if (const base::Value* place = FacadeJson::Find(object, kPlaceMember)) {
    const util::JsonMap& inner = FacadeJson::ObjectOf(*place, kPlaceMember);
    FillText(inner, kNameMember, innerName);
  }
  if (FacadeJson::Has(object, kKindMember)) kind = TextMember(object, kKindMember) == kPersonKind ? 1 : 2;
  if (const base::Value* range = FacadeJson::Find(object, kRangeMember)) {
    const util::JsonMap& inner = FacadeJson::ObjectOf(*range, kRangeMember);
    pair = PairPart(inner, kRangeLowMember, kRangeLowDefault) + std::string(kRangeJoin) +
           PairPart(inner, kRangeHighMember, kRangeHighDefault);
  }
  const base::Value* picture = FacadeJson::Find(object, kPictureMember);
  if (!picture || !picture->Is<util::JsonMap>()) return;
  // Found in the maps themselves: a copy of one would be gone before the pointer into it is read.
  const base::Value* data =
      FacadeJson::Find(FacadeJson::ObjectOf(*picture, kPictureMember), kPictureDataMember);
  if (!data || !data->Is<util::JsonMap>()) return;
  const base::Value* url =
      FacadeJson::Find(FacadeJson::ObjectOf(*data, kPictureDataMember), kPictureUrlMember);
  if (url) nestedUrl = FacadeJson::TextOf(*url, kPictureUrlMember);
}

std::string SdkEntityRecord::GetImageUrl(SdkImageSize size) const {
  return nestedUrl.empty() ? SdkPictureAddress::For(id, size) : nestedUrl;
}

void SdkFeedEntryDetail::SetDate(std::string text) {
  DateText = std::move(text);
  Date = FacadeJson::DateOf(DateText, "the detail's date");
}

}  // namespace mobile
