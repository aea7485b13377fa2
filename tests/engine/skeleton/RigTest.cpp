/*
 * Checks the content of the "Folk" rig: that it has animations of some length under the names
 * listed here, and that the regions of each skin cover all the paint on its sheet.
 */
#include "base/Numbers.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "support/ContentTest.h"

namespace engine {
namespace {

class RigTest : public ContentTest {
 protected:
  const SkeletonData& rig = *LoadAsset<SkeletonDataAsset>("Folk").GetSkeletonData();
};

TEST_F(RigTest, HasWhatABattlePlays) {
  for (const char* name : {"idle", "stand", "defeatLoop", "victoryLoop", "run", "victory", "stun", "hurt",
                           "death", "defeat", "ready", "entrance"}) {
    const auto animation = rig.FindAnimation(name);
    EXPECT_TRUE(animation && animation->duration > 0) << name;
  }
}

TEST_F(RigTest, NoOutfitIsCutOffByItsRegions) {
  for (const auto& skin : rig.skins) {
    // A copy to erase from: each region is cleared in turn, so paint that is left lies outside
    // them all. The sheet is the first entry's, which takes the skin's entries to share one image.
    Bitmap sheet = skin->Entries().front().attachment->image->GetTexture()->Pixels();
    for (const Skin::Entry& entry : skin->Entries()) {
      const Vector2 size(sheet.width, sheet.height);
      const Vector2 min = Vector2::Scale(entry.attachment->region.Min(), size);
      const Vector2 max = Vector2::Scale(entry.attachment->region.Max(), size);
      for (int y = RoundToInt(min.y); y < RoundToInt(max.y); ++y) {
        for (int x = RoundToInt(min.x); x < RoundToInt(max.x); ++x) sheet.At(x, y).a = 0;
      }
    }
    const auto stray = std::ranges::find_if(sheet.pixels, [](Color32 pixel) { return pixel.a > 0; });
    const auto index = stray - sheet.pixels.begin();
    // Rows are stored from the bottom up, so the message turns the row over to count from the top.
    EXPECT_TRUE(stray == sheet.pixels.end()) << skin->Name() << " has paint at " << index % sheet.width
                                             << ", " << sheet.height - 1 - index / sheet.width;
  }
}

}  // namespace
}  // namespace engine
