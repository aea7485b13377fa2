#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/receivers/SdkDialogs.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

class Dialogs : public HubsTest {
 protected:
  template <class T>
  void Listen(T& dialog) {
    dialog.ButtonPressed += base::ValuesOnly([this](SdkDialogResult result) {
      pressed.push_back(static_cast<int>(result));
      events.push_back("pressed " + std::to_string(static_cast<int>(result)));
    });
  }
  std::vector<int> pressed;
  std::vector<std::string> events;
};

TEST_F(Dialogs, FactoriesShowTheStoredTextsWithTheStyleOfTheMoment) {
  SdkSettingsAsset::Instance().DialogStyle = 3;
  SdkTwoButtonDialog& two = SdkTwoButtonDialog::Create("T", "M");
  SdkSettingsAsset::Instance().DialogStyle = 4;
  two.Show();
  SdkMessageDialog::Create("T", "M", "Fine", 9);
  SdkThreeButtonDialog::Create("T", "M", "https://example.invalid/x", 1);
  EXPECT_EQ(CallList(),
            (std::vector<std::string>{R"(dialogCallWith5 t"T" t"M" t"OK" t"Cancel" i3)",
                                      R"(dialogCallWith5 t"T" t"M" t"OK" t"Cancel" i4)",
                                      R"(dialogCallWith4 t"T" t"M" t"Fine" i9)",
                                      R"(dialogCallWith6 t"T" t"M" t"Open" t"Later" t"Never" i1)"}));
  EXPECT_EQ(two.GetGameObject().Name(), SdkDialogBase::kObjectName);
}

TEST_F(Dialogs, EachAnswerRaisesItsValueAndRemovesTheDialog) {
  SdkThreeButtonDialog& three = SdkThreeButtonDialog::Create("T", "M", "link");
  Listen(three);
  recorder->Clear();
  three.ButtonPressed += base::ValuesOnly([this](SdkDialogResult) { events.push_back(CallList().back()); });
  const base::Ref<engine::GameObject> threeObject = three.GetGameObject();
  threeObject->SendMessage("OnButton", std::string("0"));
  RunFrames();
  EXPECT_FALSE(threeObject);
  EXPECT_EQ(events, (std::vector<std::string>{"pressed 2", R"(dialogCallWithString t"link")"}));

  const std::vector<std::pair<std::string, std::vector<int>>> twoAnswers = {
      {"1", {1}}, {"0", {0}}, {"7", {}}, {"seven", {}}, {"40000", {}}};
  for (const auto& [answer, expected] : twoAnswers) {
    pressed.clear();
    SdkTwoButtonDialog& two = SdkTwoButtonDialog::Create("T", "M");
    Listen(two);
    const base::Ref<engine::GameObject> object = two.GetGameObject();
    object->SendMessage("OnButton", answer);
    RunFrames();
    EXPECT_FALSE(object) << answer;
    EXPECT_EQ(pressed, expected) << answer;
  }
  pressed.clear();
  SdkMessageDialog& message = SdkMessageDialog::Create("T", "M");
  Listen(message);
  message.GetGameObject().SendMessage("OnButton");
  SdkTwoButtonDialog& closed = SdkTwoButtonDialog::Create("T", "M");
  Listen(closed);
  closed.GetGameObject().SendMessage("OnClosed");
  EXPECT_EQ(pressed, (std::vector<int>{5, 5}));
}

}  // namespace
}  // namespace mobile
