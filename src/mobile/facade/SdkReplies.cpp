#include "mobile/facade/SdkReplies.h"

#include "base/Errors.h"
#include "engine/application/Debug.h"
#include "mobile/facade/FacadeJson.h"
#include "util/json/CompactJson.h"

namespace mobile {
namespace {

const std::string& OrEmpty(const std::optional<std::string>& text) {
  static const std::string empty;
  return text ? *text : empty;
}

}  // namespace

SdkReply::SdkReply(std::optional<std::string> text, std::optional<std::string> error)
    : Text(std::move(text)), Error(std::move(error)) {
  Succeeded = (!Error || Error->empty()) && Text && !Text->empty();
}

const std::string& SdkReply::TextOrEmpty() const { return OrEmpty(Text); }
const std::string& SdkReply::ErrorOrEmpty() const { return OrEmpty(Error); }

SdkFormResult::SdkFormResult(std::optional<std::string> text, std::optional<std::string> error)
    : SdkReply(std::move(text), std::move(error)) {
  if (!Succeeded) return;
  try {
    const util::JsonMap answer = FacadeJson::ParseObject(Text);
    Id = FacadeJson::TextOf(FacadeJson::Member(answer, kIdMember), "the post's identifier");
  } catch (const base::FormatError& failure) {
    Succeeded = false;
    Id.clear();
    engine::Debug::Log(std::string(kLogPrefix) + failure.what());
  }
}

void SdkLoginResult::SetValues(base::Value a, base::Value b) {
  valueA = std::move(a);
  valueB = std::move(b);
}

SdkUploadResult::SdkUploadResult(std::optional<std::string> text, std::optional<std::string> error)
    : SdkReply(std::move(text), std::move(error)) {
  if (!Succeeded) return;
  try {
    const util::JsonMap answer = FacadeJson::ParseObject(Text);
    if (const base::Value* id = FacadeJson::Find(answer, kUploadIdMember)) {
      uploadId = FacadeJson::TextOf(*id, "the upload's identifier");
    } else {
      Succeeded = false;
    }
    if (const base::Value* ids = FacadeJson::Find(answer, kUploadIdsMember)) {
      if (ids->Is<util::JsonList>()) {
        for (const base::Value& element : ids->As<util::JsonList>())
          uploadIds.push_back(FacadeJson::TextOf(element, "an uploaded identifier"));
      } else {
        uploadIds.push_back(FacadeJson::TextOf(*ids, "the uploaded identifier"));
      }
    }
  } catch (const base::FormatError& failure) {
    Succeeded = false;
    engine::Debug::Log(std::string(kLogPrefix) + failure.what());
  }
}

SdkUploadResult::SdkUploadResult(std::string id, std::vector<std::string> ids,
                                 std::optional<std::string> message)
    : SdkReply(std::move(message), std::nullopt) {
  Succeeded = !id.empty();
  if (!Succeeded) return;
  uploadId = std::move(id);
  uploadIds = std::move(ids);
}

int32_t SdkValueConvert::ToTriState(int32_t value) { return value == 0 || value == 1 ? value : 2; }
bool SdkValueConvert::ToFlag(int32_t value) { return value != 0; }

}  // namespace mobile
