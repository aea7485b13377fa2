#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Shared.h"
#include "engine/render/Texture.h"
#include "mobile/facade/SdkReplies.h"
#include "util/json/JsonTokenCodec.h"

namespace mobile {

/// The four picture sizes; the name of each is part of a picture's address.
enum class SdkImageSize : int32_t { Small = 0, Normal = 1, Large = 2, Square = 3 };

/// "small", "normal", "large" or "square"; the number's text for any other value.
std::string SdkImageSizeName(SdkImageSize size);

/// Where pictures of profiles and relations are fetched: base, id, "/picture?size=", size name. The base
/// is a world setting, so that tests can point it at a server of their own.
namespace SdkPictureAddress {
inline constexpr std::string_view kDefaultBase = "https://pictures.tactics.example/";
inline constexpr std::string_view kInfix = "/picture?size=";
void SetBase(std::string base);
const std::string& Base();
/// The id is escaped as one path segment, dots included.
std::string For(std::string_view id, SdkImageSize size);
}  // namespace SdkPictureAddress

/// Pictures of a record in four sizes, fetched on demand. A destroyed picture counts as none, so that the
/// next load stores a fresh one; a live picture is never replaced.
template <class Record>
class SdkPictureSet {
 public:
  base::Ref<engine::Texture2D> Get(SdkImageSize size) const;
  void Load(Record& record, SdkImageSize size);
  base::Event<Record&> ImageLoaded;

 private:
  void Arrived(Record& record, SdkImageSize size, base::Ref<engine::Texture2D> texture);
  std::map<SdkImageSize, base::Ref<engine::Texture2D>> images;
};

/// Two parties and the state of the relation between them.
class SdkRelationRecord : public base::SharedObject {
 public:
  std::string FirstId;
  std::string FirstName;
  std::string SecondId;
  std::string SecondName;
  int32_t Number = 0;

  /// Always the picture address of `FirstId`.
  std::string GetImageUrl(SdkImageSize size) const;
  base::Ref<engine::Texture2D> GetImage(SdkImageSize size) const { return pictures.Get(size); }
  void LoadImage(SdkImageSize size) { pictures.Load(*this, size); }
  base::Event<SdkRelationRecord&>& ImageLoaded() { return pictures.ImageLoaded; }

 private:
  SdkPictureSet<SdkRelationRecord> pictures;
};

/// A profile of the social service, read from a JSON object.
class SdkEntityRecord : public base::SharedObject {
 public:
  static constexpr std::string_view kIdMember = "id";
  static constexpr std::string_view kNameMember = "name";
  static constexpr std::string_view kDateMember = "updated";
  static constexpr std::string_view kPlaceMember = "location";
  static constexpr std::string_view kKindMember = "kind";
  /// The kind text that gives `Kind` 1.
  static constexpr std::string_view kPersonKind = "person";
  static constexpr std::string_view kRangeMember = "age_range";
  static constexpr std::string_view kRangeLowMember = "min";
  static constexpr std::string_view kRangeHighMember = "max";
  static constexpr std::string_view kRangeLowDefault = "0";
  static constexpr std::string_view kRangeHighDefault = "+";
  static constexpr std::string_view kRangeJoin = "-";
  static constexpr std::string_view kPictureMember = "picture";
  static constexpr std::string_view kPictureDataMember = "data";
  static constexpr std::string_view kPictureUrlMember = "url";

  /// Throws `FormatError` when the text is no JSON object or a member does not read.
  explicit SdkEntityRecord(std::string json);
  explicit SdkEntityRecord(const util::JsonMap& object);

  const std::string& Json() const { return json; }
  const std::string& Id() const { return id; }
  const base::DateTime& Date() const { return date; }
  const std::string& Name() const { return name; }
  const std::string& Text4() const { return text4; }
  const std::string& Text5() const { return text5; }
  const std::string& Text6() const { return text6; }
  const std::string& Text7() const { return text7; }
  const std::string& Text8() const { return text8; }
  const std::string& Text9() const { return text9; }
  const std::string& InnerName() const { return innerName; }
  int32_t Kind() const { return kind; }
  const std::string& Pair() const { return pair; }
  const std::string& NestedUrl() const { return nestedUrl; }

  /// `NestedUrl` when there is one, for every size; else the picture address of `Id`.
  std::string GetImageUrl(SdkImageSize size) const;
  base::Ref<engine::Texture2D> GetImage(SdkImageSize size) const { return pictures.Get(size); }
  void LoadImage(SdkImageSize size) { pictures.Load(*this, size); }
  base::Event<SdkEntityRecord&>& ImageLoaded() { return pictures.ImageLoaded; }

 private:
  void Fill(const util::JsonMap& object);

  std::string json;
  std::string id;
  base::DateTime date;
  std::string name;
  std::string text4, text5, text6, text7, text8, text9;
  std::string innerName;
  int32_t kind = 1;
  std::string pair;
  std::string nestedUrl;
  SdkPictureSet<SdkEntityRecord> pictures;
};

/// The detail of a feed item: three texts, a date and the names of its entries.
class SdkFeedEntryDetail {
 public:
  void AddItem(std::string item) { Items.push_back(std::move(item)); }
  /// Keeps the text; throws `FormatError`, leaving `Date` as it was, when it is no date.
  void SetDate(std::string text);

  std::string FirstText;
  std::vector<std::string> Items;
  std::string SecondText;
  std::string ThirdText;
  base::DateTime Date;
  std::string DateText;
};

/// An entry that the service files under an owner, with its date as the service wrote it.
struct SdkDatedEntry {
  std::optional<std::string> Id;
  std::optional<std::string> Label;
  std::optional<std::string> DateText;
};

}  // namespace mobile
