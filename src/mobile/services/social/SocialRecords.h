#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "util/json/JsonTokenCodec.h"

// What the social service's JSON replies decode into. A reply of the wrong shape throws `FormatError` saying
// what is missing, before anything is kept.
namespace mobile {

/// Reply keys that more than one record reads.
namespace SocialJsonKey {
inline constexpr char kId[] = "id";
/// A user's handle: also the parameter by which requests name a user.
inline constexpr char kHandle[] = "handle";
inline constexpr char kAbout[] = "about";
inline constexpr char kText[] = "text";
inline constexpr char kPlace[] = "place";
}  // namespace SocialJsonKey

/// A compact copy of a user's latest entry.
struct SocialStatusRecord {
  explicit SocialStatusRecord(const util::JsonMap& map);

  /// The entry written back as JSON.
  std::string json;
  std::string textA;
  std::string textB;
};

/// One account of the social service, with two pictures that are fetched on demand and then kept.
class SocialUserRecord : public base::SharedObject {
 public:
  /// Decodes a whole reply, and keeps it in `json`, with the nested latest entry.
  explicit SocialUserRecord(std::string text);
  /// From an object of a list; `json` and `status` stay empty.
  explicit SocialUserRecord(const util::JsonMap& map);

  /// Raised with the picture, or with null when it could not be fetched (the next load tries again).
  base::Event<base::Ref<engine::Texture2D>> ImageAReady;
  base::Event<base::Ref<engine::Texture2D>> ImageBReady;

  /// Over http and https only; a picture that has arrived is handed out again without a new fetch.
  void LoadImageA();
  void LoadImageB();

  std::string id;
  std::string text2;
  std::string text3;
  /// The handle.
  std::string text4;
  std::string text5;
  /// The same field as an entry's `text9`.
  std::string text6;
  std::string json;
  std::string text7;
  std::string imageAUrl;
  std::string text8;
  std::string imageBUrl;
  base::Ref<engine::Texture2D> imageA;
  base::Ref<engine::Texture2D> imageB;
  engine::Color colourA;
  engine::Color colourB;
  int32_t countA = 0;
  int32_t countB = 0;
  std::optional<SocialStatusRecord> status;

 private:
  void Fill(const util::JsonMap& map);
  void LoadImage(const base::Ref<engine::Texture2D>& image, const std::string& url,
                 const base::Event<base::Ref<engine::Texture2D>>& ready,
                 void (SocialUserRecord::*arrived)(base::Ref<engine::Texture2D>));
  void OnImageA(base::Ref<engine::Texture2D> texture);
  void OnImageB(base::Ref<engine::Texture2D> texture);
};

/// One entry of an entry list, which names its author by id. Its texts are absent where the reply holds
/// another kind of value.
class SocialFeedEntry : public base::SharedObject {
 public:
  /// Every key must be there; the author becomes `author`.
  explicit SocialFeedEntry(const util::JsonMap& map);

  std::string key;
  std::string authorId;
  std::optional<std::string> text1;
  std::optional<std::string> text2;
  std::optional<std::string> text3;
  std::optional<std::string> text4;
  std::optional<std::string> text5;
  std::optional<std::string> text6;
  std::optional<std::string> text7;
  std::optional<std::string> text8;
  std::optional<std::string> text9;
  /// Parsed from text; 0 for any other kind of value.
  int32_t countA = 0;
  int32_t countB = 0;
  base::Shared<SocialUserRecord> author;
};

/// The first record decoded under each key, for the rest of the world.
namespace SocialRecordCache {
void AddEntry(base::Shared<SocialFeedEntry> entry);
void AddUser(base::Shared<SocialUserRecord> user);
/// Null when the key is unknown.
base::Shared<SocialFeedEntry> GetEntry(std::string_view key);
base::Shared<SocialUserRecord> GetUser(std::string_view id);
}  // namespace SocialRecordCache

namespace SocialJson {
/// The text form of a value: empty for none or null, decimal for a number. Throws `FormatError` for an
/// object or a list.
std::string TextOf(const util::JsonMap& map, std::string_view key);
/// 0 for none or null; a number, or a text that holds one. Throws `FormatError` for anything else, or a
/// value beyond 32 bits.
int32_t IntOf(const util::JsonMap& map, std::string_view key);
/// "rrggbb", each pair of hex digits a byte, with opaque alpha; what follows the sixth character is ignored.
/// Throws `FormatError` for a shorter text or one that is not hex.
engine::Color ColourOf(std::string_view text);
/// The object under the key; throws `FormatError`, naming the key, when there is none.
util::JsonMap ObjectAt(const util::JsonMap& map, std::string_view key);
/// The whole text as a JSON object; throws `FormatError` for any other root.
util::JsonMap ReadObject(std::string_view text);
}  // namespace SocialJson

}  // namespace mobile
