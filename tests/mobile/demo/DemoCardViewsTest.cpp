/*
 * Checks a card that shows four texts with a picture, and a form that sends a code with a name.
 * The card is filled twice under one key and then cleared; the form is run through a table of
 * inputs, and the recorded native calls tell whether it sent anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mobile/demo/DemoCardViews.h"
#include "mobile/hubs/HubsFixture.h"

namespace mobile {
namespace {

class DemoCards : public HubsTest {
 protected:
  static base::Ref<engine::Text> Label(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, parent.GetTransform()).AddComponent<engine::Text>();
  }
};

TEST_F(DemoCards, ACardKeepsItsPictureForTheSameKeyAndClearsToTheOneItWokeWith) {
  engine::GameObject& object = engine::GameObject::Create("Card");
  // The card wakes when the object is switched on, so its texts and image are assigned before
  // that.
  object.SetActive(false);
  DemoCardView& card = object.AddComponent<DemoCardView>();
  card.firstText = Label(object, "1");
  card.secondText = Label(object, "2");
  card.thirdText = Label(object, "3");
  card.fourthText = Label(object, "4");
  engine::Image& image =
      engine::GameObject::Create("Image", object.GetTransform()).AddComponent<engine::Image>();
  card.image = image;
  object.SetActive(true);
  // Taken after waking and before any content, this is the sprite that clearing must bring back.
  const base::Ref<engine::Sprite> woke = image.GetSprite();

  card.SetContent("a", "b", "k1", "d", engine::Texture2D::Create(engine::Bitmap(4, 2)));
  // The third text is the picture's key. As it is "k1" again, the texts change but the 8 by 8
  // picture is passed over, and the sprite stays 4 wide.
  card.SetContent("a2", "b2", "k1", "d2", engine::Texture2D::Create(engine::Bitmap(8, 8)));
  EXPECT_EQ(card.thirdText->GetText(), "k1");
  EXPECT_EQ(card.fourthText->GetText(), "d2");
  ASSERT_TRUE(image.GetSprite());
  EXPECT_EQ(image.GetSprite()->GetRect().width, 4);

  card.Clear();
  for (const auto* text : {&card.firstText, &card.secondText, &card.thirdText, &card.fourthText}) {
    EXPECT_EQ((*text)->GetText(), DemoCardView::kPlaceholder);
  }
  EXPECT_EQ(image.GetSprite(), woke);
}

TEST_F(DemoCards, OnlyANamedTenCharacterCodeIsSubmitted) {
  engine::GameObject& object = engine::GameObject::Create("Form");
  DemoCodeForm& form = object.AddComponent<DemoCodeForm>();
  form.nameText = Label(object, "Name");
  form.codeText = Label(object, "Code");
  struct Case {
    const char* name;
    const char* code;
    bool sent;
  };
  // Nine and eleven characters fail on either side of ten, and an empty name fails with a good
  // code. The last code has ten characters but twenty bytes in UTF-8, so a length counted in bytes
  // would wrongly refuse it.
  const Case cases[] = {
      {"Wren", "ABCDEFGHIJ", true}, {"Wren", "ABCDEFGHI", false}, {"Wren", "ABCDEFGHIJK", false},
      {"", "ABCDEFGHIJ", false},    {"Wren", "äöüßéèàçñø", true},
  };
  for (const Case& c : cases) {
    recorder->Clear();
    form.nameText->SetText(c.name);
    form.codeText->SetText(c.code);
    form.Submit();
    // This has to stop the test on a mismatch, because the first call is read below without
    // another check.
    ASSERT_EQ(recorder->Calls().size(), c.sent ? 1u : 0u) << c.name << " " << c.code;
    if (c.sent) {
      EXPECT_NE(CallList()[0].find(c.code), std::string::npos) << CallList()[0];
    }
  }
}

}  // namespace
}  // namespace mobile
