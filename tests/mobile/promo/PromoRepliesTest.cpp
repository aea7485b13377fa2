#include <gtest/gtest.h>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Text.h"
#include "mobile/MobileTypes.h"
#include "mobile/native/Separators.h"
#include "mobile/promo/PromoRequests.h"
#include "mobile/services/ServiceJson.h"
#include "support/Python.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

using util::JsonList;
using util::JsonMap;

base::Value Map(std::initializer_list<std::pair<const char*, base::Value>> members) {
  JsonMap map;
  for (const auto& [key, value] : members) map.Set(key, value);
  return base::Value(std::move(map));
}

base::Value Text(const std::string& text) { return base::Value(text); }

base::Value Group(const PromoSeries& group) {
  JsonList items;
  for (const auto& point : group.Points()) {
    JsonMap values;
    for (const auto& [key, value] : point->Values()) values.Set(key, Text(value));
    items.push_back(Map({{"kind", Text(point->Kind()->Value())},
                         {"start", base::Value(point->StartTime())},
                         {"end", base::Value(point->EndTime())},
                         {"values", base::Value(std::move(values))}}));
  }
  return Map({{"kind", Text(group.Kind()->Value())}, {"items", base::Value(std::move(items))}});
}

base::Value Groups(const std::vector<base::Shared<PromoSeries>>& groups) {
  JsonList list;
  for (const auto& group : groups) list.push_back(Group(*group));
  return base::Value(std::move(list));
}

std::optional<base::Value> Failure(const CodeMessageResultList& result) {
  if (result.IsSuccess()) return std::nullopt;
  JsonList error{base::Value(int64_t{result.Error()->Code()}), Text(result.Error()->Message())};
  return Map({{"error", base::Value(std::move(error))}});
}

base::Value Records(const PromoSpanResult& result) {
  if (auto failure = Failure(result)) return *failure;
  JsonList records;
  for (const auto& record : result.Records) {
    records.push_back(Map({{"start", base::Value(record->Start)},
                           {"end", base::Value(record->End)},
                           {"textA", Text(record->TextA)},
                           {"textB", Text(record->TextB)},
                           {"textC", Text(record->TextC)},
                           {"textD", Text(record->TextD)},
                           {"constant", Text(record->Constant->Value())},
                           {"groups", Groups(record->Groups)}}));
  }
  return Map({{"records", base::Value(std::move(records))}});
}

// What our parsers make of one reply, as the canonical tree of the generator.
base::Value Parse(const std::string& kind, const std::string& reply) {
  if (kind == "kind") {
    const PromoResultJ result = PromoRequestJ().ParseReply(base::Split(reply, kPromoListSeparator));
    if (auto failure = Failure(result)) return *failure;
    JsonList kinds;
    for (const auto& found : result.Kinds) kinds.push_back(Text(found->Value()));
    return Map({{"kinds", base::Value(std::move(kinds))}});
  }
  const std::vector<std::string> parts = base::Split(reply, kPromoFieldSeparator);
  if (kind == "span") return Records(PromoRequestC().ParseReply(parts));
  if (kind == "spanlist") return Records(PromoRequestG().ParseReply(parts));
  PromoRequestB request;
  request.HasSecondEntry = kind == "grouped";
  const PromoResultB result = request.ParseReply(parts);
  if (auto failure = Failure(result)) return *failure;
  if (!request.HasSecondEntry) return Map({{"groups", Groups(result.Groups)}});
  JsonList buckets;
  for (const auto& bucket : result.Buckets) {
    buckets.push_back(Map({{"kind", base::Value(int64_t{bucket->BucketType()})},
                           {"start", base::Value(bucket->StartTime())},
                           {"end", base::Value(bucket->EndTime())},
                           {"groups", Groups(bucket->Series())}}));
  }
  return Map({{"buckets", base::Value(std::move(buckets))}});
}

class PromoReplies : public WorldTest {
 protected:
  PromoReplies() { RegisterMobileTypes(); }
};

TEST_F(PromoReplies, GeneratedRepliesParseToTheGeneratorsTrees) {
  const std::string separators =
      fmt::format("{} {} {} {} {}", kPromoFieldSeparator, kPromoListSeparator, kPromoGroupSeparator,
                  kPromoItemSeparator, kPromoKeyValueSeparator);
  const std::string script = std::string(MOBILE_CHECKS) + "/promo_replies.py";
  TempFolder folder;
  const std::string replies = (folder.Path() / "replies").string();
  std::string printed;
  ASSERT_EQ(RunPython({script, "write", "2802", "2000", replies, separators}, &printed), 0) << printed;
  const std::vector<std::string> pieces = base::Split(base::ReadFile(replies), '\0');
  ASSERT_EQ(pieces.size(), 4001u);
  std::string ours;
  for (size_t i = 0; i + 1 < pieces.size(); i += 2)
    ours += ServiceJson::Serialize(Parse(pieces[i], pieces[i + 1])) + '\0';
  const std::string outputs = (folder.Path() / "ours").string();
  base::WriteFile(outputs, ours);
  EXPECT_EQ(RunPython({script, "check", "2802", "2000", outputs, separators}, &printed), 0) << printed;
}

TEST_F(PromoReplies, PiecesThatALevelNeedsAreRequired) {
  const std::string f(kPromoFieldSeparator);
  const std::string l(kPromoListSeparator);
  PromoRequestB grouped;
  grouped.HasSecondEntry = true;
  EXPECT_THROW(grouped.ParseReply(base::Split("1" + f + "0" + f + f + "7" + l + "1", f)), base::RangeError);
  const PromoResultB bare =
      grouped.ParseReply(base::Split("1" + f + "0" + f + f + "7" + l + "1" + l + "2", f));
  ASSERT_EQ(bare.Buckets.size(), 1u);
  EXPECT_TRUE(bare.Buckets[0]->Series().empty());
  EXPECT_THROW(PromoRequestB().ParseReply(base::Split("1" + f + "0" + f + f + "g" + l + "k,1,2", f)),
               base::RangeError);
  const PromoResultB failed = grouped.ParseReply(base::Split("1" + f + "4" + f + "no", f));
  EXPECT_FALSE(failed.Grouped);
  EXPECT_TRUE(failed.Buckets.empty() && failed.Groups.empty());
  const PromoResultG list = PromoRequestG().ParseReply(base::Split("1" + f + "0" + f + "1;2;b;a;c;k;d", f));
  ASSERT_EQ(list.Records.size(), 1u);
  EXPECT_EQ(list.Records[0]->TextA, "a");
  EXPECT_THROW(PromoRequestC().ParseReply(base::Split("1" + f + "0" + f + f + "1;2;b", f)), base::RangeError);
}

}  // namespace
}  // namespace mobile
