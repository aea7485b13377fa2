/*
 * Measures a screen fade on saved pictures. Stripes fills the screen with known colours, and the
 * test saves one picture before the fade and one halfway through it. A Python script then divides
 * each bright enough channel of the second by the same channel of the first and prints the count,
 * lowest and highest share, which the test reads back in that order.
 */
#include "OutsideCheck.h"
#include "TaskLibraryTest.h"
#include "engine/gui/Gui.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "graph/tasks/library/ScreenFader.h"

namespace graph {
namespace {

/// Stripes of several colours, drawn before the fader draws its overlay.
class Stripes final : public Behaviour {
 private:
  void OnGUI() override {
    // The last colour has dimmer channels: 0.2 is 51 of 255, still above the script's limit of 40,
    // so it is measured as well.
    const Color colours[] = {Color::Red(), Color::Green(), Color::White(), {0.2f, 0.4f, 0.9f, 1}};
    for (int i = 0; i < 4; ++i) {
      GUI::SetColor(colours[i]);
      // Four stripes 40 wide and 120 high cover the 160 by 120 screen exactly.
      GUI::DrawTexture({static_cast<float>(i * 40), 0, 40, 120}, Texture2D::White());
    }
    // The GUI colour is shared by whatever draws next, so it goes back to white to keep from
    // tinting it.
    GUI::SetColor(Color::White());
  }
};

/// Reads both pictures with nothing but zlib and struct, and prints the range of the share of light that each
/// lit channel keeps.
constexpr std::string_view kCompareShades = R"(
import struct, sys, zlib

def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8, depth
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prior = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = prior[i], prior[i - channels] if i >= channels else 0
            if kind == 1: line[i] = (line[i] + left) & 255
            elif kind == 2: line[i] = (line[i] + up) & 255
            elif kind == 3: line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        prior = line
    return width, height, channels, rows

before, half = read_png(sys.argv[1]), read_png(sys.argv[1].replace("before", "half"))
assert before[:3] == half[:3]
width, height, channels = before[:3]
shares = []
for y in range(height):
    for x in range(width):
        for c in range(3):
            lit = before[3][y][x * channels + c]
            if lit >= 40:
                shares.append(half[3][y][x * channels + c] / lit)
print(f"{len(shares)} {min(shares):.3f} {max(shares):.3f}")
)";

using FadeTest = TaskLibraryTest;

TEST_F(FadeTest, HalfwayThroughAFadeOutEveryPixelKeepsHalfItsLight) {
  Screen::SetResolution(160, 120);
  Spawn<Stripes>("Stripes");
  RunFrames(2);
  const std::filesystem::path before = dataFolder.Path() / "before.png";
  SaveScreenshot(before);

  const auto fade = Load(R"({"$type": "FadeScreenOut", "time": 1})");
  // Run independently, the fade moves on with the frames and needs no ticks from the test.
  fade->ExecuteIndependent(agent, agent);
  // Thirty frames at 60 a second are 0.5 s, half of the fade's time of 1.
  RunFrames(30);
  EXPECT_NEAR(ScreenFader::Instance().alpha, 0.5f, 1e-4f);
  SaveScreenshot(dataFolder.Path() / "half.png");

  // The script gets this one path and finds the other picture by putting "half" for "before" in
  // it, so the two file names have to match that rule.
  const std::string measured = RunPython(dataFolder, kCompareShades, before);
  RecordProperty("shares", measured);
  std::istringstream read(measured);
  int count = 0;
  float lowest = 0, highest = 0;
  read >> count >> lowest >> highest;
  // An output that cannot be read leaves the count at 0 and stops here, before the shares are
  // judged.
  ASSERT_GT(count, 160 * 120) << measured;
  // Rounding to whole steps moves the share a little: 51 halved becomes 25 or 26, which is 0.49 or
  // 0.51.
  EXPECT_GE(lowest, 0.47f) << measured;
  EXPECT_LE(highest, 0.53f) << measured;
}

}  // namespace
}  // namespace graph
