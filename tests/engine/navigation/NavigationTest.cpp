/*
 * Tests path finding, nearest-point queries and a walking agent on grids of square cells, most of
 * them written as text in the test itself. A grid is first put on a surface in the world, and the
 * queries then go through NavMesh or an agent. One case sends 200 seeded queries to a Python
 * script that checks the answers independently, while the others compare with paths and distances
 * worked out by hand. Broken grids are read only to look at the error text.
 */
#include <cstdio>
#include <random>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/navigation/NavGridSurface.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/Near.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

class NavigationTest : public WorldTest {
 protected:
  // Hands the same grid back, so that a test can read its cells after placing it on the surface.
  NavGrid& Use(NavGrid& grid) {
    GameObject::Create("Ground").AddComponent<NavGridSurface>().grid = grid;
    return grid;
  }

  NavGrid& UseText(std::string_view text) { return Use(ReadNavGrid("Grid", Json::Parse(text))); }

  // Gives the message of the error that reading throws, or an empty string when the text is
  // accepted, which then fails the HasSubstr checks. Parsing happens inside the try as well, and
  // the file name passed to it is what the messages quote.
  static std::string FailureOf(std::string_view text) {
    try {
      ReadNavGrid("Bad", Json::Parse(text, "Bad.navgrid.json"));
    } catch (const std::exception& error) {
      return error.what();
    }
    return {};
  }

  /// What a program prints.
  static std::string Output(const std::string& command) {
    std::string output;
    // popen goes through the shell and catches standard output only. When it fails, the returned
    // text differs from what the test expects and so shows up in the failure message.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "cannot run " + command;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
    return output;
  }
};

TEST_F(NavigationTest, SeededQueriesAgreeWithAPlainDijkstraOverTheSameGrid) {
  const NavGrid& grid = Use(ReadNavGrid("SampleYard", Json::ParseFile(SAMPLE_GRID_FILE)));
  std::vector<NavCell> open;
  // Only walkable cells are drawn as starts and goals, so a partial path comes from a goal that is
  // cut off and not from one inside a wall.
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int column = 0; column < grid.Columns(); ++column) {
      if (grid.IsWalkable({column, row})) open.push_back({column, row});
    }
  }
  std::mt19937 random(20);
  // The upper bound is inclusive, hence the - 1, and the list must not be empty or it would wrap
  // round to a huge number.
  std::uniform_int_distribution<size_t> pick(0, open.size() - 1);
  const auto pair = [](auto a, auto b) {
    Json both = Json::Array();
    both.Add(Json(a));
    both.Add(Json(b));
    return both;
  };
  Json queries = Json::Array();
  int partial = 0;
  for (int number = 0; number < 200; ++number) {
    const NavCell start = open[pick(random)];
    const NavCell goal = open[pick(random)];
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(grid.CenterOf(start), grid.CenterOf(goal), NavMesh::kAllAreas, path));
    // The comparison counts as 0 or 1.
    partial += path.status == NavMeshPathStatus::PathPartial;
    Json& query = queries.Add(Json::Object());
    query.Set("start", pair(start.column, start.row));
    query.Set("goal", pair(goal.column, goal.row));
    query.Set("status", path.status == NavMeshPathStatus::PathComplete ? "complete" : "partial");
    Json& corners = query.Set("corners", Json::Array());
    // Corners are written as x and z, since the grid lies flat on the ground and its height adds
    // nothing.
    for (const Vector3 corner : path.corners) corners.Add(pair(corner.x, corner.z));
  }
  // The closed room's inside is a goal now and then, so both kinds are checked.
  EXPECT_GT(partial, 0);
  Json exported = Json::Object();
  Json& rows = exported.Set("rows", Json::Array());
  for (const std::string& row : grid.RowTexts()) rows.Add(Json(row));
  Json& origin = exported.Set("origin", pair(grid.Origin().x, grid.Origin().y));
  // pair makes an array of two, so the origin's z is added as the third number.
  origin.Add(Json(grid.Origin().z));
  exported.Set("cellSize", Json(grid.CellSize()));
  exported.Set("queries", std::move(queries));
  TempFolder folder;
  const auto file = folder.Path() / "queries.json";
  base::WriteFile(file, exported.ToString());
  // The script has to print exactly this line, so the 200 must change together with the number of
  // queries above. The temporary folder stays in scope until the script has read the file.
  EXPECT_EQ(Output(fmt::format("python3 {} {}", PATH_CHECK_SCRIPT, file.string())), "ok 200\n");
}

TEST_F(NavigationTest, PathsArePulledTightAndAroundCornersNeverThroughThem) {
  // The first text row lies at the lowest z. The wall therefore covers columns 1 and 2 at z from 1
  // to 2, and column 1 at z from 2 to 3.
  UseText(R"({"rows": [
    ".....",
    ".##..",
    ".#...",
    "....."]})");
  NavMeshPath path;
  // From the cell (0, 3) to (2, 0): around the wall's lower left, hugging no corner.
  ASSERT_TRUE(NavMesh::CalculatePath({0.5f, 0, 3.5f}, {2.5f, 0, 0.5f}, NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  ASSERT_EQ(path.corners.size(), 3u);
  // The path turns in the middle of cell (0, 0). A diagonal step from (0, 1) to (1, 0) would cut
  // the corner of the wall cell (1, 1).
  EXPECT_THAT(path.corners[1], IsNear(0.5f, 0, 0.5f));
  EXPECT_NEAR(path.Length(), 3 + 2, 1e-4f);

  ASSERT_TRUE(NavMesh::CalculatePath({4.5f, 0, 3.5f}, {4.5f, 0, 0.5f}, NavMesh::kAllAreas, path));
  EXPECT_EQ(path.corners.size(), 2u);
  // A start inside the wall gives no path, unlike a goal there, which gives a partial one.
  EXPECT_FALSE(NavMesh::CalculatePath({1.5f, 0, 1.5f}, {0.5f, 0, 0.5f}, NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
  // A goal inside the wall: partial, to the reachable cell nearest it.
  ASSERT_TRUE(NavMesh::CalculatePath({4.5f, 0, 3.5f}, {1.6f, 0, 1.5f}, NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  // The centre of cell (1, 0) is about 1.005 away from the goal and that of cell (0, 1) is 1.1
  // away, so the first one wins.
  EXPECT_THAT(path.corners.back(), IsNear(1.5f, 0, 0.5f));
}

TEST_F(NavigationTest, NearestPointsAndEdgesAreFoundOnTheGround) {
  UseText(R"({"origin": [10, 2, 0], "cellSize": 2, "rows": ["..#", "..."]})");
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({15, 2, 1}, hit, 2, NavMesh::kAllAreas));
  // The point is in the middle of the wall cell, 1 away both from the ground at x = 14 and from
  // that at z = 2; the test expects the one at x = 14.
  EXPECT_THAT(hit.position, IsNear(14, 2, 1));
  EXPECT_FLOAT_EQ(hit.distance, 1);
  EXPECT_FALSE(NavMesh::SamplePosition({15, 2, 1}, hit, 0.5f, NavMesh::kAllAreas));
  EXPECT_FALSE(hit.hit);

  ASSERT_TRUE(NavMesh::FindClosestEdge({13, 2, 1.5f}, hit, NavMesh::kAllAreas));
  EXPECT_THAT(hit.position, IsNear(14, 2, 1.5f));
  // The normal points from the edge back onto the ground.
  EXPECT_THAT(hit.normal, IsNear(-1, 0, 0));
  EXPECT_FLOAT_EQ(hit.distance, 1);
  ASSERT_TRUE(NavMesh::FindClosestEdge({11, 2, 3.5f}, hit, NavMesh::kAllAreas));
  // The outer border counts as an edge too: z = 4 is 0.5 away, nearer than x = 10 at 1.
  EXPECT_THAT(hit.position, IsNear(11, 2, 4));
  EXPECT_THAT(hit.normal, IsNear(0, 0, -1));
}

TEST_F(NavigationTest, AnAgentWorksOutItsPathInTheNextUpdateAndWalksIt) {
  UseText(R"({"rows": ["......", ".####.", "......"]})");
  auto& agent = Spawn<NavMeshAgent>("Guard");
  agent.GetTransform().SetPosition({0.5f, 0, 0.5f});
  agent.speed = 2;
  // With such high acceleration and turning speed the agent moves at full speed almost at once, so
  // the distances below follow from speed and time alone.
  agent.acceleration = 1000;
  agent.angularSpeed = 3600;
  EXPECT_FALSE(agent.PathPending());
  ASSERT_TRUE(agent.SetDestination({5.5f, 0, 2.5f}));
  EXPECT_TRUE(agent.PathPending());
  // While the path is pending the distance is infinite and not 0, so that a check for arrival,
  // like the one below, cannot succeed too early.
  EXPECT_EQ(agent.RemainingDistance(), Mathf::kInfinity);
  RunFrames();
  EXPECT_FALSE(agent.PathPending());
  EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
  // Along the top row, then down the right side: 5 + 2.
  EXPECT_NEAR(agent.RemainingDistance() + 2.0f / 60, 7, 0.05f);
  EXPECT_TRUE(RunUntil([&] { return agent.RemainingDistance() <= agent.stoppingDistance; }, 5));
  EXPECT_THAT(agent.GetTransform().Position(), IsNear(5.5f, 0, 2.5f));
  EXPECT_THAT(agent.GetTransform().Forward(), IsNear(0, 0, 1));

  GameObject::Create("Away").GetTransform().SetPosition({2.5f, 0, 1.5f});
  EXPECT_FALSE(agent.Warp({2.5f, 0, 1.5f}));
  // A warp onto open ground succeeds and drops the old path, while the one into the wall is
  // refused.
  EXPECT_TRUE(agent.Warp({0.5f, 0, 2.5f}));
  EXPECT_FALSE(agent.HasPath());
  agent.GetTransform().SetPosition({2.5f, 0, 1.5f});
  // The agent was just put inside the wall, and from there it accepts no destination.
  EXPECT_FALSE(agent.SetDestination({0.5f, 0, 0.5f}));
}

TEST_F(NavigationTest, ABadGridNamesItsFileAndLine) {
  // Lines count from 1 and the short row is on the third; in the next case the cell index counts
  // from 0, so the third cell is number 2.
  EXPECT_THAT(FailureOf("{\"rows\": [\n\"...\",\n\"..\"]}"),
              HasSubstr("Bad.navgrid.json:3: A row of 2 cells among rows of 3"));
  EXPECT_THAT(FailureOf("{\"rows\": [\n\"..x\"]}"), HasSubstr("Bad.navgrid.json:2: The cell 2 is 'x'"));
  EXPECT_THAT(FailureOf(R"({"cellSize": 0, "rows": ["."]})"), HasSubstr("larger than 0"));
  EXPECT_THAT(FailureOf(R"({"rows": ["."], "cols": 3})"), HasSubstr("cols"));
}

}  // namespace
}  // namespace engine
