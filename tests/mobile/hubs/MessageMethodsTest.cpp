/*
 * Checks the message table against the live receivers from two sides. The first test makes each
 * row's object, finds the component whose registered type bears the receiver's name, and compares
 * registered methods with rows. The second sends a fixed set of awkward texts and a seeded random
 * set to each row's method and counts the warnings. The fixture turns automatic picture loading
 * off first, since the settings are one shared instance.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/MessageMethods.h"
#include "mobile/native/Separators.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

class MessageMethodTable : public HubsTest {
 protected:
  MessageMethodTable() {
    SdkSettingsAsset::Instance().AutoLoadPictureA = false;
    SdkSettingsAsset::Instance().AutoLoadPictureB = false;
    SdkSettingsAsset::Instance().AutoLoadRecordPictures = false;
  }
};

TEST_F(MessageMethodTable, ListsEveryMessageMethodOfEachReceiver) {
  std::map<std::string, int> listed;
  for (const MessageMethod& row : MessageMethods()) {
    const engine::GameObject& object = row.object();
    bool found = false;
    for (const base::Ref<engine::Component>& component : object.GetComponents<engine::Component>()) {
      if (component->GetType().name == row.receiver) {
        found = component->GetType().FindMethod(row.method) != nullptr;
        ++listed[row.receiver];
        // Comparing counts catches a registered method that has no row: a receiver with five
        // methods and four rows fails here, while `found` catches a row naming a method that isn't
        // registered.
        EXPECT_EQ(
            static_cast<int>(component->GetType().methods.size()),
            0 +
                [&] {
                  int count = 0;
                  for (const MessageMethod& other : MessageMethods())
                    count += std::string(other.receiver) == row.receiver;
                  return count;
                }())
            << row.receiver;
      }
    }
    EXPECT_TRUE(found) << row.receiver << "." << row.method;
  }
  // Only the number of distinct receivers matters here, 56 in all; the tallies per receiver are
  // not read.
  EXPECT_EQ(listed.size(), 38u + 18u);
}

TEST_F(MessageMethodTable, ArbitraryTextsAreHandledOrRefusedWithOneWarning) {
  const std::string sep(kFieldSeparator);
  const std::string rec(kRecordSeparator);
  const std::string end(kListEnd);
  // The numbers sit just past the limits: -2147483649 is one below the 32-bit minimum,
  // 9223372036854775808 one above the 64-bit maximum. The bytes ff fe 80 are not valid UTF-8.
  std::vector<base::Value> texts = {base::Value(),
                                    std::string(""),
                                    sep,
                                    sep + sep + sep,
                                    end,
                                    rec,
                                    "0",
                                    "0" + sep,
                                    "0" + sep + end,
                                    "0" + rec + end,
                                    "0" + sep + "x" + sep + "-1" + sep + "99999999999999999999",
                                    "true",
                                    "  FALSE ",
                                    "-2147483649",
                                    "9223372036854775808",
                                    "0" + rec + "a" + sep + "b",
                                    "\xff\xfe\x80",
                                    "a,b,,c",
                                    "0" + sep + "0" + sep + "0" + sep + "0" + sep + "0" + sep + "0"};
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 random(25);
  const std::string alphabet = "0123456789-+ ,.aZtrue" + sep + "^#end";
  for (int n = 0; n < 40; ++n) {
    std::string text;
    for (int length = random() % 60; length > 0; --length) text += alphabet[random() % alphabet.size()];
    texts.push_back(text);
  }
  for (const MessageMethod& row : MessageMethods()) {
    for (const base::Value& text : texts) {
      // Cleared for each text, so the limit of one warning holds per message and not per method.
      warnings.clear();
      row.object().SendMessage(row.method, text);
      EXPECT_LE(warnings.size(), 1u) << row.receiver << "." << row.method;
    }
  }
  RunFrames(2);
}

}  // namespace
}  // namespace mobile
