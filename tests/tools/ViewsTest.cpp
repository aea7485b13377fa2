/*
 * Generates view headers from two small prefabs and checks their text and their file times. The
 * fixture generates once, so each test starts with headers in place, and Generate reads the
 * sources afresh on every call.
 */
#include <gmock/gmock.h>

#include <array>
#include <chrono>

#include "base/Files.h"
#include "support/TempFolder.h"
#include "views/ViewGenerator.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Views : public testing::Test {
 protected:
  Views() {
    sources.Write("Button.prefab.json", R"({"+Label": {}, "+face": {}})");
    sources.Write("Shop.prefab.json", R"({
      "+Buy": {"prefab": "Button", "/Label": {"name": "Price"}},
      "+Sell": {"prefab": "Button"},
      "+Back": {"prefab": "Button"},
      "+Name": {}
    })");
    Generate();
  }

  void Generate() { GenerateViews(SourceTree(std::array{sources.Path()}), output.Path()); }
  fs::path HeaderOf(const std::string& prefab) { return output.Path() / (prefab + "PrefabView.h"); }

  TempFolder sources;
  TempFolder output;
};

TEST_F(Views, EachUniquelyNamedChildHasAnAccessor) {
  // Five names are unique: Back, Buy, Name, Price and Sell. Sorted and counted from 0, Buy gets
  // slot 1 and Name slot 2, in an array of 5. Label remains under both Sell and Back, so it gets
  // no accessor.
  EXPECT_THAT(ReadFile(HeaderOf("Shop")),
              AllOf(HasSubstr("class ShopPrefabView final : public ViewRegistry"),
                    HasSubstr(R"(Buy() { return Kept(1, "Buy"); })"), HasSubstr(" Price()"),
                    HasSubstr(R"(NameNode() { return Kept(2, "Name"); })"), Not(HasSubstr("Label()")),
                    Not(HasSubstr("face")), HasSubstr("Ref<ViewNode> kept[5];")));
}

TEST_F(Views, OnlyHeadersWhoseTextChangesAreWritten) {
  // An hour's shift makes a rewrite visible however coarse the file times are.
  const auto longAgo = fs::last_write_time(HeaderOf("Shop")) - std::chrono::hours(1);
  for (const char* prefab : {"Shop", "Button"}) fs::last_write_time(HeaderOf(prefab), longAgo);

  // Only lower-case children and a rect differ here, and neither reaches the header, so Button's
  // file must keep its old time.
  sources.Write("Button.prefab.json", R"({"+glow": {}, "+Label": {"rect": "fill 4"}})");
  sources.Write("Shop.prefab.json", R"({"+Buy": {}})");
  Generate();
  EXPECT_EQ(fs::last_write_time(HeaderOf("Button")), longAgo);
  EXPECT_NE(fs::last_write_time(HeaderOf("Shop")), longAgo);

  RemoveFile(sources.Path() / "Shop.prefab.json");
  Generate();
  EXPECT_FALSE(FileExists(HeaderOf("Shop")));
}

}  // namespace
}  // namespace tools
