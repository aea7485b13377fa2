/*
 * Checks the lines a catalogue panel writes for its service's events, and what a preference store
 * component leaves behind. Messages to the service object set its current item and state and raise
 * the events; the panel answers each with text from the service, collected in order in `lines`.
 * The last test also saves the preferences to disk and has a Python script decode them, so the
 * stored form is confirmed by a second reader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Text.h"
#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "mobile/demo/panels/ServiceB13TestPanel.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/services/wrappers/CatalogueService.h"
#include "support/Python.h"

namespace mobile {
namespace {

class ItemServicePanel : public HubsTest {
 protected:
  // Set in the constructor, so that editor mode is on before a test body spawns its panel.
  ItemServicePanel() { engine::Application::SetEditor(true); }

  static void ToService(std::string_view method, const std::string& text) {
    ServiceWrapperB13::Instance()->GetGameObject().SendMessage(method, base::Value(text));
  }
  // One item is eight fields, with id and name first and filler after them. Lists join items with
  // the same bar, so two items are 16 fields and can only be told apart by counting.
  static std::string Item(std::string id, std::string name) { return id + "|" + name + "|a|b|c|d|e|f"; }

  // Saving comes first because the script reads the file, not the preferences in memory. A
  // non-zero exit code fails the test and shows the script's output, but the text is still
  // returned.
  std::string PythonReads(const std::string& mode, std::string_view key) {
    engine::PlayerPrefs::Save();
    std::string printed;
    const std::string file = (dataFolder.Path() / engine::PlayerPrefs::kFileName).string();
    EXPECT_EQ(RunPython({std::string(MOBILE_CHECKS) + "/decode.py", mode, file, std::string(key)}, &printed),
              0)
        << printed;
    return printed;
  }
};

TEST_F(ItemServicePanel, TheFourEventsAreLoggedWithTheServicesCurrentItemAndState) {
  Spawn<ServiceB13TestPanel>();
  ToService("OnListReplyB", Item("sword", "Sword") + "|" + Item("shield", "Shield"));
  // An empty list is not a failure and writes no line: the expected lines go straight from Shield
  // to the failed list.
  ToService("OnListReplyB", "");
  ToService("OnListFailedB", "4|closed");
  ToService("OnListFailedA", "5|refused");
  ToService("OnItemReply", Item("bow", "Bow"));
  ToService("OnStateReply", "3");
  // The event's own values are not what is written: the service's current ones are.
  ServiceWrapperB13::ItemEvent().Invoke(CatalogueItem("x", "Other", "", "", "", "", "", ""));
  // The last answer set state 3, so 3 is written although the event carries Unknown.
  ServiceWrapperB13::StateEvent().Invoke(CatalogueState::Unknown);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Catalogue item: Sword / sword",
                       "Catalogue item: Shield / shield",
                       "Catalogue: the list failed: closed",
                       "Catalogue: the request failed: refused",
                       "Catalogue current item: Bow",
                       "Catalogue state: 3",
                       "Catalogue current item: Bow",
                       "Catalogue state: 3",
                   }));
}

TEST_F(ItemServicePanel, AnItemEventBeforeAnyItemSaysThereIsNone) {
  Spawn<ServiceB13TestPanel>();
  // With no current item the panel must neither throw nor fall back to the item the event brings.
  EXPECT_NO_THROW(ServiceWrapperB13::ItemEvent().Invoke(CatalogueItem("x", "Other", "", "", "", "", "", "")));
  EXPECT_EQ(lines, (std::vector<std::string>{std::string(ServiceB13TestPanel::kNoItem)}));
}

TEST_F(ItemServicePanel, ThePreferenceStoreTestLeavesThePictureAndTheBytesAndRemovesTheText) {
  Spawn<PrefsStoreTest>();
  RunFrames(1);
  EXPECT_EQ(lines, (std::vector<std::string>{std::string(PrefsStoreTest::kText), "Texture 1 x 1",
                                             "Bytes 00017f80feff"}));
  // The text was read and logged before its key was removed, so the line above exists while the
  // key does not.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefsStoreTest::kTextKey));
  EXPECT_EQ(PythonReads("prefs-bytes", PrefsStoreTest::kBytesKey), "00017f80feff\n");
  // The bytes are stored as Base64: 00 01 7f becomes "AAF/" and 80 fe ff becomes "gP7/". Six bytes
  // fill two groups of three, so there is no padding.
  EXPECT_EQ(engine::PlayerPrefs::GetString(PrefsStoreTest::kBytesKey), "AAF/gP7/");
  // Python checks the PNG's signature and every chunk's CRC with zlib, and reads the size from its header.
  EXPECT_EQ(PythonReads("prefs-png", PrefsStoreTest::kTextureKey), "1x1\n");
}

}  // namespace
}  // namespace mobile
