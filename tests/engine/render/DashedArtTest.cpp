#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Regex.h"
#include "engine/math/Vector.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SvgRoot.h"

namespace engine {
namespace {

// Through a pointer the compiler cannot see through, so that it keeps blocks that nobody reads.
void* (*volatile allocate)(size_t) = std::malloc;

/// Fills blocks of the sizes that drawing a picture asks for with the byte and frees them, so that the next
/// picture's working memory starts on it.
void LeaveInHeap(unsigned char byte) {
  std::vector<void*> blocks;
  for (size_t size = 16; size <= 256 * 1024; size *= 2) {
    for (size_t step : {size, size + size / 2}) {
      for (int copy = 0; copy < 4; ++copy) {
        void* block = allocate(step);
        ASSERT_NE(block, nullptr);
        std::memset(block, byte, step);
        blocks.push_back(block);
      }
    }
  }
  for (void* block : blocks) std::free(block);
}

/// Art names its colours; any colour stands for them here.
std::string WithColours(const std::string& svg) {
  return base::Regex(R"(\$[A-Za-z]\w*)").Replace(svg, "#8090a0");
}

int PixelsApart(const Bitmap& one, const Bitmap& other) {
  int apart = 0;
  for (size_t i = 0; i < one.pixels.size(); ++i) apart += one.pixels[i] != other.pixels[i];
  return apart;
}

// A dashed outline drawn from memory that the rasterizer never filled would change with what the heap held.
TEST(DashedArtTest, ShippedDashedOutlinesDrawTheSameWhateverTheHeapHeld) {
  int outlines = 0;
  for (const std::filesystem::path& file : base::ListFiles(SHIPPED_ART_FOLDER, base::Subfolders::Include)) {
    if (file.extension() != ".svg") continue;
    const std::string svg = WithColours(base::ReadTextFile(file));
    if (svg.find("stroke-dasharray") == std::string::npos) continue;
    ++outlines;
    const Vector2 size = SvgRoot(svg).Size();
    for (const int scale : {1, 2}) {
      const int width = std::max(1, static_cast<int>(std::lround(size.x * scale)));
      const int height = std::max(1, static_cast<int>(std::lround(size.y * scale)));
      LeaveInHeap(0x00);
      const Bitmap first = Bitmap::Rasterize(svg, width, height);
      for (const unsigned char byte : {0xff, 0x40, 0x7f}) {
        LeaveInHeap(byte);
        EXPECT_EQ(PixelsApart(first, Bitmap::Rasterize(svg, width, height)), 0)
            << file.filename() << " at " << width << "x" << height << " after 0x" << std::hex << int{byte};
      }
    }
  }
  EXPECT_GE(outlines, 10);
}

}  // namespace
}  // namespace engine
