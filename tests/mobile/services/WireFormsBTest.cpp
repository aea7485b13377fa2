/*
 * Drives the phone service wrappers with messages in their wire forms and compares what their
 * events deliver with what was sent. A test subscribes to an event first, then sends its texts
 * through Send, and its handler copies each result into plain strings or numbers, so that order,
 * count and content are compared in one step at the end. The encoders here build the texts by hand
 * and do not share code with the parsers under test. Binary payloads and pictures come from a
 * Python script for the same reason.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Text.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/native/Separators.h"
#include "mobile/services/wrappers/CatalogueService.h"
#include "mobile/services/wrappers/KeyValueService.h"
#include "mobile/services/wrappers/KeyedMessages.h"
#include "mobile/services/wrappers/PayloadReceivers.h"
#include "mobile/services/wrappers/ReplyServices.h"
#include "mobile/services/wrappers/SavedDataService.h"
#include "mobile/services/wrappers/TimedRecordService.h"
#include "support/Python.h"

// Records generated at random, written in each wire form by an encoder of the test's own, come back equal
// through the phone's message delivery; payloads that Python encodes arrive as the same bytes.
namespace mobile {
namespace {

// The list tests split this into 50 batches, so it must stay a multiple of 50. With 500, a batch
// carries 10 records.
constexpr int kRecords = 500;

// Supplies the random field values on top of the hub fixture. The generator has a fixed seed, so a
// failure comes back on the next run, but adding or moving a draw changes the values that follow
// it within the same test.
class WireFormsB : public HubsTest {
 protected:
  // Texts that hold no separator of the wire forms, sometimes empty, sometimes not ASCII.
  std::string Text() {
    static const std::vector<std::string> kPieces = {"a", "Z", "7", " ", "-", "é", "日本", "x y", ".", "_"};
    std::string text;
    // The length runs from 0 to 5 pieces, so about one text in six is empty and the parsers must
    // keep empty fields in place.
    for (int length = random() % 6; length > 0; --length) text += kPieces[random() % kPieces.size()];
    return text;
  }
  // The generator gives 32 unsigned bits, and the cast makes about half of them negative, so signs
  // are tested as well.
  int32_t Number() { return static_cast<int32_t>(random()); }

  std::mt19937 random{30};
};

TEST_F(WireFormsB, KeyValueListsComeBackEqual) {
  std::vector<std::pair<std::string, std::string>> sent;
  std::vector<std::pair<std::string, std::string>> received;
  // The handler appends across batches, so an entry lost, doubled or carried over from one message
  // to the next breaks the final comparison.
  ServiceWrapperB9::ValuesEvent() += base::ValuesOnly([&](const KeyValueList& values) {
    for (const auto& value : values) received.emplace_back(value->Key(), value->Value());
  });
  const auto& service = ServiceWrapperB9::Instance();
  for (int batch = 0; batch < 50; ++batch) {
    std::string text;
    for (int i = 0; i < kRecords / 50; ++i) {
      sent.emplace_back(Text(), Text());
      // A bar follows each value too, so the end marker stands as a piece of its own, as in
      // k|v|k|v| and then the marker.
      text += sent.back().first + "|" + sent.back().second + "|";
    }
    Send(*service, "OnValuesReply", text + std::string(kListEnd));
  }
  EXPECT_EQ(received, sent);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(WireFormsB, CatalogueListsComeBackEqual) {
  std::vector<std::vector<std::string>> sent;
  std::vector<std::vector<std::string>> received;
  ServiceWrapperB13::ListEventB() += base::ValuesOnly([&](const CatalogueListResult& result) {
    for (const auto& item : *result.items)
      received.push_back({item->id, item->name, item->detailA, item->detailB, item->detailC, item->detailD,
                          item->detailE, item->detailF});
  });
  const auto& service = ServiceWrapperB13::Instance();
  for (int batch = 0; batch < 50; ++batch) {
    std::vector<std::string> pieces;
    for (int i = 0; i < kRecords / 50; ++i) {
      sent.emplace_back();
      // The eight fields of an item lie flat in the list with no mark between items. One dropped
      // empty field would shift all that follow.
      for (int field = 0; field < 8; ++field) sent.back().push_back(Text());
      pieces.insert(pieces.end(), sent.back().begin(), sent.back().end());
    }
    // Only odd batches carry the end marker. The list has to end correctly with it and also where
    // the text simply stops.
    if (batch % 2) pieces.emplace_back(kListEnd);
    std::string text = pieces[0];
    // Bars go between the pieces only, so an empty last field shows as a trailing bar and still
    // has to count.
    for (size_t i = 1; i < pieces.size(); ++i) text += "|" + pieces[i];
    Send(*service, "OnListReplyB", text);
  }
  EXPECT_EQ(received, sent);
  // The service holds 10 items after 50 replies, so each reply replaces the list and does not add
  // to it.
  EXPECT_EQ(service->Items()->size(), static_cast<size_t>(kRecords / 50));
}

TEST_F(WireFormsB, KeyedMessagesComeBackEqual) {
  struct Sent {
    std::string data;
    std::string text;
    std::vector<std::pair<std::string, std::string>> values;
  };
  std::vector<Sent> sent;
  std::vector<Sent> received;
  const auto& receiver = KeyedMessageReceiver::Instance();
  receiver->DefaultServiceB()->messageEventB += base::ValuesOnly([&](const KeyedMessageResult& result) {
    // The result has to name the service that the key in the message selects, here the default
    // one.
    EXPECT_EQ(result.service, KeyedMessageReceiver::Instance()->DefaultServiceB());
    Sent got{result.message->Attachment()->Data(), result.message->Text(), {}};
    for (const auto& [key, value] : result.message->Values()) got.values.emplace_back(key, value);
    received.push_back(std::move(got));
  });
  const std::string rec(kRecordSeparator);
  for (int n = 0; n < kRecords; ++n) {
    // The attachment is compared as Base64 text, since Data() returns it undecoded.
    Sent message{base::ToBase64(Text()), Text(), {}};
    std::string text = message.text;
    // Distinct keys, so that the message keeps every pair.
    for (int i = random() % 4; i > 0; --i) {
      // The loop number runs down from at most 3 to 1, so the second character alone keeps the
      // keys apart, even when the random tails are equal. The falling order also shows that the
      // pairs keep their order of arrival and are not sorted.
      message.values.emplace_back("k" + std::to_string(i) + Text(), Text());
      text += "|" + message.values.back().first + "|" + message.values.back().second;
    }
    // Every third message has the end marker and one more piece after it, which must not turn up
    // as a key.
    if (n % 3 == 0) text += "|" + std::string(kListEnd) + "|ignored";
    // The record separator splits key, attachment and text. Bars have a meaning only inside the
    // last part, where the message text comes first and the pairs follow.
    Send(*receiver, "OnMessageReply",
         std::to_string(KeyedMessageReceiver::kDefaultKeyB) + rec + message.data + rec + text);
    sent.push_back(std::move(message));
  }
  // The loop below indexes both lists by the same number, so unequal sizes must stop the test
  // here.
  ASSERT_EQ(received.size(), sent.size());
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(received[i].data, sent[i].data);
    EXPECT_EQ(received[i].text, sent[i].text);
    EXPECT_EQ(received[i].values, sent[i].values);
  }
}

TEST_F(WireFormsB, TimedRecordsComeBackEqualThroughTheirTextFormAndTheirMessage) {
  std::vector<std::string> forms;
  for (int n = 0; n < kRecords; ++n) {
    const bool flag = random() % 2;
    // The product stays below 3e18 and fits in 64 bits. The small addend fills the low digits, so
    // a detour through double would lose them and show.
    const int64_t ticks = static_cast<int64_t>(random() % 3'000'000'000u) * 1'000'000'000LL + random() % 1000;
    // The test's own encoder of the plain text form: id|flag|number|textB|textC|ticks.
    const std::string form = std::to_string(Number()) + "|" + (flag ? "True" : "False") + "|" +
                             std::to_string(Number()) + "|" + Text() + "|" + Text() + "|" +
                             std::to_string(ticks);
    const auto record = ServiceRecordB10::FromText(form);
    // The two directions are not alike: FromText takes the plain form, while ToText returns it
    // wrapped in Base64, so it is decoded before the comparison.
    EXPECT_EQ(base::FromBase64(record->ToText()), form);
    forms.push_back(form);
  }
  std::vector<std::vector<std::string>> received;
  ServiceWrapperB12::RecordEvent() += base::ValuesOnly([&](const ServiceRecordB10& record) {
    received.push_back(
        {record.Text(), std::to_string(record.Id()), record.TextB(), std::to_string(record.Number())});
  });
  std::vector<std::vector<std::string>> sent;
  for (int n = 0; n < kRecords; ++n) {
    // This message uses semicolons and its own field order: text, id, second text, number. The
    // handler reads the record back in the same order.
    sent.push_back({Text(), std::to_string(Number()), Text(), std::to_string(Number())});
    Send(*ServiceWrapperB12::Instance(), "OnRecord",
         sent.back()[0] + ";" + sent.back()[1] + ";" + sent.back()[2] + ";" + sent.back()[3]);
  }
  EXPECT_EQ(received, sent);
}

// Python's own Base64 of random payloads, one per line with the payload's hex digits.
std::vector<std::pair<std::string, std::string>> PythonPayloads(int count) {
  std::string printed;
  EXPECT_EQ(RunPython({std::string(MOBILE_CHECKS) + "/payloads.py", "bytes", std::to_string(count), "30"},
                      &printed),
            0)
      << printed;
  std::vector<std::pair<std::string, std::string>> payloads;
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) {
    // Neither Base64 nor hex digits contain a tab, so the first one divides the line.
    const size_t tab = line.find('\t');
    payloads.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return payloads;
}

TEST_F(WireFormsB, PythonPayloadsArriveAsTheSameBytes) {
  const auto payloads = PythonPayloads(kRecords);
  // Without this check, a script that printed nothing would leave two empty lists, which compare
  // as equal.
  ASSERT_EQ(payloads.size(), static_cast<size_t>(kRecords));
  std::vector<std::string> viaData;
  std::vector<std::string> viaNamed;
  ServiceWrapperB10::DataEvent() += base::ValuesOnly([&](const ServiceDataRecord& record) {
    // The data may be unset, which is recorded as an empty string to keep the positions of the
    // lists in step.
    viaData.push_back(record.data ? base::ToHex(*record.data) : "");
  });
  DataTextReceiver::Instance()->SetDataCallback(base::ValuesOnly([&](const DataResult& result) {
    viaNamed.push_back(result.payload->name + ":" + base::ToHex(result.payload->data));
  }));
  std::vector<std::string> expectedNamed;
  for (size_t i = 0; i < payloads.size(); ++i) {
    Send(*ServiceWrapperB10::Instance(), "OnData", payloads[i].first);
    // The same payload goes out a second time behind a name and a bar. The running number in the
    // name ties a payload to its place, so a mix-up between messages shows.
    Send(*DataTextReceiver::Instance(), "OnData", "item" + std::to_string(i) + "|" + payloads[i].first);
    expectedNamed.push_back("item" + std::to_string(i) + ":" + payloads[i].second);
  }
  std::vector<std::string> expectedData;
  for (const auto& payload : payloads) expectedData.push_back(payload.second);
  EXPECT_EQ(viaData, expectedData);
  EXPECT_EQ(viaNamed, expectedNamed);
}

std::string PythonPng(int width, int height) {
  std::string printed;
  EXPECT_EQ(RunPython({std::string(MOBILE_CHECKS) + "/payloads.py", "png", std::to_string(width),
                       std::to_string(height)},
                      &printed),
            0);
  // The printed text is trimmed so that no line break gets into the message.
  return std::string(base::Trim(printed));
}

TEST_F(WireFormsB, PythonPicturesBecomeTexturesOfTheirSize) {
  // Apart from the first, the sizes are not square, so exchanged width and height would fail.
  const std::vector<std::pair<int, int>> sizes = {{1, 1}, {3, 2}, {64, 17}, {5, 40}};
  std::string list;
  // A separator follows each picture, the last included, so the end marker stands alone and must
  // not become a fifth texture.
  for (const auto& [width, height] : sizes) list += PythonPng(width, height) + std::string(kRecordSeparator);
  list += std::string(kListEnd);
  std::vector<std::pair<int, int>> seen;
  ServiceWrapperB11::ImagesEvent() += base::ValuesOnly([&](const ReceivedImages& images) {
    for (const auto& texture : images.textures) seen.emplace_back(texture->Width(), texture->Height());
  });
  Send(*ServiceWrapperB11::Instance(), "OnImages", list);
  EXPECT_EQ(seen, sizes);

  std::vector<std::pair<int, int>> single;
  ServiceWrapperB3::ImageReceived() += base::ValuesOnly([&](const ImageReplyResult& result) {
    // A failed ASSERT leaves only this handler. The list then stays empty, and the comparison
    // after Send fails too.
    ASSERT_TRUE(result.image);
    single.emplace_back(result.image->Width(), result.image->Height());
  });
  Send(*ServiceWrapperB3::Instance(), "OnImage", PythonPng(64, 17));
  EXPECT_EQ(single, (std::vector<std::pair<int, int>>{{64, 17}}));
}

TEST_F(WireFormsB, SavedDataListsAndPythonPayloadsComeBackEqual) {
  const auto payloads = PythonPayloads(kRecords);
  ASSERT_EQ(payloads.size(), static_cast<size_t>(kRecords));
  std::vector<std::vector<std::string>> sent;
  std::vector<int64_t> sentTicks;
  std::vector<std::vector<std::string>> received;
  std::vector<int64_t> receivedTicks;
  ServiceWrapperB5::ListResultEventA() += base::ValuesOnly([&](const base::Shared<SavedListResultA>& result) {
    EXPECT_FALSE(result->Error());
    for (const auto& record : result->records) {
      received.push_back({record->name, record->textA, record->textB});
      receivedTicks.push_back(record->date.Ticks());
    }
  });
  const auto& service = ServiceWrapperB5::Instance();
  for (int batch = 0; batch < 50; ++batch) {
    std::vector<std::string> items;
    for (int i = 0; i < kRecords / 50; ++i) {
      sent.push_back({fmt::format("save{}{}", sent.size(), Text()), Text(), Text()});
      // Days stop at 28, so each drawn date exists in its month whatever the year.
      const int year = 1 + random() % 9999, month = 1 + random() % 12, day = 1 + random() % 28;
      const int hour = random() % 24, minute = random() % 60, second = random() % 60;
      sentTicks.push_back(base::DateTime(year, month, day, hour, minute, second).Ticks());
      // The year is padded to four digits, so year 7 is written as 0007.
      items.push_back(fmt::format("{}|{}|{}|{:04}-{:02}-{:02} {:02}:{:02}:{:02}", sent.back()[0],
                                  sent.back()[1], sent.back()[2], year, month, day, hour, minute, second));
      // Some items get a fifth field, which the reader has to pass over without harm to the four
      // before it.
      if (i % 3 == 0) items.back() += "|" + Text();
    }
    std::string text = items[0];
    for (size_t i = 1; i < items.size(); ++i) text += std::string(kRecordSeparator) + items[i];
    if (batch % 2) text += std::string(kRecordSeparator) + std::string(kListEnd);
    Send(*service, "OnListReplyA", text);
  }
  EXPECT_EQ(received, sent);
  EXPECT_EQ(receivedTicks, sentTicks);

  std::vector<std::string> loaded;
  for (size_t i = 0; i < sent.size(); ++i) {
    // Records from the first batches are still found here, so these replies add to the known
    // records, unlike the catalogue list, which is replaced.
    const auto record = ServiceWrapperB5::Records().at(sent[i][0]);
    // The handler is attached to the record itself before its reply goes out, so a payload that
    // reached another record would be missing or out of order in the list.
    record->dataLoaded += base::ValuesOnly([&loaded](const base::Shared<SavedDataResult>& result) {
      EXPECT_FALSE(result->Error());
      loaded.push_back(base::ToHex(*result->record->data));
    });
    Send(*service, "OnDataReply", sent[i][0] + std::string(kRecordSeparator) + payloads[i].first);
  }
  std::vector<std::string> expected;
  for (const auto& payload : payloads) expected.push_back(payload.second);
  EXPECT_EQ(loaded, expected);
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace mobile
