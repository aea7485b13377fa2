/*
 * Checks the views that join a record or an id with data kept elsewhere: item views look in the
 * item catalog, the profile card in the profiles of an event hub. Tests fill those stores first,
 * then show known, incomplete and unknown entries one after another in the same view. That order
 * matters, since what is checked is often whether the previous entry's icon, picture or text is
 * kept or dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mobile/demo/DemoCardViews.h"
#include "mobile/demo/DemoItemViews.h"
#include "mobile/hubs/BoardRecords.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/hubs/SdkItemCatalog.h"

namespace mobile {
namespace {

class DemoItemViews : public HubsTest {
 protected:
  static base::Ref<engine::GameObject> Mesh(const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    // Starting from "old" makes a text that the view emptied differ from one it never wrote.
    object.AddComponent<engine::TextMesh>().SetText("old");
    return object;
  }
  static std::string Shown(const base::Ref<engine::GameObject>& object) {
    return object->GetComponent<engine::TextMesh>()->GetText();
  }
  static base::Ref<engine::Texture> MainTexture(const base::Ref<engine::GameObject>& object) {
    return object->GetComponent<engine::Renderer>()->SharedMaterial().MainTexture();
  }

  // The icon object carries the placeholder from the start; the views are not told of it in any
  // other way and must take it from the renderer.
  base::Ref<engine::GameObject> Icon() {
    engine::GameObject& object = engine::GameObject::Create("Icon");
    object.AddComponent<engine::SpriteRenderer>().GetMaterial().SetMainTexture(placeholder);
    return object;
  }

  base::Ref<engine::Texture2D> placeholder = engine::Texture2D::Create(engine::Bitmap(2, 2));
  base::Ref<engine::Texture2D> gemIcon = engine::Texture2D::Create(engine::Bitmap(4, 4));
};

TEST_F(DemoItemViews, AnItemShowsItsIdNameAndIconAndAnUnknownOneThePlaceholder) {
  SdkItemCatalog::Instance()->Add("gem", base::MakeShared<SdkCatalogItem>("Blue gem", gemIcon));
  // An item may be in the catalog without an icon, which is a different case from an item that is
  // missing.
  SdkItemCatalog::Instance()->Add("rope", base::MakeShared<SdkCatalogItem>("Rope", nullptr));
  engine::GameObject& object = engine::GameObject::Create("View");
  object.SetActive(false);
  DemoItemView& view = object.AddComponent<DemoItemView>();
  view.icon = Icon();
  view.nameText = Mesh("Name");
  view.detailText = Mesh("Detail");
  // The id is set before the object is switched on, because the view shows this item by itself,
  // without a call to Show.
  view.id = "gem";
  object.SetActive(true);
  RunFrames();
  EXPECT_EQ(Shown(view.nameText), "Item: gem");
  EXPECT_EQ(Shown(view.detailText), "Name: Blue gem");
  EXPECT_EQ(MainTexture(view.icon), gemIcon);

  // The gem's icon is on the renderer at this point, so the view has to put the placeholder back
  // and not merely leave the texture alone.
  view.Show("rope");
  EXPECT_EQ(Shown(view.detailText), "Name: Rope");
  EXPECT_EQ(MainTexture(view.icon), placeholder) << "an item without an icon keeps the placeholder";

  view.Show("nothing");
  EXPECT_EQ(Shown(view.nameText), "");
  EXPECT_EQ(Shown(view.detailText), "");
  EXPECT_EQ(MainTexture(view.icon), placeholder);

  // The request carries the id shown last, even though the catalog does not know it.
  view.Request();
  ASSERT_EQ(CallList().size(), 1u);
  EXPECT_EQ(CallList().front(), R"(HubFRequest i1 i1 T["nothing"])");
}

TEST_F(DemoItemViews, DetailsShowTheTitleAndStateWhetherOrNotTheItemIsKnown) {
  SdkItemCatalog::Instance()->Add("gem", base::MakeShared<SdkCatalogItem>("Blue gem", gemIcon));
  engine::GameObject& object = engine::GameObject::Create("Details");
  object.SetActive(false);
  DemoItemDetails& details = object.AddComponent<DemoItemDetails>();
  details.icon = Icon();
  details.titleText = Mesh("Title");
  details.stateText = Mesh("State");
  details.nameText = Mesh("Name");
  details.detailText = Mesh("Detail");
  object.SetActive(true);

  // Title and state come from the record itself, name and icon from the catalog entry of its id.
  // An unknown id therefore empties the name below but still shows the state.
  details.Show({"Quest", "gem", SdkEnumK::Active});
  EXPECT_EQ(Shown(details.titleText), "Title: Quest");
  EXPECT_EQ(Shown(details.stateText), "State: Active");
  EXPECT_EQ(Shown(details.detailText), "Name: Blue gem");
  details.Show({"Lost", "unknown", SdkEnumK::Expired});
  EXPECT_EQ(Shown(details.stateText), "State: Expired");
  EXPECT_EQ(Shown(details.nameText), "");
  EXPECT_EQ(MainTexture(details.icon), placeholder);
}

TEST_F(DemoItemViews, AProfileCardKeepsItsPictureForAPersonWithoutOneAndDropsItForAStranger) {
  SdkEventHubE& hub = *SdkEventHubE::Instance();
  const auto ann = base::MakeShared<SdkProfile>("p1", "Ann", "", "", "", "");
  // Ann gets a picture 6 wide and Bo none, so the sprite's width tells whose picture the card
  // shows.
  ann->PictureA = engine::Texture2D::Create(engine::Bitmap(6, 6));
  hub.AddProfileIfAbsent(ann);
  hub.AddProfileIfAbsent(base::MakeShared<SdkProfile>("p2", "Bo", "", "", "", ""));
  engine::GameObject& object = engine::GameObject::Create("Card");
  object.SetActive(false);
  DemoProfileCardView& card = object.AddComponent<DemoProfileCardView>();
  for (auto* text : {&card.firstText, &card.secondText, &card.thirdText, &card.fourthText}) {
    *text = engine::GameObject::Create("Text", object.GetTransform()).AddComponent<engine::Text>();
  }
  card.image = engine::GameObject::Create("Image", object.GetTransform()).AddComponent<engine::Image>();
  object.SetActive(true);
  // The sprite from waking is what the card must return to for a person the hub does not know.
  const base::Ref<engine::Sprite> woke = card.image->GetSprite();

  card.Show({"Invite", "p1", SdkEnumK::Waiting});
  EXPECT_EQ(card.firstText->GetText(), "Title: Invite");
  EXPECT_EQ(card.secondText->GetText(), "State: Waiting");
  EXPECT_EQ(card.thirdText->GetText(), "Id: p1");
  EXPECT_EQ(card.fourthText->GetText(), "Name: Ann");
  ASSERT_TRUE(card.image->GetSprite());
  EXPECT_EQ(card.image->GetSprite()->GetRect().width, 6);

  // The texts move on to Bo while the picture stays Ann's. The shown id belongs to the picture and
  // not to the texts, so it remains "p1".
  card.Show({"Invite", "p2", SdkEnumK::Open});
  EXPECT_EQ(card.fourthText->GetText(), "Name: Bo");
  EXPECT_EQ(card.image->GetSprite()->GetRect().width, 6) << "a person without a picture keeps the shown one";
  EXPECT_EQ(card.shownId, "p1");

  // No profile "p9" was added, so the card drops Ann's picture, forgets the shown id and empties
  // the id text.
  card.Show({"Gone", "p9", SdkEnumK::Done});
  EXPECT_EQ(card.image->GetSprite(), woke);
  EXPECT_EQ(card.shownId, "");
  EXPECT_EQ(card.thirdText->GetText(), "");
}

}  // namespace
}  // namespace mobile
