/*
 * Tests the small helpers that the mobile services share: blobs and counters kept in the
 * preferences, signing and dates, cached textures and the service log. Saved values are read back
 * twice, by the C++ loaders and by a Python script that opens the preferences file, so an error
 * made alike in saving and loading still shows. Date tests use a manual clock and so do not depend
 * on the machine's time or zone.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "base/Errors.h"
#include "base/Files.h"
#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Bitmap.h"
#include "mobile/MobileCheck.h"
#include "mobile/MobileTypes.h"
#include "mobile/services/PrefsBlob.h"
#include "mobile/services/SdkUtil.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/ServiceUtil.h"
#include "mobile/settings/SdkSettings.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

// Adds the mobile types and a Python reader of the saved preferences to the world fixture. Tests
// that touch neither preferences, textures nor settings use plain TEST instead.
class MobileServices : public WorldTest {
 protected:
  MobileServices() { RegisterMobileTypes(); }

  std::string Preferences() const { return (dataFolder.Path() / engine::PlayerPrefs::kFileName).string(); }
  std::string PythonReads(const std::string& mode, const std::string& key) {
    // Python reads the file and not the memory of this process, so the preferences must be written
    // out before the script runs.
    engine::PlayerPrefs::Save();
    std::string printed;
    EXPECT_EQ(RunPython({std::string(MOBILE_CHECKS) + "/decode.py", mode, Preferences(), key}, &printed), 0)
        << printed;
    return printed;
  }
};

TEST_F(MobileServices, PrefsBlobsSaveTheExactBytesAsPythonReadsThem) {
  // The length is given because the data starts with a zero byte, which would end a plain C string
  // at once. The space closes the \x10 escape and is itself the byte 20 in the hex below.
  const base::Bytes bytes("\x00\xff\x10 ab\x80", 7);
  PrefsBlob::SaveBytes("blob", bytes);
  PrefsBlobStore::SaveBytes("store", bytes);
  PrefsBlob::SaveText("text", "caf\u00e9");
  EXPECT_EQ(PythonReads("prefs-bytes", "blob"), "00ff1020616280\n");
  EXPECT_EQ(PythonReads("prefs-bytes", "store"), "00ff1020616280\n");
  EXPECT_EQ(PythonReads("prefs-bytes", "text"), "636166c3a9\n");
  EXPECT_EQ(PrefsBlob::LoadBytes("blob"), bytes);
  EXPECT_EQ(PrefsBlobStore::LoadBytes("store"), bytes);
  EXPECT_EQ(PrefsBlob::LoadText("text"), "caf\u00e9");
  EXPECT_EQ(PrefsBlob::LoadText("absent"), "");
  EXPECT_TRUE(PrefsBlobStore::LoadBytes("absent").empty());
  PrefsBlobStore::SaveBytes("empty", "");
  EXPECT_TRUE(PrefsBlobStore::LoadBytes("empty").empty());
  // The two classes differ for text: PrefsBlob stores it encoded, as the Python check above shows,
  // while the store writes it unchanged.
  PrefsBlobStore::SaveText("plain", "as it is");
  EXPECT_EQ(engine::PlayerPrefs::GetString("plain"), "as it is");

  // The star lies outside the Base64 alphabet, so loading must throw and not return a partial
  // blob.
  engine::PlayerPrefs::SetString("broken", "not*base64");
  EXPECT_THROW(PrefsBlob::LoadBytes("broken"), base::FormatError);
  EXPECT_THROW(PrefsBlobStore::LoadTexture("broken"), base::FormatError);
  PrefsBlob::Delete("blob");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("blob"));
}

TEST_F(MobileServices, ASavedTextureIsAPngOfItsSize) {
  engine::Bitmap bitmap(5, 3, engine::Color32(10, 20, 30, 255));
  // One corner gets its own colour and a low alpha, so a flipped picture or a lost alpha channel
  // would show after loading.
  bitmap.At(4, 2) = engine::Color32(1, 2, 3, 4);
  engine::Texture2D& texture = engine::Texture2D::Create(bitmap);
  PrefsBlobStore::SaveTexture("picture", texture);
  PrefsBlob::SavePicture("blobPicture", texture);
  EXPECT_EQ(PythonReads("prefs-png", "picture"), "5x3\n");
  EXPECT_EQ(PythonReads("prefs-png", "blobPicture"), "5x3\n");
  const engine::Bitmap back = PrefsBlobStore::LoadTexture("picture").Pixels();
  EXPECT_EQ(back.width, 5);
  EXPECT_EQ(back.height, 3);
  EXPECT_EQ(back.At(4, 2).a, 4);
  EXPECT_EQ(PrefsBlob::LoadPicture("blobPicture").Pixels().width, 5);
  // An absent key gives a usable texture and not an error: PrefsBlob hands out the shared white
  // one itself, so a caller must not destroy or change it.
  EXPECT_EQ(&PrefsBlob::LoadPicture("absent"), &engine::Texture2D::White());
  EXPECT_EQ(PrefsBlobStore::LoadTexture("absent").Pixels().width, 1);
}

TEST_F(MobileServices, TheRequestCounterCountsOnAcrossARestart) {
  EXPECT_EQ(IncrementPrefsCounter(), 1);
  EXPECT_EQ(IncrementPrefsCounter(), 2);
  // The count has to come from the saved preferences here, or it would begin at 1 again.
  Restart();
  EXPECT_EQ(IncrementPrefsCounter(), 3);
}

TEST(SdkUtil, HmacSha256MatchesThePublishedVectors) {
  // RFC 4231 test cases 1 and 2.
  EXPECT_EQ(SdkUtil::HmacSha256Hex(std::string(20, '\x0b'), "Hi There"),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  EXPECT_EQ(SdkUtil::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // A SHA-256 digest has 32 bytes, hence 64 hex digits whatever the length of the input.
  EXPECT_EQ(SdkUtil::HmacSha256Hex("", "").size(), 64u);
}

TEST(SdkUtil, UnixSecondsCutTowardZero) {
  const base::ManualClock clock(base::DateTime(2030, 1, 1), base::TimeSpan(2, 0, 0));
  EXPECT_EQ(SdkUtil::FromUnixSeconds(0), base::DateTime(1970, 1, 1));
  EXPECT_EQ(SdkUtil::ToUnixSeconds(base::DateTime(1970, 1, 1, 0, 0, 0, base::DateTimeKind::Utc), clock), 0);
  // One moment lies just after the epoch and one just before it. Both give 0, where rounding down
  // would give -1 for the earlier one.
  const int64_t epoch = base::DateTime::UnixEpoch().Ticks();
  EXPECT_EQ(SdkUtil::ToUnixSeconds(base::DateTime(epoch + 9'000'000, base::DateTimeKind::Utc), clock), 0);
  EXPECT_EQ(SdkUtil::ToUnixSeconds(base::DateTime(epoch - 5'000'000, base::DateTimeKind::Utc), clock), 0);
  // A local moment is two hours ahead of UTC here.
  EXPECT_EQ(SdkUtil::ToUnixSeconds(base::DateTime(1970, 1, 1, 2, 0, 0, base::DateTimeKind::Local), clock), 0);
  // The result is midnight of 2030-01-01 in UTC, so the clock's first argument is the UTC moment
  // and the two hours are added only for local time.
  EXPECT_EQ(SdkUtil::UnixNowSeconds(clock), 1893456000);
  // The seconds for 2100 are about 4.1 billion, above the 32-bit maximum of 2147483647. The result
  // is then INT32_MIN, not a wrapped number.
  EXPECT_EQ(SdkUtil::UnixNowSeconds(base::ManualClock(base::DateTime(2100, 1, 1))), INT32_MIN);
  EXPECT_EQ(SdkUtil::FormatDate(base::DateTime()), SdkUtil::kNoDate);
  EXPECT_EQ(SdkUtil::FormatDate(base::DateTime(2024, 3, 9, 7, 5, 1)), "2024-03-09 07:05:01");
}

TEST_F(MobileServices, DatesAreReadOnlyInTheirFormatsAndGivenInLocalTime) {
  const base::ManualClock clock(base::DateTime(2030, 1, 1), base::TimeSpan(2, 0, 0));
  base::DateTime date;
  EXPECT_TRUE(SdkUtil::TryParseDate("2024-03-09T10:00:00Z", date, clock));
  EXPECT_EQ(date, base::DateTime(2024, 3, 9, 12, 0, 0));
  // With an offset in the text, 10:00+01:00 is 09:00 UTC and so 11:00 on this clock. A date alone
  // counts as midnight UTC and becomes 02:00.
  EXPECT_TRUE(SdkUtil::TryParseDate("2024-03-09T10:00:00+01:00", date, clock));
  EXPECT_EQ(date, base::DateTime(2024, 3, 9, 11, 0, 0));
  EXPECT_TRUE(SdkUtil::TryParseDate("2024-03-09", date, clock));
  EXPECT_EQ(date, base::DateTime(2024, 3, 9, 2, 0, 0));
  for (const char* bad : {"", "09/03/2024", "2024-03-09T10:00", "soon"}) {
    EXPECT_FALSE(SdkUtil::TryParseDate(bad, date, clock)) << bad;
    // A failed parse still writes to the output: it receives the clock's current local time, so
    // callers must look at the return value.
    EXPECT_EQ(date, clock.Now());
  }
  EXPECT_EQ(SdkUtil::DateFormats().size(), 4u);
}

TEST_F(MobileServices, ColourTexturesAreKeptPerExactColourAndSize) {
  const engine::Color red(1, 0, 0, 1);
  engine::Texture2D& tall = ServiceUtil::ColorTexture(red, 1, 20);
  // Both shapes hold 20 pixels, so the cache key needs width and height, not their product.
  EXPECT_NE(&tall, &ServiceUtil::ColorTexture(red, 2, 10));
  EXPECT_NE(&ServiceUtil::ColorTexture(engine::Color(0, 0.1f, 0, 1)),
            &ServiceUtil::ColorTexture(engine::Color(0.01f, 0, 0, 1)));
  EXPECT_EQ(&tall, &ServiceUtil::ColorTexture(red, 1, 20));
  EXPECT_EQ(tall.Pixels().height, 20);
  EXPECT_EQ(ServiceUtil::BlackTexture().Pixels().At(0, 0), engine::Color32(0, 0, 0, 255));
  // The cached texture is destroyed behind the cache's back. The next request must give a live
  // texture again and not the dead entry.
  engine::DestroyImmediate(&tall);
  RunFrames(1);
  EXPECT_EQ(ServiceUtil::ColorTexture(red, 1, 20).Pixels().height, 20);
  // A picture that is not found is cached too: both calls return the same placeholder, one pixel
  // wide.
  EXPECT_EQ(ServiceUtil::ResourceTexture("NoSuchPicture"), ServiceUtil::ResourceTexture("NoSuchPicture"));
  EXPECT_EQ(ServiceUtil::ResourceTexture("NoSuchPicture")->Pixels().width, 1);
}

TEST_F(MobileServices, RotatingByZeroMirrorsAcrossTheDiagonalAndMovesByAPixel) {
  engine::Bitmap source(3, 3);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      source.At(x, y) = engine::Color32(static_cast<uint8_t>(10 * x + y), 0, 0, 255);
  const engine::Bitmap turned = ServiceUtil::RotateTexture(engine::Texture2D::Create(source), 0).Pixels();
  EXPECT_EQ(turned.width, 3);
  // Pixel (x, y) samples (y + 1, x): the last row falls outside and is clear.
  EXPECT_EQ(turned.At(0, 0).r, 10);
  // Pixel (2, 1) samples (2, 2). Pixel (1, 2) would sample (3, 1), one past the width of 3, and
  // stays clear.
  EXPECT_EQ(turned.At(2, 1).r, 22);
  EXPECT_EQ(turned.At(1, 2), engine::Color32(0, 0, 0, 0));
  // The angle is in degrees. The expected value is the float cosine and not 0, because half of pi
  // is not exact in float and its cosine misses 0 by more than EXPECT_FLOAT_EQ allows.
  EXPECT_FLOAT_EQ(ServiceUtil::RotateX(90, 1, 0), std::cos(std::numbers::pi_v<float> / 2));
  EXPECT_FLOAT_EQ(ServiceUtil::RotateY(90, 1, 0), 1);
  EXPECT_EQ(ServiceUtil::RandomString().size(), 8u);
}

TEST_F(MobileServices, TheServiceLogWritesOnlyInsideAnEditorAndUnmuted) {
  // Outside the editor the text is held back, but the call still creates the log's instance.
  ServiceLog::Write("held back in the player");
  EXPECT_TRUE(ServiceLog::HasInstance());
  engine::Application::SetEditor(true);
  ServiceLog::Write(std::nullopt, ServiceLog::kError);
  {
    // The scope opens after the call with no text and closes before the muted one, so its count of
    // 1 belongs to this message alone.
    ExpectedError expected("shown in the editor");
    ServiceLog::Write("shown in the editor", ServiceLog::kError);
    EXPECT_EQ(expected.Count(), 1);
  }
  ServiceSettingsAssetA::Instance().muteLog = true;
  ServiceLog::Write("muted", ServiceLog::kError);
}

}  // namespace
}  // namespace mobile
