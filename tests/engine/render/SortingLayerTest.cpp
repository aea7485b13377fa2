/*
 * Checks the sorting layers that a project supplies in its packed resources, and the built-in list
 * that serves when there are none or they are refused. UseLayers writes the archive before it
 * restarts the world, so that the new world finds it.
 */
#include "engine/assets/Archive.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Renderer.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

/// A content folder whose resources hold the project's sorting layers as given.
class SortingLayerTest : public WorldTest {
 protected:
  // Takes the layers as a JSON array. The doubled braces around it are how fmt writes single ones.
  void UseLayers(std::string_view layers) {
    Archive archive("resources");
    archive.Add(".catalog", {"", ".catalog", R"({"bundles": {}, "scenes": {}})"});
    archive.Add("SortingLayers", {"asset.json", "SortingLayers.asset.json",
                                  fmt::format(R"({{"SortingLayerList": {{"layers": {}}}}})", layers)});
    content.Write(ContentLayout::ResourcesFile, archive.ToBytes());
    settings.contentFolder = content.Path();
    Restart();
  }

  TempFolder content;
};

TEST_F(SortingLayerTest, TheProjectsListGivesNamesIdsAndPlaces) {
  UseLayers(R"([{"name": "Sky", "id": -5}, {"name": "Default", "id": 0}, {"name": "Rain", "id": 3},
                {"name": "Glass", "id": 7}])");
  EXPECT_EQ(SortingLayer::Ids(), (std::vector<int>{-5, 0, 3, 7}));
  EXPECT_EQ(SortingLayer::NameToId("Rain"), 3);
  EXPECT_EQ(SortingLayer::IdToName(-5), "Sky");
  // A layer's value is its place in the list, counted from 0, not its id: Glass has id 7 but comes
  // fourth.
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Glass"), 3);
  EXPECT_EQ(SortingLayer::GetLayerValueFromId(0), 1);
  // Unknown names and ids.
  EXPECT_EQ(SortingLayer::NameToId("Foreground"), 0);
  EXPECT_FALSE(SortingLayer::IsValid(1));
  EXPECT_EQ(SortingLayer::IdToName(1), "");
}

TEST_F(SortingLayerTest, AListOutOfOrderIsLoggedAndTheBuiltInOneServes) {
  UseLayers(R"([{"name": "Default", "id": 0}, {"name": "Sky", "id": -5}])");
  // Set up before the first query, to be there when the error is logged. Sky's -5 after Default's
  // 0 breaks the rising order.
  const ExpectedError outOfOrder("\"Sky\" must have a higher id");
  EXPECT_EQ(SortingLayer::Ids(), (std::vector<int>{-1, 0, 1}));
  EXPECT_EQ(SortingLayer::IdToName(1), "Foreground");
}

TEST_F(SortingLayerTest, WithoutTheProjectsListTheBuiltInOneServes) {
  EXPECT_EQ(SortingLayer::NameToId("Background"), -1);
  // The built-in ids are -1, 0 and 1, so id 1 has place 2.
  EXPECT_EQ(SortingLayer::GetLayerValueFromId(1), 2);
}

}  // namespace
}  // namespace engine
