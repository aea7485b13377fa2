/*
 * Decodes the social service's JSON into user, status and entry records, and keeps shared records
 * in a cache. ReadObject turns a reply's text into a map, and the record constructors draw their
 * fields from such maps through small typed readers. Users are read leniently, with TextOf and
 * IntOf accepting a missing key, while entries go through Require and insist on each key they
 * name. The cache is separate from decoding: a constructor does not register its record, so the
 * caller has to add it.
 */
#include "mobile/services/social/SocialRecords.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/scene/WorldState.h"
#include "mobile/services/ServiceRunners.h"
#include "util/json/CompactJson.h"

namespace mobile {
namespace {

// The user's own keys.
constexpr char kName[] = "name";
constexpr char kTitle[] = "title";
constexpr char kLocation[] = "location";
constexpr char kSite[] = "site";
constexpr char kImageUrl[] = "image_url";
constexpr char kLanguage[] = "language";
constexpr char kBannerUrl[] = "banner_url";
constexpr char kColour[] = "colour";
constexpr char kLinkColour[] = "link_colour";
constexpr char kFollowers[] = "followers";
constexpr char kFollowing[] = "following";
constexpr char kLatest[] = "latest";

// The entry's own keys.
constexpr char kEntryKey[] = "key";
constexpr char kAuthor[] = "author";
constexpr char kCreated[] = "created";
constexpr char kSource[] = "source";
constexpr char kReplyTo[] = "reply_to";
constexpr char kReplyToUser[] = "reply_to_user";
constexpr char kEntryLanguage[] = "language";
constexpr char kLink[] = "link";
constexpr char kShares[] = "shares";
constexpr char kLikes[] = "likes";

// Held through the world state and not in a static of this file, so both maps belong to the
// running world.
struct Cache {
  base::OrderedMap<std::string, base::Shared<SocialFeedEntry>> entries;
  base::OrderedMap<std::string, base::Shared<SocialUserRecord>> users;
};

Cache& TheCache() { return engine::WorldState<Cache>(); }

// Null means that the key is absent. A key that holds JSON null still gives a pointer, to a null
// value, so lenient callers test for both.
const base::Value* Find(const util::JsonMap& map, std::string_view key) { return map.Find(std::string(key)); }

// Only a missing key throws here. A JSON null passes and is left for the caller to judge.
const base::Value& Require(const util::JsonMap& map, std::string_view key) {
  const base::Value* value = Find(map, key);
  if (!value) throw base::FormatError(fmt::format("the reply lacks \"{}\"", key));
  return *value;
}

// Keeps two cases apart: a missing key throws, while a value that is no text gives none. Unlike
// TextOf it converts nothing, so the JSON number 5 gives none and not "5".
std::optional<std::string> TextOnly(const util::JsonMap& map, std::string_view key) {
  return Require(map, key).TryAs<std::string>();
}

// Expects the count as text: " 12 " is trimmed and gives 12, the JSON number 12 is no text and
// gives 0, and a text that does not parse throws.
int32_t CountFromText(const util::JsonMap& map, std::string_view key) {
  const std::optional<std::string> text = TextOnly(map, key);
  if (!text) return 0;
  const std::optional<int> count = base::TryParseInt(base::Trim(*text));
  if (!count) throw base::FormatError(fmt::format("\"{}\" is no whole number: \"{}\"", key, *text));
  return *count;
}

// Trimming comes first, so a pair such as "f " counts as the single digit f and gives 15. ColourOf
// passes two characters at most, so the value cannot exceed 255 and the cast loses nothing.
uint8_t HexByte(std::string_view pair) {
  const std::string digits = base::Trim(pair);
  const bool hex = !digits.empty() && std::ranges::all_of(digits, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  });
  // Once each character is known to be a hex digit, a sign or prefix is ruled out and the parse
  // result below can be dereferenced without a test.
  if (!hex) throw base::FormatError(fmt::format("\"{}\" is no hex byte", pair));
  return static_cast<uint8_t>(*base::TryParseHex(digits));
}

}  // namespace

namespace SocialJson {

std::string TextOf(const util::JsonMap& map, std::string_view key) {
  const base::Value* value = Find(map, key);
  if (!value || value->IsNull()) return {};
  if (const auto text = value->TryAs<std::string>()) return *text;
  // Whole numbers are tried before reals so that long ids keep their digits: as a double,
  // 9007199254740993 would round to 9007199254740992.
  if (const auto number = value->TryAs<int64_t>()) return fmt::format("{}", *number);
  if (const auto real = value->TryAs<double>()) return fmt::format("{}", *real);
  if (const auto flag = value->TryAs<bool>()) return *flag ? "true" : "false";
  throw base::FormatError(fmt::format("\"{}\" holds no text", key));
}

int32_t IntOf(const util::JsonMap& map, std::string_view key) {
  const base::Value* value = Find(map, key);
  if (!value || value->IsNull()) return 0;
  std::optional<int64_t> number = value->TryAs<int64_t>();
  // A real counts only when it is whole: 7.0 gives 7, while 7.5 fails the test. The 1e18 limit
  // keeps the cast within 64 bits, since converting a double beyond the integer's range is
  // undefined; NaN and infinity fail the conditions too.
  if (const auto real = value->TryAs<double>(); real && std::trunc(*real) == *real && std::abs(*real) < 1e18)
    number = static_cast<int64_t>(*real);
  if (const auto text = value->TryAs<std::string>()) number = base::TryParseLong(base::Trim(*text));
  // The range is checked on the 64-bit value, before narrowing, so 3000000000 throws and does not
  // wrap to a negative count.
  if (!number || *number < std::numeric_limits<int32_t>::min() ||
      *number > std::numeric_limits<int32_t>::max())
    throw base::FormatError(fmt::format("\"{}\" holds no 32-bit whole number", key));
  return static_cast<int32_t>(*number);
}

engine::Color ColourOf(std::string_view text) {
  // Checked before the cuts below, because substr with a start beyond the end would throw
  // std::out_of_range and not the FormatError that callers expect.
  if (text.size() < 6) throw base::FormatError(fmt::format("\"{}\" is no colour of six hex digits", text));
  constexpr float kByte = 255;
  // "ff8000" gives the bytes 255, 128 and 0, hence about 1, 0.502 and 0. A leading "#" is not
  // accepted: the first pair would be "#f", which HexByte rejects.
  return {HexByte(text.substr(0, 2)) / kByte, HexByte(text.substr(2, 2)) / kByte,
          HexByte(text.substr(4, 2)) / kByte, 1};
}

util::JsonMap ObjectAt(const util::JsonMap& map, std::string_view key) {
  const std::optional<util::JsonMap> object = Require(map, key).TryAs<util::JsonMap>();
  if (!object) throw base::FormatError(fmt::format("\"{}\" holds no object", key));
  return *object;
}

util::JsonMap ReadObject(std::string_view text) {
  const std::optional<util::JsonMap> root = util::CompactJson::Deserialize(text).TryAs<util::JsonMap>();
  if (!root) throw base::FormatError("the reply is no JSON object");
  return *root;
}

}  // namespace SocialJson

// The nested entry arrives as a decoded map without its own text, so the JSON is written anew from
// that map.
SocialStatusRecord::SocialStatusRecord(const util::JsonMap& map)
    : json(util::CompactJson::Serialize(base::Value(map))),
      textA(SocialJson::TextOf(map, SocialJsonKey::kText)),
      textB(SocialJson::TextOf(map, SocialJsonKey::kPlace)) {}

// The text is moved into the member first and decoded from there; after the move the parameter can
// no longer be relied on.
SocialUserRecord::SocialUserRecord(std::string text) : json(std::move(text)) {
  const util::JsonMap map = SocialJson::ReadObject(json);
  Fill(map);
  // An absent or null latest entry leaves the status empty. Any other value that is no object
  // throws in ObjectAt, and then no user is made.
  if (const base::Value* latest = Find(map, kLatest); latest && !latest->IsNull())
    status.emplace(SocialJson::ObjectAt(map, kLatest));
}

SocialUserRecord::SocialUserRecord(const util::JsonMap& map) { Fill(map); }

// Shared by both constructors. Missing texts become empty and missing counts 0, but both colours
// are in effect required: a missing one reads as an empty text, which ColourOf rejects as shorter
// than six characters.
void SocialUserRecord::Fill(const util::JsonMap& map) {
  using SocialJson::TextOf;
  id = TextOf(map, SocialJsonKey::kId);
  text2 = TextOf(map, kName);
  text3 = TextOf(map, kTitle);
  text4 = TextOf(map, SocialJsonKey::kHandle);
  text5 = TextOf(map, kLocation);
  text6 = TextOf(map, SocialJsonKey::kAbout);
  text7 = TextOf(map, kSite);
  imageAUrl = TextOf(map, kImageUrl);
  text8 = TextOf(map, kLanguage);
  imageBUrl = TextOf(map, kBannerUrl);
  countA = SocialJson::IntOf(map, kFollowers);
  countB = SocialJson::IntOf(map, kFollowing);
  colourB = SocialJson::ColourOf(TextOf(map, kLinkColour));
  colourA = SocialJson::ColourOf(TextOf(map, kColour));
}

void SocialUserRecord::LoadImageA() {
  LoadImage(imageA, imageAUrl, ImageAReady, &SocialUserRecord::OnImageA);
}

void SocialUserRecord::LoadImageB() {
  LoadImage(imageB, imageBUrl, ImageBReady, &SocialUserRecord::OnImageB);
}

// Both pictures share this path and differ only in the arguments. A picture already held is
// announced inside the call, so a listener has to subscribe before it asks for the load.
void SocialUserRecord::LoadImage(const base::Ref<engine::Texture2D>& image, const std::string& url,
                                 const base::Event<base::Ref<engine::Texture2D>>& ready,
                                 void (SocialUserRecord::*arrived)(base::Ref<engine::Texture2D>)) {
  if (image) {
    ready.Invoke(image);
    return;
  }
  ServiceRunner::EnsureAndSubscribe(url, {this, arrived});
}

void SocialUserRecord::OnImageA(base::Ref<engine::Texture2D> texture) {
  // Stored before the event is raised, so a listener that reads the member or loads again finds
  // the new picture.
  imageA = texture;
  ImageAReady.Invoke(texture);
}

void SocialUserRecord::OnImageB(base::Ref<engine::Texture2D> texture) {
  imageB = texture;
  ImageBReady.Invoke(texture);
}

SocialFeedEntry::SocialFeedEntry(const util::JsonMap& map) {
  const std::optional<std::string> ownKey = TextOnly(map, kEntryKey);
  // The other texts may be none, but the key may not, since the cache files the entry under it.
  if (!ownKey) throw base::FormatError(fmt::format("\"{}\" of an entry holds no text", kEntryKey));
  key = *ownKey;
  text1 = TextOnly(map, kCreated);
  text2 = TextOnly(map, SocialJsonKey::kText);
  text3 = TextOnly(map, kSource);
  text4 = TextOnly(map, kReplyTo);
  text5 = TextOnly(map, kReplyToUser);
  text6 = TextOnly(map, kEntryLanguage);
  text7 = TextOnly(map, SocialJsonKey::kPlace);
  text8 = TextOnly(map, kLink);
  text9 = TextOnly(map, SocialJsonKey::kAbout);
  countA = CountFromText(map, kShares);
  countB = CountFromText(map, kLikes);
  author = base::MakeShared<SocialUserRecord>(SocialJson::ObjectAt(map, kAuthor));
  // Copied from the decoded author, so it is empty when the author object has no id.
  authorId = author->id;
}

namespace SocialRecordCache {

// The key is copied first: a call's arguments are evaluated in no fixed order, so the moved record could
// otherwise be empty by the time its key is read.
void AddEntry(base::Shared<SocialFeedEntry> entry) {
  const std::string key = entry->key;
  // A later record under a known key is dropped, so the cache keeps handing out the object that
  // earlier callers may already hold.
  if (!TheCache().entries.Find(key)) TheCache().entries.Set(key, std::move(entry));
}

void AddUser(base::Shared<SocialUserRecord> user) {
  const std::string id = user->id;
  if (!TheCache().users.Find(id)) TheCache().users.Set(id, std::move(user));
}

base::Shared<SocialFeedEntry> GetEntry(std::string_view key) {
  const base::Shared<SocialFeedEntry>* found = TheCache().entries.Find(std::string(key));
  // Copies the shared pointer, so the caller becomes a co-owner of the cached record.
  return found ? *found : nullptr;
}

base::Shared<SocialUserRecord> GetUser(std::string_view id) {
  const base::Shared<SocialUserRecord>* found = TheCache().users.Find(std::string(id));
  return found ? *found : nullptr;
}

}  // namespace SocialRecordCache
}  // namespace mobile
