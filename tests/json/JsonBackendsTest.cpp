/*
 * Tests the layer built on the JSON mapper: numbered slots that read and write typed values, a
 * cache of resource objects, and a round trip that reports through the log. The fixture writes an
 * archive of resources into a temporary folder, points the settings there and restarts, so the
 * cache tests look keys up in real content. Banner serves both as the mapped type and as the
 * cached resource.
 */
#include <gtest/gtest.h>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/assets/Archive.h"
#include "engine/assets/AssetLibrary.h"
#include "support/WorldTest.h"
#include "util/json/JsonBackends.h"

namespace util {

struct Banner : JsonResourceOf<Banner> {
  static void Describe(base::TypeBuilder<Banner>& type) {
    type.Field("motto", &Banner::motto).With(JsonMemberAttribute("motto"));
  }
  // Key "Lion" gives "Banners/Lion", while the fixture adds the entry to the archive under the
  // bare name "Lion".
  static std::string ResourcePath(std::string_view key) { return "Banners/" + std::string(key); }
  std::string motto;
};

namespace {

class JsonBackendsTest : public WorldTest {
 protected:
  JsonBackendsTest() {
    engine::Archive resources("resources");
    // The text starts with the three bytes of a UTF-8 byte order mark, so the motto is only found
    // if loading copes with the mark.
    resources.Add("Lion", {"txt", "Lion.txt", "\xEF\xBB\xBF{\"motto\":\"Hear me roar\"}"});
    // A resource that is present but whose JSON is null; Get must give no object for it.
    resources.Add("Blank", {"txt", "Blank.txt", "null"});
    content.Write(engine::ContentLayout::ResourcesFile, resources.ToBytes());
    settings.contentFolder = content.Path();
    // The archive is written and the folder set before this, so that the restarted world finds
    // both in place.
    Restart();
    base::RegisterTypes<Banner>();
  }

  // As a member it is built before the constructor body, which already writes into it.
  TempFolder content;
};

TEST_F(JsonBackendsTest, OnlyTheMapperSlotReadsAndWrites) {
  const auto banner = base::MakeShared<Banner>();
  banner->motto = "Winter";
  // Slots 0 and 2 answer with null and no text instead of failing, and the static calls below
  // behave the same way.
  for (const int slot : {0, 2}) {
    EXPECT_TRUE(JsonMappingCache::Slot(slot)
                    .Read("{\"motto\":\"x\"}", base::TypeOf<base::Shared<Banner>>())
                    .IsNull());
    EXPECT_EQ(JsonMappingCache::Slot(slot).Write(base::Value(banner)), std::nullopt);
  }
  EXPECT_EQ(JsonMappingCache::Write(base::Value(banner)), std::nullopt);
  EXPECT_FALSE(JsonMappingCache::ReadAs<base::Shared<Banner>>("{\"motto\":\"x\"}"));
  EXPECT_THROW(JsonMappingCache::Slot(3), base::RangeError);

  const JsonBackend& mapper = JsonMappingCache::Slot(JsonMappingCache::kMapperSlot);
  const std::optional<std::string> text = mapper.Write(base::Value(banner));
  EXPECT_EQ(text, "{\"motto\":\"Winter\"}");
  EXPECT_EQ(mapper.ReadAs<base::Shared<Banner>>(text)->motto, "Winter");
  EXPECT_TRUE(mapper.Read(std::nullopt, base::TypeOf<base::Shared<Banner>>()).IsNull());
  EXPECT_TRUE(mapper.Read("null", base::TypeOf<base::Shared<Banner>>()).IsNull());
}

TEST_F(JsonBackendsTest, TheResourceCacheKeepsWhatIsHeldAndLoadsAgainWhatWasLetGo) {
  base::Shared<Banner> lion = JsonResourceCache<Banner>::Get("Lion");
  ASSERT_TRUE(lion);
  EXPECT_EQ(lion->motto, "Hear me roar");
  EXPECT_EQ(lion->key, "Lion");
  EXPECT_EQ(lion->ToString(), "Banner (Lion)");
  // This change marks the object in memory: a later Get that shows the stored motto must have
  // loaded the resource again.
  lion->motto = "changed while held";
  EXPECT_EQ(JsonResourceCache<Banner>::Get("Lion"), lion);
  // Drops the last reference held here, so the next Get has to build a new Banner.
  lion = nullptr;
  EXPECT_EQ(JsonResourceCache<Banner>::Get("Lion")->motto, "Hear me roar");

  EXPECT_TRUE(JsonResourceCache<Banner>::Exists("Lion"));
  EXPECT_TRUE(JsonResourceCache<Banner>::Get("Lion")->Exists());
  EXPECT_FALSE(Banner().Exists());
  EXPECT_FALSE(JsonResourceCache<Banner>::Exists("Wolf"));
  EXPECT_FALSE(JsonResourceCache<Banner>::Get("Wolf"));
  EXPECT_FALSE(JsonResourceCache<Banner>::Get(""));
  EXPECT_FALSE(JsonResourceCache<Banner>::Get("Blank"));
  // Holding the old object keeps its address in use, so the inequality after Clear proves that a
  // new one was made.
  const base::Shared<Banner> kept = JsonResourceCache<Banner>::Get("Lion");
  JsonResourceCache<Banner>::Clear();
  EXPECT_NE(JsonResourceCache<Banner>::Get("Lion"), kept);
}

TEST_F(JsonBackendsTest, TheRoundTripCheckLogsEachStep) {
  std::vector<std::string> lines;
  // Declared after the vector it fills, so it is destroyed first.
  const base::LogSink sink([&](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
  JsonRoundTripCheck::Run();
  const std::string record =
      R"({"name":"lantern","count":100,"note":"lit at dusk","caption":{"second":"light","text":"lantern",)"
      R"("first":"lamp","third":"beacon"}})";
  // Other log lines may come in between, and the order is not checked; each of the four steps must
  // show the same record text.
  EXPECT_THAT(lines, testing::IsSupersetOf({
                         testing::HasSubstr("written: " + record),
                         testing::HasSubstr("read and written again: " + record),
                         testing::HasSubstr("as a value tree: " + record),
                         testing::HasSubstr("from the value tree: " + record),
                         testing::HasSubstr(R"(pair: {"left":"north","right":"south"})"),
                         testing::HasSubstr("labels read as: SampleSide"),
                     }));
}

}  // namespace
}  // namespace util
