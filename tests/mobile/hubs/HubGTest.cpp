/*
 * Checks the hub for blobs from three sides: its conversion between text and bytes, its reading of
 * messages sent to it by method name, and the native calls it makes. The conversion is compared
 * with Python's answer for a thousand random texts and also turned back again. The message tests
 * join fields into one text, send it to the hub's object and then look at the stored descriptions,
 * the events raised and the warnings logged. A message that cannot be read whole must leave one
 * warning and change nothing else.
 */
#include <gtest/gtest.h>

#include <random>

#include "mobile/MobileCheck.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkEventHubG.h"
#include "mobile/native/Separators.h"

namespace mobile {
namespace {

class HubG : public HubsTest {
 protected:
  static std::string Join(const std::vector<std::string>& fields) {
    std::string text;
    // The separator goes before each field except the first, so empty fields keep their place and
    // an empty list gives an empty text.
    for (size_t i = 0; i < fields.size(); ++i) text += (i ? std::string(kFieldSeparator) : "") + fields[i];
    return text;
  }
  static std::string Hex(const base::Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
      // The cast comes first because char may be signed: the byte 0xd8 would be negative and index
      // before the table. As unsigned it gives 13 and 8, written "d8".
      hex += kDigits[static_cast<unsigned char>(byte) >> 4];
      hex += kDigits[static_cast<unsigned char>(byte) & 15];
    }
    return hex;
  }
  // The base constructor has finished by the time this is set, so the mobile types are registered
  // and the recorder is installed before the hub is asked for.
  SdkEventHubG& hub = *SdkEventHubG::Instance();
};

TEST_F(HubG, TextBytesAreWhatPythonEncodesAsUtf16LittleEndian) {
  // The length 4 is given because the text holds zero bytes; without it the literal would end
  // after the "a".
  EXPECT_EQ(SdkEventHubG::TextToBytes("ab"), base::Bytes("a\0b\0", 4));
  EXPECT_EQ(SdkEventHubG::BytesToText(base::Bytes("a\0b\0", 4)), "ab");
  // An odd last byte is kept as a character of its own. The first two bytes, 61 62, are read low
  // byte first as 0x6261. The literal is split because "c" is a hex digit and would otherwise join
  // the \xa1 escape.
  EXPECT_EQ(SdkEventHubG::BytesToText("abc"), "\xe6\x89\xa1" + std::string("c"));  // U+6261, then c

  // A fixed seed makes each run test the same texts. Lengths run from 0 to 11, so empty texts take
  // part.
  std::mt19937 random(29);
  // The pool mixes characters of one to four UTF-8 bytes. The last three lie above U+FFFF and need
  // two UTF-16 units each: U+1F600 becomes D83D DE00, so the bytes 3d d8 00 de. A line feed must
  // stay out of the pool, because it separates the texts in the input.
  const std::vector<char32_t> pool = {U'a',      U'Z',          U'0',          U' ',
                                      U'|',      U'\u00e9',     U'\u0416',     U'\u4e2d',
                                      U'\uffee', U'\U0001F600', U'\U00010348', U'\U0010FFFD'};
  std::vector<std::string> texts;
  std::string input;
  for (int n = 0; n < 1000; ++n) {
    std::u32string text;
    for (int length = random() % 12; length > 0; --length) text += pool[random() % pool.size()];
    std::string utf8;
    utf8 = base::EncodeUtf8(text);
    texts.push_back(utf8);
    input += utf8 + "\n";
  }
  // All the texts go to Python in one call, one per line, and the answer must hold one line of hex
  // for each, empty ones included, to equal the string built below.
  const std::string expected = PythonDecode("utf16le-hex", input);
  std::string ours;
  for (const std::string& text : texts) {
    ours += Hex(SdkEventHubG::TextToBytes(text)) + "\n";
    ASSERT_EQ(SdkEventHubG::BytesToText(SdkEventHubG::TextToBytes(text)), text);
  }
  EXPECT_EQ(ours, expected);
}

TEST_F(HubG, BlobListsReplaceTheDescriptionsOnlyWhenWhole) {
  std::vector<int32_t> codes;
  SdkEventHubG::BlobListReceived() +=
      base::ValuesOnly([&](const SdkStatusResult& r) { codes.push_back(r.Code()); });
  // After the status code each description takes five fields, so these eleven fields give two. The
  // lowest 64-bit number sits in the second one to show that the full range is read.
  Send(hub, "OnBlobList", Join({"0", "a", "1", "b", "c", "2", "d", "-9223372036854775808", "e", "f", "3"}));
  ASSERT_EQ(hub.BlobInfos().size(), 2u);
  EXPECT_EQ(hub.BlobInfos()[1].NumberA, INT64_MIN);
  // A code other than 0 still raises the event, but the well-formed description behind it does not
  // replace the two already held.
  Send(hub, "OnBlobList", Join({"4", "x", "1", "y", "z", "1"}));
  EXPECT_EQ(hub.BlobInfos().size(), 2u);
  warnings.clear();
  // The first description here is whole and the second has a word where a number belongs; the next
  // message stops after four of five fields. Each is dropped entirely with one warning, and
  // neither adds to the codes.
  Send(hub, "OnBlobList", Join({"0", "x", "1", "y", "z", "1", "q", "one", "y", "z", "1"}));
  Send(hub, "OnBlobList", Join({"0", "x", "1", "y"}));
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_EQ(hub.BlobInfos().size(), 2u);
  // Code 0 followed directly by the end mark is a valid empty list, so it clears the descriptions,
  // unlike a broken message.
  Send(hub, "OnBlobList", Join({"0", std::string(kListEnd)}));
  EXPECT_TRUE(hub.BlobInfos().empty());
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 4, 0}));
}

TEST_F(HubG, BlobsCarryTheirBytesAndTextAndBadOnesRaiseNothing) {
  std::vector<std::string> heard;
  SdkEventHubG::BlobReceivedA() += base::ValuesOnly([&](const SdkBlobResult& r) {
    heard.push_back(std::to_string(r.Code()) + (r.Blob ? " " + r.Blob->Text + " " + r.Blob->Info.TextC : ""));
  });
  SdkEventHubG::BlobPairReceived() +=
      base::ValuesOnly([&](const SdkBlobPair& pair) { heard.push_back(pair.First.Text + pair.Second.Text); });
  // The last field of a blob is Base64 of the UTF-16 bytes, and the hub must undo both steps to
  // give the text back.
  const std::string data = base::ToBase64(SdkEventHubG::TextToBytes("hi\U0001F600"));
  Send(hub, "OnBlobA", Join({"0", "a", "1", "b", "c", "2", data}));
  // With a failure code the blob may be absent: the event is raised with the code alone. The bare
  // "0" further down is refused, since success needs a blob.
  Send(hub, "OnBlobA", Join({"3"}));
  // A pair has no status code in front; it is two blobs of six fields, one after the other.
  Send(hub, "OnBlobPair", Join({"a", "1", "b", "c", "2", data, "a", "1", "b", "c", "2", data}));
  EXPECT_EQ(heard, (std::vector<std::string>{"0 hi\U0001F600 c", "3", "hi\U0001F600hi\U0001F600"}));
  for (const std::string& text :
       {Join({"0", "a", "1", "b", "c", "2", "not*base64"}), Join({"0", "a", "x"}), Join({"0"})}) {
    // Clearing inside the loop ties the count of one to each text separately.
    warnings.clear();
    Send(hub, "OnBlobA", text);
    EXPECT_EQ(warnings.size(), 1u) << text;
  }
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(HubG, RequestsAndUploads) {
  recorder->Clear();
  hub.RequestBlob("n", 1, true, false);
  SdkEventHubC::SetState(3);
  recorder->Clear();
  hub.RequestBlob("n", 1, true, false);
  hub.UploadText("a", "b", nullptr, "ab", 7);
  hub.CallNativeA();
  // "ab" becomes the bytes 61 00 62 00 and so YQBiAA==, while the null argument goes out as an
  // empty text. The last entry ends in a space because CallList puts one after the method name
  // even when there are no arguments.
  EXPECT_EQ(CallList(),
            (std::vector<std::string>{R"(mainACallWith4C t"n" i1 btrue bfalse)",
                                      R"(mainACallWith5 t"a" t"b" t"" t"YQBiAA==" l7)", "mainACall0L "}));
  // The recorder was cleared on the way but the warnings were not, so this also shows that the
  // first request, made before the state was set, logged nothing.
  EXPECT_EQ(warnings, (std::vector<std::string>{std::string(SdkEventHubG::kNoPictureWarning)}));
}

}  // namespace
}  // namespace mobile
