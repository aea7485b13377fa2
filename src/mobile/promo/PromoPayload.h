#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "mobile/records/CodeMessageResult.h"
#include "util/Singletons.h"
#include "util/json/JsonTokenCodec.h"

// The promo payload: two texts and up to five parts, sent to the plug-in as one JSON document. A text that a
// caller set to none goes in as null; a part that is none is left out.
namespace mobile {

using PromoText = std::optional<std::string>;

/// Two texts and a number, 1 unless set.
struct PromoPayloadPartA : base::SharedObject {
  PromoText Text1 = std::string();
  PromoText Text2 = std::string();
  int32_t Number = 1;
  util::JsonMap ToDictionary() const;
};

/// A part of only texts; `Count` of them.
template <int Count>
struct PromoPayloadTexts : base::SharedObject {
  std::array<PromoText, Count> texts;
  PromoPayloadTexts() { texts.fill(std::string()); }
};

struct PromoPayloadPartB : PromoPayloadTexts<7> {
  util::JsonMap ToDictionary() const;
};
struct PromoPayloadPartC : PromoPayloadTexts<5> {
  util::JsonMap ToDictionary() const;
};
struct PromoPayloadPartD : PromoPayloadTexts<3> {
  util::JsonMap ToDictionary() const;
};
struct PromoPayloadPartE : PromoPayloadTexts<3> {
  util::JsonMap ToDictionary() const;
};

struct PromoPayload : base::SharedObject {
  PromoText TextA = std::string();
  PromoText TextB = std::string();
  base::Shared<PromoPayloadPartA> PartA;
  base::Shared<PromoPayloadPartB> PartB;
  base::Shared<PromoPayloadPartC> PartC;
  base::Shared<PromoPayloadPartD> PartD;
  base::Shared<PromoPayloadPartE> PartE;
  /// A new dictionary each time, the parts' dictionaries in it.
  util::JsonMap ToDictionary() const;
};

class PromoPayloadBuilder {
 public:
  PromoPayloadBuilder& TextA(PromoText text);
  PromoPayloadBuilder& TextB(PromoText text);
  PromoPayloadBuilder& PartA(base::Shared<PromoPayloadPartA> part);
  PromoPayloadBuilder& PartB(base::Shared<PromoPayloadPartB> part);
  PromoPayloadBuilder& PartC(base::Shared<PromoPayloadPartC> part);
  PromoPayloadBuilder& PartD(base::Shared<PromoPayloadPartD> part);
  PromoPayloadBuilder& PartE(base::Shared<PromoPayloadPartE> part);
  const base::Shared<PromoPayload>& Build() const { return payload; }

 private:
  base::Shared<PromoPayload> payload = base::MakeShared<PromoPayload>();
};

class PromoPayloadPartABuilder {
 public:
  explicit PromoPayloadPartABuilder(PromoText text1) { part->Text1 = std::move(text1); }
  PromoPayloadPartABuilder& Text2(PromoText text);
  PromoPayloadPartABuilder& Number(int32_t number);
  const base::Shared<PromoPayloadPartA>& Build() const { return part; }

 private:
  base::Shared<PromoPayloadPartA> part = base::MakeShared<PromoPayloadPartA>();
};

/// The builders of the text parts: `Text(n, text)` sets the text at a place counted from 1.
template <class Part>
class PromoPayloadTextsBuilder {
 public:
  PromoPayloadTextsBuilder& Text(size_t place, PromoText text) {
    part->texts.at(place - 1) = std::move(text);
    return *this;
  }
  const base::Shared<Part>& Build() const { return part; }

 protected:
  base::Shared<Part> part = base::MakeShared<Part>();
};

/// Made with its first text.
class PromoPayloadPartBBuilder : public PromoPayloadTextsBuilder<PromoPayloadPartB> {
 public:
  explicit PromoPayloadPartBBuilder(PromoText text1) { Text(1, std::move(text1)); }
};
using PromoPayloadPartCBuilder = PromoPayloadTextsBuilder<PromoPayloadPartC>;
using PromoPayloadPartDBuilder = PromoPayloadTextsBuilder<PromoPayloadPartD>;
using PromoPayloadPartEBuilder = PromoPayloadTextsBuilder<PromoPayloadPartE>;

/// A payload's outcome; `Text` is the plug-in's answer on success.
class PromoPayloadResult : public CodeMessageResultList {
 public:
  using CodeMessageResultList::CodeMessageResultList;
  std::string Text;
};

/// Sends payloads as JSON, and hands every reply to the one `Completed` event: the reply carries no id.
class PromoPayloadBridge : public util::PluginMonoSingleton<PromoPayloadBridge> {
 public:
  static void Describe(base::TypeBuilder<PromoPayloadBridge>& type);
  void Awake() override;

  base::Event<const PromoPayloadResult&> Completed;

  /// Throws `NullError` for no payload.
  void Send(const base::Shared<PromoPayload>& payload);
  /// 0, field separator, the answer; or a code, field separator, a code-and-message text. Throws
  /// `FormatError` or `RangeError` for a reply that does not read, and raises nothing then.
  void OnReply(std::string reply);
  /// The empty text.
  static std::string TextQuery() { return {}; }
};

}  // namespace mobile
