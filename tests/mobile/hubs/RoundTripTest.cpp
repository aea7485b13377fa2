/*
 * Sends randomly built texts to the hubs and the item receiver, then compares what comes out with
 * the values that went in. `Encoder` draws the values and joins them as fields; each helper of the
 * fixture builds one kind of text, sends it, and reads the result from an event or from the
 * receiver's store. The final test cycles through the helpers until enough texts have gone
 * through, and stops at the first failure. Draws share one seeded generator, so adding or moving a
 * draw changes the values that come after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Text.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubD.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/hubs/SdkEventHubG.h"
#include "mobile/hubs/SdkEventHubH.h"
#include "mobile/hubs/SdkItemReceiver.h"
#include "mobile/native/Separators.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

// Writes the native side's texts as the phone does, from values chosen at random among the edges that matter:
// the extremes of 64- and 32-bit numbers, booleans in any letter case, empty fields and texts beyond ASCII.
class Encoder {
 public:
  explicit Encoder(uint32_t seed) : random(seed) {}

  int64_t Long() {
    static constexpr int64_t kEdges[] = {INT64_MIN, INT64_MAX, 0, -1, 1, INT32_MIN, INT32_MAX};
    // Half of the draws are edge values. In the other half the shift binds before the XOR, so one
    // 32-bit draw fills the upper half and a second the lower half.
    return Pick(2) ? kEdges[Pick(std::size(kEdges))] : static_cast<int64_t>(random()) << 32 ^ random();
  }
  int32_t Int() {
    static constexpr int32_t kEdges[] = {INT32_MIN, INT32_MAX, 0, -1, 1};
    // Draws from 2^31 upwards turn negative in the cast: 4294967295 becomes -1.
    return Pick(2) ? kEdges[Pick(std::size(kEdges))] : static_cast<int32_t>(random());
  }
  bool Flag() { return Pick(2) == 0; }
  std::string FlagText(bool flag) {
    static const char* const kTrue[] = {"true", "TRUE", "True", "tRuE"};
    static const char* const kFalse[] = {"false", "FALSE", "False", "fAlSe"};
    // Both tables must keep four spellings, because the one index serves either.
    return (flag ? kTrue : kFalse)[Pick(4)];
  }
  /// Never a separator, and never the end marker, which would close a list early.
  std::string Text() {
    static const std::vector<std::string> kPieces = {"a",      "Z",      "7",          " ", "-",
                                                     "\u00e9", "\u4e16", "\U0001F600", "#", "end"};
    std::string text;
    // The length is 0 to 7 pieces. An empty text comes from the first pick or from `Pick(8)`
    // giving 0, so 1/4 + 3/4 * 1/8, about a third of the texts, are empty.
    const size_t length = Pick(4) == 0 ? 0 : Pick(8);
    for (size_t i = 0; i < length; ++i) text += kPieces[Pick(kPieces.size())];
    // Random pieces may happen to spell the end marker; one more letter keeps the text from ending
    // a list.
    return text == kListEnd ? text + "x" : text;
  }
  /// Unique per serial: no piece of `Text` holds the underscore.
  std::string Id(int serial) { return "id" + std::to_string(serial) + "_" + Text(); }
  // Gives 0 to count - 1; `count` must not be 0, since it is the divisor.
  size_t Pick(size_t count) { return random() % count; }

  // The separator depends on the index and not on the text so far, so empty fields keep their
  // places even at the front: n fields always give n - 1 separators.
  static std::string Join(const std::vector<std::string>& fields) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) text += (i ? std::string(kFieldSeparator) : "") + fields[i];
    return text;
  }

 private:
  std::mt19937 random;
};

// The values a card was written from, kept for comparison. The detail members keep their defaults
// when `withDetail` is false.
struct CardValues {
  std::string a, b, urlA, urlB, e;
  int32_t number = 0;
  bool withDetail = false;
  std::string detailText;
  int32_t detailA = 0, detailB = 0, detailC = 0;
};

CardValues MakeCard(Encoder& encoder) {
  // The braces evaluate from left to right, so the draws happen in a fixed order. That order
  // follows the struct, where the number comes last; in the text it stands third, as `AppendCard`
  // writes it.
  CardValues card{encoder.Text(), encoder.Text(), encoder.Text(),
                  encoder.Text(), encoder.Text(), encoder.Int()};
  card.withDetail = encoder.Flag();
  if (card.withDetail) {
    card.detailText = encoder.Text();
    card.detailA = encoder.Int();
    card.detailB = encoder.Int();
    card.detailC = encoder.Int();
  }
  return card;
}

void AppendCard(Encoder& encoder, const CardValues& card, std::vector<std::string>& fields) {
  // Seven fields here and four below make the eleven places. Without a detail the last four are an
  // empty text and three zeros, which the reader must skip and not turn into a detail.
  fields.insert(fields.end(), {card.a, card.b, std::to_string(card.number), card.urlA, card.urlB, card.e,
                               encoder.FlagText(card.withDetail)});
  // A card without its detail part still takes the list's eleven places.
  fields.insert(fields.end(), {card.detailText, std::to_string(card.detailA), std::to_string(card.detailB),
                               std::to_string(card.detailC)});
}

void ExpectCard(const CardValues& expected, const SdkProfileCard& card, const std::string& text) {
  EXPECT_EQ(card.TextA, expected.a) << text;
  EXPECT_EQ(card.TextB, expected.b) << text;
  EXPECT_EQ(card.Number, expected.number) << text;
  EXPECT_EQ(card.PictureUrlA, expected.urlA) << text;
  EXPECT_EQ(card.PictureUrlB, expected.urlB) << text;
  EXPECT_EQ(card.TextE, expected.e) << text;
  // ASSERT leaves this function on a mismatch, so the detail is never read through an empty
  // optional. The caller carries on regardless.
  ASSERT_EQ(card.Detail.has_value(), expected.withDetail) << text;
  if (!expected.withDetail) return;
  EXPECT_EQ(card.Detail->Text, expected.detailText) << text;
  EXPECT_EQ(card.Detail->A, expected.detailA) << text;
  EXPECT_EQ(card.Detail->B, expected.detailB) << text;
  EXPECT_EQ(card.Detail->C, expected.detailC) << text;
}

class RoundTrip : public HubsTest {
 protected:
  // The picture URL fields get random texts that are no real addresses, so nothing may try to load
  // them.
  RoundTrip() {
    SdkSettingsAsset& settings = SdkSettingsAsset::Instance();
    settings.AutoLoadPictureA = false;
    settings.AutoLoadPictureB = false;
    settings.AutoLoadRecordPictures = false;
  }

  /// What `event` told while the receiver read the text; nothing if it kept quiet.
  template <class Result, class Receiver>
  static std::optional<Result> Heard(base::Event<const Result&>& event, Receiver& receiver,
                                     std::string_view method, const std::string& text) {
    // Stays empty if the event is silent; if it fires more than once, the last result remains.
    std::optional<Result> heard;
    // The callback is kept in a variable so that the very same one can be taken off the event
    // again.
    const base::Callback<const Result&> listen =
        base::ValuesOnly([&](const Result& result) { heard = result; });
    event += listen;
    Send(receiver, method, text);
    // The callback refers to the local `heard`, so it has to leave the event before this function
    // returns. The result must therefore arrive during `Send`, not in a later frame.
    event -= listen;
    return heard;
  }

  void BoardEntry(int serial) {
    // The serial makes key and id unique, so the lookups below cannot hit a board or profile left
    // by an earlier text.
    const std::string key = "board" + std::to_string(serial), id = encoder.Id(serial), name = encoder.Text();
    const int32_t span = encoder.Int(), scope = encoder.Int(), position = encoder.Int();
    const int64_t value = encoder.Long();
    const bool flagA = encoder.Flag(), flagB = encoder.Flag();
    const std::string extra = encoder.Text();
    // One text carries both a board entry and the profile of its owner. Only `kFlagSetText` counts
    // as set: an unset `flagA` is sent as a random text, an unset `flagB` as an empty one, and
    // both must read as false.
    const std::string text =
        Encoder::Join({"0", std::to_string(span), std::to_string(scope), key, name, std::to_string(value),
                       std::to_string(position), id, encoder.Text(), "", "",
                       flagA ? std::string(kFlagSetText) : encoder.Text(),
                       flagB ? std::string(kFlagSetText) : "", extra, std::string(kListEnd)});
    const std::optional<SdkBoardResult> heard =
        Heard(SdkEventHubE::BoardEntriesReady(), hubE, "OnBoardEntries", text);
    // A failed ASSERT returns from this helper only; the loop in the test sees it through
    // `HasFailure`.
    ASSERT_TRUE(heard) << text;
    const base::Shared<SdkBoard> board = heard->Board;
    ASSERT_TRUE(board) << text;
    EXPECT_EQ(board->Name, name);
    // The entry is looked up by position, span and scope together, so a mix-up among these three
    // numbers shows as a missing entry.
    const base::Shared<SdkBoardEntry> entry = board->GetEntry(position, span, scope);
    ASSERT_TRUE(entry) << text;
    EXPECT_EQ(entry->Value, value) << text;
    EXPECT_EQ(entry->ProfileId, id) << text;
    EXPECT_EQ(entry->Extra, extra) << text;
    EXPECT_EQ(entry->Span, span) << text;
    EXPECT_EQ(entry->Scope, scope) << text;
    ASSERT_TRUE(hubE.FindProfile(id)) << text;
    EXPECT_EQ(hubE.FindProfile(id)->FlagA, flagA) << text;
    EXPECT_EQ(hubE.FindProfile(id)->FlagB, flagB) << text;
  }

  // Six own-entry texts make one request's own entries; each is one of the texts counted.
  void OwnEntries(int serial) {
    const std::string key = "own" + std::to_string(serial);
    const base::Shared<SdkBoard> board = hubE.GetOrCreateBoard(key);
    // The request is registered under the serial before any part is sent, as each part names its
    // request by that number.
    board->AddPendingRequest(serial);
    struct Expected {
      int32_t span, scope, position;
      int64_t value;
      std::string extra;
    };
    std::vector<Expected> expected;
    for (int part = 0; part < SdkOwnEntryRequest::kParts; ++part) {
      const Expected entry{encoder.Int(), encoder.Int(), encoder.Int(), encoder.Long(), encoder.Text()};
      expected.push_back(entry);
      // The value goes before the position here, unlike the order in `Expected`.
      Send(hubE, "OnOwnEntry",
           Encoder::Join({"0", key, std::to_string(serial), std::to_string(entry.span),
                          std::to_string(entry.scope), std::to_string(entry.value),
                          std::to_string(entry.position), entry.extra}));
    }
    // The sizes must match before the loop indexes the board's entries. The loop also requires
    // that the entries keep the order in which the parts were sent.
    ASSERT_EQ(board->OwnEntries.size(), expected.size()) << key;
    for (size_t i = 0; i < expected.size(); ++i) {
      const SdkBoardEntry& entry = *board->OwnEntries[i];
      EXPECT_EQ(entry.Span, expected[i].span) << key;
      EXPECT_EQ(entry.Scope, expected[i].scope) << key;
      EXPECT_EQ(entry.Position, expected[i].position) << key;
      EXPECT_EQ(entry.Value, expected[i].value) << key;
      EXPECT_EQ(entry.Extra, expected[i].extra) << key;
    }
  }

  void Profile(int serial) {
    const std::string id = encoder.Id(serial), name = encoder.Text(), urlA = encoder.Text(),
                      urlB = encoder.Text();
    const bool flagA = encoder.Flag();
    // One profile takes six fields between the status and the end marker. The second flag is
    // always sent empty, so `FlagB` must come back false.
    const std::string text = Encoder::Join(
        {"0", id, name, urlA, urlB, flagA ? std::string(kFlagSetText) : "", "", std::string(kListEnd)});
    // No event is listened to here; the result is read from the hub's own profiles.
    Send(hubE, "OnProfiles", text);
    const base::Shared<SdkProfile> profile = hubE.FindProfile(id);
    ASSERT_TRUE(profile) << text;
    EXPECT_EQ(profile->Name, name) << text;
    EXPECT_EQ(profile->PictureUrlA, urlA) << text;
    EXPECT_EQ(profile->PictureUrlB, urlB) << text;
    EXPECT_EQ(profile->FlagA, flagA) << text;
    EXPECT_FALSE(profile->FlagB) << text;
  }

  void Entry(int serial) {
    const std::string id = encoder.Id(serial);
    const int64_t value = encoder.Long();
    const int32_t numberA = encoder.Int(), numberB = encoder.Int();
    const CardValues card = MakeCard(encoder);
    // This text has no leading status and no end marker: four fields and a card's eleven make
    // exactly fifteen.
    std::vector<std::string> fields = {id, std::to_string(value), std::to_string(numberA),
                                       std::to_string(numberB)};
    AppendCard(encoder, card, fields);
    const std::string text = Encoder::Join(fields);
    const std::optional<SdkEntryRecord> heard = Heard(SdkEventHubD::EntryReadyA(), hubD, "OnEntryA", text);
    ASSERT_TRUE(heard) << text;
    EXPECT_EQ(heard->Id, id);
    EXPECT_EQ(heard->Value, value) << text;
    EXPECT_EQ(heard->NumberA, numberA) << text;
    EXPECT_EQ(heard->NumberB, numberB) << text;
    ExpectCard(card, *heard->Card, text);
  }

  void Item(int serial) {
    // The receiver's own record type holds the expected values, filled in the order in which the
    // fields are sent. This text too starts with the id and has no status.
    SdkItemRecord expected;
    expected.Id = encoder.Id(serial);
    expected.TextA = encoder.Text();
    expected.TextB = encoder.Text();
    expected.FirstPictureUrl = encoder.Text();
    expected.SecondPictureUrl = encoder.Text();
    expected.Kind = encoder.Int();
    expected.NumberA = encoder.Long();
    expected.NumberB = encoder.Long();
    expected.NumberC = encoder.Long();
    expected.Payload = encoder.Text();
    expected.NumberD = encoder.Long();
    expected.NumberE = encoder.Long();
    const std::string text = Encoder::Join(
        {expected.Id, expected.TextA, expected.TextB, expected.FirstPictureUrl, expected.SecondPictureUrl,
         std::to_string(expected.Kind), std::to_string(expected.NumberA), std::to_string(expected.NumberB),
         std::to_string(expected.NumberC), expected.Payload, std::to_string(expected.NumberD),
         std::to_string(expected.NumberE)});
    Send(items, "OnItem", text);
    // `Find` gives a pointer to the shared pointer, hence the check before the double dereference.
    const base::Shared<SdkItemRecord>* stored = items.Items.Find(expected.Id);
    ASSERT_TRUE(stored) << text;
    const SdkItemRecord& item = **stored;
    EXPECT_EQ(item.TextA, expected.TextA) << text;
    EXPECT_EQ(item.TextB, expected.TextB) << text;
    EXPECT_EQ(item.FirstPictureUrl, expected.FirstPictureUrl) << text;
    EXPECT_EQ(item.SecondPictureUrl, expected.SecondPictureUrl) << text;
    EXPECT_EQ(item.Kind, expected.Kind) << text;
    EXPECT_EQ(item.NumberA, expected.NumberA) << text;
    EXPECT_EQ(item.NumberB, expected.NumberB) << text;
    EXPECT_EQ(item.NumberC, expected.NumberC) << text;
    EXPECT_EQ(item.Payload, expected.Payload) << text;
    EXPECT_EQ(item.NumberD, expected.NumberD) << text;
    EXPECT_EQ(item.NumberE, expected.NumberE) << text;
  }

  // Needs no serial, because the result comes through the event and nothing is looked up by key.
  void Blob() {
    const std::string textA = encoder.Text(), textB = encoder.Text(), textC = encoder.Text(),
                      data = encoder.Text();
    const int64_t numberA = encoder.Long(), numberB = encoder.Long();
    // The data travels as base64, so the check on `Text` covers both the decoding and the way back
    // from bytes to text, including characters beyond ASCII.
    const std::string text =
        Encoder::Join({"0", textA, std::to_string(numberA), textB, textC, std::to_string(numberB),
                       base::ToBase64(SdkEventHubG::TextToBytes(data))});
    const std::optional<SdkBlobResult> result = Heard(SdkEventHubG::BlobReceivedA(), hubG, "OnBlobA", text);
    ASSERT_TRUE(result) << text;
    // There are two optionals to check: whether the event fired, and whether its result holds a
    // blob.
    const std::optional<SdkBlobRecord>& heard = result->Blob;
    ASSERT_TRUE(heard) << text;
    EXPECT_EQ(heard->Info.TextA, textA) << text;
    EXPECT_EQ(heard->Info.NumberA, numberA) << text;
    EXPECT_EQ(heard->Info.TextB, textB) << text;
    EXPECT_EQ(heard->Info.TextC, textC) << text;
    EXPECT_EQ(heard->Info.NumberB, numberB) << text;
    EXPECT_EQ(heard->Text, data) << text;
  }

  void Record(int serial) {
    const std::string key = encoder.Id(serial);
    const int32_t intA = encoder.Int(), intB = encoder.Int(), state = encoder.Int(), intC = encoder.Int();
    const int32_t intD = encoder.Int(), intE = encoder.Int();
    const int64_t longA = encoder.Long(), longB = encoder.Long();
    const bool flag = encoder.Flag();
    const std::string textA = encoder.Text(), textB = encoder.Text(), textC = encoder.Text(),
                      textD = encoder.Text(), textE = encoder.Text(), dataA = encoder.Text();
    // Eighteen fixed fields come first, then eleven for each card, then the end marker; with two
    // cards that is 18 + 22 + 1 = 41 fields. `dataA` is sent as base64, and the empty field after
    // it must give an empty `DataB`.
    std::vector<std::string> fields = {"0",
                                       key,
                                       textA,
                                       textB,
                                       std::to_string(intA),
                                       std::to_string(longA),
                                       textC,
                                       std::to_string(longB),
                                       textD,
                                       std::to_string(intB),
                                       std::to_string(state),
                                       std::to_string(intC),
                                       encoder.FlagText(flag),
                                       std::to_string(intD),
                                       std::to_string(intE),
                                       base::ToBase64(dataA),
                                       "",
                                       textE};
    // Draws 0, 1 or 2 cards, so a record without members is covered as well.
    std::vector<CardValues> cards(encoder.Pick(3));
    for (CardValues& card : cards) {
      // Stored back into the vector, since the cards are compared after the text has been read.
      card = MakeCard(encoder);
      AppendCard(encoder, card, fields);
    }
    fields.push_back(std::string(kListEnd));
    const std::string text = Encoder::Join(fields);
    Send(hubH, "OnRecordB", text);
    const base::Shared<SdkHubHRecord>* stored = hubH.Records().Find(key);
    ASSERT_TRUE(stored) << text;
    const SdkHubHRecord& record = **stored;
    EXPECT_EQ(record.TextA, textA) << text;
    EXPECT_EQ(record.TextB, textB) << text;
    EXPECT_EQ(record.IntA, intA) << text;
    EXPECT_EQ(record.LongA, longA) << text;
    EXPECT_EQ(record.TextC, textC) << text;
    EXPECT_EQ(record.LongB, longB) << text;
    EXPECT_EQ(record.TextD, textD) << text;
    EXPECT_EQ(record.IntB, intB) << text;
    EXPECT_EQ(record.State, state) << text;
    EXPECT_EQ(record.IntC, intC) << text;
    EXPECT_EQ(record.Flag, flag) << text;
    EXPECT_EQ(record.IntD, intD) << text;
    EXPECT_EQ(record.IntE, intE) << text;
    EXPECT_EQ(record.DataA, dataA) << text;
    EXPECT_TRUE(record.DataB.empty()) << text;
    EXPECT_EQ(record.TextE, textE) << text;
    // The counts must agree before the loop uses one index for both lists.
    ASSERT_EQ(record.Members.size(), cards.size()) << text;
    for (size_t i = 0; i < cards.size(); ++i) ExpectCard(cards[i], *record.Members[i], text);
  }

  // The fixed seed makes a failing run repeatable, and the failing text is printed with most
  // checks.
  Encoder encoder{2910};
  // The base class is constructed before these references are bound, so whatever it sets up is in
  // place by then.
  SdkEventHubE& hubE = *SdkEventHubE::Instance();
  SdkEventHubD& hubD = *SdkEventHubD::Instance();
  SdkEventHubG& hubG = *SdkEventHubG::Instance();
  SdkEventHubH& hubH = *SdkEventHubH::Instance();
  SdkItemReceiver& items = *SdkItemReceiver::Instance();
};

TEST_F(RoundTrip, TenThousandEncodedTextsComeBackFieldForField) {
  constexpr int kTexts = 10'000;
  int texts = 0;
  // The serial counts helper calls, not texts. With six own-entry parts a round of seven calls
  // sends twelve texts, so 833 rounds give 9,996 and four more calls reach 10,000.
  for (int serial = 0; texts < kTexts && !HasFailure(); ++serial) {
    switch (serial % 7) {
      case 0: BoardEntry(serial); break;
      case 1: Profile(serial); break;
      case 2: Entry(serial); break;
      case 3: Item(serial); break;
      case 4: Blob(); break;
      case 5: Record(serial); break;
      default:
        OwnEntries(serial);
        // The increment after the switch counts the last part.
        texts += SdkOwnEntryRequest::kParts - 1;
        break;
    }
    ++texts;
  }
  // The text could be read in full each time and still draw a warning, so this is checked apart.
  // The message is only evaluated on failure, when `warnings` has a first element.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
}  // namespace mobile
