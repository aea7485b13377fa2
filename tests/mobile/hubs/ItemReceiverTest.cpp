/*
 * Checks the receiver that asks the phone for items and stores the ones it reports. Requests are
 * tried in each state of hub C from 0 to 3, and go out only in state 3. Item messages are sent by
 * method name, and the tests follow how items are stored by id, updated in place or refused as a
 * whole. The last test watches for a download runner to learn when a picture is being fetched.
 */
#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "engine/scene/Object.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkItemReceiver.h"
#include "mobile/native/Separators.h"
#include "mobile/services/ServiceRunners.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

class ItemReceiver : public HubsTest {
 protected:
  // Both picture settings are turned off so that storing an item starts no download; the picture
  // test turns them on one at a time. The receiver and the code list are already initialised when
  // this body runs, so the handler can use them.
  ItemReceiver() {
    SdkSettingsAsset::Instance().AutoLoadPictureA = false;
    SdkSettingsAsset::Instance().AutoLoadPictureB = false;
    receiver.ListReceived += base::ValuesOnly([this](const SdkItemResult& r) { codes.push_back(r.Code()); });
  }
  // An item has twelve fields. Tests depend on the kind at index 5, NumberA at 6, the payload at 9
  // and NumberD at 10. The numbers at 6 and 10 are the two ends of the 64-bit range.
  static std::vector<std::string> Item(const std::string& id, const std::string& kind) {
    return {id,
            "a",
            "b",
            "http://127.0.0.1:1/1.png",
            "http://127.0.0.1:1/2.png",
            kind,
            "9223372036854775807",
            "-1",
            "0",
            "caf\u00e9",
            "-9223372036854775808",
            "5"};
  }
  // The groups only make calls easier to read; they are flattened into one row of fields. A
  // separator is added once the text is no longer empty, so the first field of a message must not
  // be empty.
  static std::string Join(std::vector<std::vector<std::string>> groups) {
    std::string text;
    for (const auto& group : groups) {
      for (const std::string& field : group)
        text += (text.empty() ? "" : std::string(kFieldSeparator)) + field;
    }
    return text;
  }
  SdkItemReceiver& receiver = *SdkItemReceiver::Instance();
  std::vector<int32_t> codes;
};

TEST_F(ItemReceiver, RequestsGoOutOnlyWhileHubCIsReady) {
  auto requests = [&] {
    receiver.RequestDefaultKinds(1);
    receiver.RequestKinds(0, {SdkEnumH::Subscription, SdkEnumH::Currency});
    receiver.RequestKindsPlain({});
    receiver.RequestById("id");
  };
  for (int state : {0, 1, 2}) {
    SdkEventHubC::SetState(state);
    requests();
  }
  // Nothing was cleared since the fixture was built, so this also shows that creating the receiver
  // and changing the state make no native call.
  EXPECT_TRUE(recorder->Calls().empty());
  SdkEventHubC::SetState(3);
  requests();
  // Kinds go out as numbers joined by commas, ahead of the number that came first in the C++ call,
  // which is sent as text. An empty list of kinds is still sent, as an empty text.
  EXPECT_EQ(CallList(),
            (std::vector<std::string>{R"(mainCCallWithStringIntB t"0,1,2,3,4,5,6,7" t"1")",
                                      R"(mainCCallWithStringIntB t"2,4" t"0")", R"(mainCCallWithString t"")",
                                      R"(mainCCallWithStringB t"id")"}));
}

TEST_F(ItemReceiver, ListsStoreWholeItemsOnceByIdAndMalformedOnesStoreNothing) {
  // Twelve fields are read per item until the end mark, and the "junk" behind it is ignored.
  Send(receiver, "OnItemList",
       Join({{"0"}, Item("x", "2"), Item("y", "3"), {std::string(kListEnd), "junk"}}));
  ASSERT_EQ(receiver.Items.Count(), 2);
  const base::Shared<SdkItemRecord> x = receiver.GetOrCreateItem("x");
  EXPECT_EQ(x->NumberA, INT64_MAX);
  EXPECT_EQ(x->NumberD, INT64_MIN);
  EXPECT_EQ(x->Payload, "caf\u00e9");
  // A second message for a known id changes the stored object and does not swap it for a new one.
  // A pointer taken earlier therefore sees the new kind, 4, which the next two checks confirm.
  Send(receiver, "OnItem", Join({Item("x", "4")}));
  EXPECT_EQ(receiver.GetOrCreateItem("x"), x);
  EXPECT_EQ(x->Kind, 4);
  // Only y is left with kind 3.
  EXPECT_EQ(receiver.GetItemsOfKind(3).size(), 1u);
  // A failure code is passed on to the handler, but z is not stored: the count is still two at the
  // end.
  Send(receiver, "OnItemList", Join({{"6"}, Item("z", "1")}));
  Send(receiver, "OnItemList", Join({{"0", std::string(kListEnd)}}));
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 6, 0}));

  std::vector<std::string> shortItem = Item("w", "1");
  shortItem.pop_back();
  std::vector<std::string> badItem = Item("v", "1");
  badItem[6] = "";
  // The four texts are a good item followed by one of eleven fields, an item with an empty number,
  // a status that is no number, and a short item alone. The good item u must not be stored when
  // its neighbour fails.
  for (const std::string& text :
       {Join({{"0"}, Item("u", "1"), shortItem}), Join({{"0"}, badItem}), Join({{"x"}}), Join({shortItem})}) {
    warnings.clear();
    // Only the last text has no status code; it starts with the item's id "w", and that picks the
    // single-item method.
    Send(receiver, text.starts_with("w") ? "OnItem" : "OnItemList", text);
    EXPECT_EQ(warnings.size(), 1u) << text;
  }
  EXPECT_EQ(receiver.Items.Count(), 2);
  EXPECT_EQ(codes.size(), 3u);

  std::vector<std::string> ids;
  receiver.ItemResultA += base::ValuesOnly([&](const SdkItemResult& r) { ids.push_back(r.Item->Id); });
  // An id that is not stored still gives the handler an item with that id, and the count shows
  // that this item is not added to the store.
  Send(receiver, "OnItemResultA", Join({{"0", "fresh"}}));
  EXPECT_EQ(ids, (std::vector<std::string>{"fresh"}));
  EXPECT_EQ(receiver.Items.Count(), 2);
}

TEST_F(ItemReceiver, OnlyMissingPicturesAreFetched) {
  Send(receiver, "OnItem", Join({Item("x", "1")}));
  // The item gets its first picture by hand, so only the second is missing from here on.
  receiver.GetOrCreateItem("x")->FirstPicture = engine::Texture2D::Create(engine::Bitmap(1, 1));
  SdkSettingsAsset::Instance().AutoLoadPictureA = true;
  EXPECT_EQ(engine::FindObjectOfType<TextureDownloadRunner>(), nullptr);
  // Sending the item again with the first setting on starts no runner, as that picture is there,
  // and the update must keep it.
  Send(receiver, "OnItem", Join({Item("x", "1")}));
  EXPECT_EQ(engine::FindObjectOfType<TextureDownloadRunner>(), nullptr);
  EXPECT_TRUE(receiver.GetOrCreateItem("x")->FirstPicture);
  // This setting has to come last: once a runner exists, the checks above for its absence could no
  // longer hold.
  SdkSettingsAsset::Instance().AutoLoadPictureB = true;
  Send(receiver, "OnItem", Join({Item("x", "1")}));
  EXPECT_NE(engine::FindObjectOfType<TextureDownloadRunner>(), nullptr);
}

}  // namespace
}  // namespace mobile
