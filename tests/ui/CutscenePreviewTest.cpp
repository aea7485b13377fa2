/*
 * Tests that a preview plays a loaded cutscene into an image's render texture and that a new
 * preview replaces the old one. Load fetches the object asynchronously and hands back a Ref, which
 * turns false once the object is destroyed; the tests use that to see when a preview has let go of
 * its cutscene.
 */
#include "core/GameBehaviour.h"
#include "cutscene/camera/DirectorCamera.h"
#include "cutscene/core/CutscenePlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"
#include "ui/widgets/CutscenePreview.h"

namespace game {
namespace {

constexpr char kCutscene[] = "FirstBeaconStory";

struct Loaded {
  Ref<GameObject> object;
};

class CutscenePreviewTest : public GameTest {
 protected:
  // The slot is emptied first, since otherwise RunUntil would stop at once on the object of an
  // earlier load. The callback captures nothing and leaves its result in WorldState.
  Ref<GameObject> Load() {
    WorldState<Loaded>().object = nullptr;
    GameBehaviour::LoadAsset(kCutscene, nullptr,
                             ValuesOnly([](GameObject& loaded) { WorldState<Loaded>().object = &loaded; }));
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(WorldState<Loaded>().object); }));
    return WorldState<Loaded>().object;
  }
};
using cutscene::CutscenePlayer;
using cutscene::DirectorCamera;

TEST_F(CutscenePreviewTest, OnePreviewAtATimeDrawsIntoTheImage) {
  RawImage& image = Spawn<RawImage>("Preview");
  RenderTexture& texture = RenderTexture::Create(320, 180);
  image.SetTexture(&texture);

  const Ref<GameObject> first = Load();
  CutscenePreview::Play(*first, &image);
  RunFrames(3);
  const Ref<CutscenePlayer> player = first->GetComponentInChildren<CutscenePlayer>(true);
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->IsActive());
  EXPECT_GT(player->CurrentTime(), 0);
  EXPECT_EQ(DirectorCamera::RenderCamera().TargetTexture(), Ref<RenderTexture>(&texture));
  EXPECT_EQ(CutscenePreview::Current(), first);

  const Ref<GameObject> second = Load();
  CutscenePreview::Play(*second, &image);
  EXPECT_FALSE(first) << "a new preview releases the old one first";
  EXPECT_EQ(CutscenePreview::Current(), second);

  CutscenePreview::Release();
  EXPECT_FALSE(second);
  EXPECT_FALSE(CutscenePreview::Current());
  // With nothing left to release, a second call must pass quietly.
  CutscenePreview::Release();
}

TEST_F(CutscenePreviewTest, AnImageWithoutARenderTextureGivesTheCameraNone) {
  RawImage& image = Spawn<RawImage>("Preview");
  EXPECT_FALSE(CutscenePreview::TargetOf(&image));
  EXPECT_FALSE(CutscenePreview::TargetOf(nullptr));
}

}  // namespace
}  // namespace game
