/*
 * Builds a nested dictionary from a payload, sends it as JSON text and turns the plug-in's reply
 * into an event. The builders fill one shared payload or part in place. `Send` asks the payload
 * for its dictionary, which in turn asks each part that is present, so values are read at the
 * moment of sending. The reply comes back separately through `OnReply`, with no link to the
 * payload that caused it.
 */
#include "mobile/promo/PromoPayload.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/scene/Object.h"
#include "mobile/native/Separators.h"
#include "mobile/promo/PromoNativeCalls.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceJson.h"

namespace mobile {
namespace {

// Parts A and B share the keys of their first texts, A's second text with B's sixth, and A's number with B's
// third text.
namespace Key {
constexpr std::string_view kFirst = "name";
constexpr std::string_view kSecond = "title";
constexpr std::string_view kThird = "count";
// A key's place here is the place of its text in `texts`. `Text(2, ...)` on the builder fills
// `texts[1]`, which goes out as "description", so reordering the keys moves texts to other names.
constexpr std::string_view kPartB[] = {kFirst, "description", kThird, "link", "image", kSecond, "caption"};
constexpr std::string_view kPartC[] = {"c1", "c2", "c3", "c4", "c5"};
constexpr std::string_view kPartD[] = {"d1", "d2", "d3"};
constexpr std::string_view kPartE[] = {"e1", "e2", "e3"};
// Read by index in `PromoPayload::ToDictionary`: 0 and 1 name the two texts, 2 to 6 the parts A to
// E.
constexpr std::string_view kPayload[] = {"p1", "p2", "p3", "p4", "p5", "p6", "p7"};
}  // namespace Key

// An empty text stays an empty text; it is not turned into null.
base::Value TextValue(const PromoText& text) { return text ? base::Value(*text) : base::Value(); }

// `Count` is deduced from the texts and from the keys, so a key list of another length does not
// compile.
template <size_t Count>
util::JsonMap TextsDictionary(const std::array<PromoText, Count>& texts,
                              const std::string_view (&keys)[Count]) {
  util::JsonMap map;
  for (size_t i = 0; i < Count; ++i) map.Set(keys[i], TextValue(texts[i]));
  return map;
}

// The parts share no virtual `ToDictionary`, so the template picks the right one by the part's
// static type.
template <class Part>
void AddPart(util::JsonMap& map, std::string_view key, const base::Shared<Part>& part) {
  if (part) map.Set(key, base::Value(part->ToDictionary()));
}

}  // namespace

util::JsonMap PromoPayloadPartA::ToDictionary() const {
  util::JsonMap map;
  map.Set(Key::kFirst, TextValue(Text1));
  map.Set(Key::kSecond, TextValue(Text2));
  map.Set(Key::kThird, base::Value(Number));
  return map;
}

util::JsonMap PromoPayloadPartB::ToDictionary() const { return TextsDictionary(texts, Key::kPartB); }
util::JsonMap PromoPayloadPartC::ToDictionary() const { return TextsDictionary(texts, Key::kPartC); }
util::JsonMap PromoPayloadPartD::ToDictionary() const { return TextsDictionary(texts, Key::kPartD); }
util::JsonMap PromoPayloadPartE::ToDictionary() const { return TextsDictionary(texts, Key::kPartE); }

util::JsonMap PromoPayload::ToDictionary() const {
  util::JsonMap map;
  map.Set(Key::kPayload[0], TextValue(TextA));
  map.Set(Key::kPayload[1], TextValue(TextB));
  AddPart(map, Key::kPayload[2], PartA);
  AddPart(map, Key::kPayload[3], PartB);
  AddPart(map, Key::kPayload[4], PartC);
  AddPart(map, Key::kPayload[5], PartD);
  AddPart(map, Key::kPayload[6], PartE);
  return map;
}

// Each setter changes the object that `Build` hands out. A call made after `Build` therefore still
// changes the payload the caller already holds.
PromoPayloadBuilder& PromoPayloadBuilder::TextA(PromoText text) {
  payload->TextA = std::move(text);
  return *this;
}

PromoPayloadBuilder& PromoPayloadBuilder::TextB(PromoText text) {
  payload->TextB = std::move(text);
  return *this;
}

PromoPayloadBuilder& PromoPayloadBuilder::PartA(base::Shared<PromoPayloadPartA> part) {
  payload->PartA = std::move(part);
  return *this;
}

PromoPayloadBuilder& PromoPayloadBuilder::PartB(base::Shared<PromoPayloadPartB> part) {
  payload->PartB = std::move(part);
  return *this;
}

PromoPayloadBuilder& PromoPayloadBuilder::PartC(base::Shared<PromoPayloadPartC> part) {
  payload->PartC = std::move(part);
  return *this;
}

PromoPayloadBuilder& PromoPayloadBuilder::PartD(base::Shared<PromoPayloadPartD> part) {
  payload->PartD = std::move(part);
  return *this;
}

PromoPayloadBuilder& PromoPayloadBuilder::PartE(base::Shared<PromoPayloadPartE> part) {
  payload->PartE = std::move(part);
  return *this;
}

PromoPayloadPartABuilder& PromoPayloadPartABuilder::Text2(PromoText text) {
  part->Text2 = std::move(text);
  return *this;
}

PromoPayloadPartABuilder& PromoPayloadPartABuilder::Number(int32_t number) {
  part->Number = number;
  return *this;
}

// The reply method is registered under a text of its own; renaming the C++ method does not change
// that name.
void PromoPayloadBridge::Describe(base::TypeBuilder<PromoPayloadBridge>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnReply", &PromoPayloadBridge::OnReply);
}

// Keeps the bridge's object through scene changes, so that a reply arriving after one still finds
// it.
void PromoPayloadBridge::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void PromoPayloadBridge::Send(const base::Shared<PromoPayload>& payload) {
  if (!payload) throw base::NullError("PromoPayloadBridge.Send: there is no payload");
  PromoNativeCallsC::CallPayload(ServiceJson::Serialize(base::Value(payload->ToDictionary())));
}

// "0~done" gives code 0 and the text "done". `front` needs at least one piece from the split.
void PromoPayloadBridge::OnReply(std::string reply) {
  constexpr std::string_view kWhere = "PromoPayloadBridge.OnReply";
  const std::vector<std::string> pieces = base::Split(reply, kPromoFieldSeparator);
  const int32_t code = RecordText::Int(pieces.front(), kWhere);
  const std::string& text = RecordText::Piece(pieces, 1, kWhere);
  PromoPayloadResult result;
  // The first number just chooses the branch. On failure the error is read from the second piece,
  // and `Text` stays empty.
  if (code != 0) {
    result = PromoPayloadResult(CodeMessageResult::Parse(text));
  } else {
    result.Text = text;
  }
  // Comes after all parsing, so a reply that fails to parse reaches no subscriber.
  Completed.Invoke(result);
}

}  // namespace mobile
