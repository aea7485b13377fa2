/*
 * Calls the panel's methods directly and checks two things: the calls the fixture recorded and the
 * lines that were logged. Answers are played in by hand, either by raising the cache's event or by
 * sending "OnReply" to the bridge's object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mobile/demo/panels/ImageCacheTestPanel.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/promo/PromoPayload.h"
#include "mobile/services/ImagePrefsCache.h"

namespace mobile {
namespace {

class ImageCachePanel : public HubsTest {};

TEST_F(ImageCachePanel, TheCacheCallbackIsOneShotAndTheTexturelessCallsGoWithTheirTexts) {
  ImageCacheTestPanel& panel = Spawn<ImageCacheTestPanel>();
  panel.SendTexture();
  panel.SaveTextures();
  panel.SaveDefaultWithCallback();
  // The handler leaves with the first answer, so "full" is logged and "again" finds nobody; the
  // single entry in `lines` below depends on this order.
  ImagePrefsCache::Completed().Invoke(false, "full");
  ImagePrefsCache::Completed().Invoke(true, "again");
  EXPECT_EQ(CallList(), (std::vector<std::string>{
                            R"(imageCacheSendTexture t"screen" t"")",
                            R"(imageCacheSaveTexts t"captures" t"pair" t"left" t"right")",
                            R"(imageCacheSaveTextureDefault t"captures" t"default" t"png" t"second")"}));
  EXPECT_EQ(lines, (std::vector<std::string>{"The image cache answered false: full"}));
}

TEST_F(ImageCachePanel, ThePayloadHasAllItsPartsAndTwoPressesLogEveryReplyTwice) {
  const base::Shared<PromoPayload> payload = ImageCacheTestPanel::BuildPayloadDemo();
  ASSERT_TRUE(payload->PartA && payload->PartB && payload->PartC && payload->PartD && payload->PartE);
  EXPECT_EQ(payload->PartD->texts[0], "hub");
  EXPECT_EQ(payload->PartD->texts[1], "");
  // The two parts are compared with each other, so this text may change as long as it changes in
  // both.
  EXPECT_EQ(payload->PartD->texts[2], payload->PartC->texts[2]);
  EXPECT_EQ(payload->PartA->Number, 1);

  ImageCacheTestPanel::SendPayloadDemo();
  ImageCacheTestPanel::SendPayloadDemo();
  EXPECT_EQ(recorder->CallsOf("tactics.promo.Payload", "payload").size(), 2u);
  // Two sends precede this one reply, so it is logged twice; the "3~3|refused" reply after it adds
  // no line.
  PromoPayloadBridge::Instance()->GetGameObject().SendMessage("OnReply", std::string("0~fine"));
  PromoPayloadBridge::Instance()->GetGameObject().SendMessage("OnReply", std::string("3~3|refused"));
  EXPECT_EQ(lines,
            (std::vector<std::string>{"The payload was answered: fine", "The payload was answered: fine"}));
}

}  // namespace
}  // namespace mobile
