/*
 * Registers the clip and player types and the importer that builds a VideoClip from a video.json
 * asset, reading and checking its stills one by one before the clip is made.
 */
#include "engine/video/VideoTypes.h"

#include "engine/assets/Importers.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
namespace {

VideoClip::Still ReadStill(const AssetSource& source, const Json& json) {
  json.AllowOnly({"image", "seconds", "fade"});
  const VideoClip::Still still{source.Require<Sprite>(json.At("image")), json.At("seconds").AsFloat(),
                               json.Get("fade", 0.f)};
  if (still.seconds <= 0) json.At("seconds").Fail("must be above 0");
  // A fade may last as long as its still: with 2 seconds, a fade of 2 passes and one of 2.5 fails.
  if (still.fade < 0 || still.fade > still.seconds)
    json.At("fade").Fail("must be from 0 to the still's seconds");
  return still;
}

/// A list of stills, or an object with the stills and a sound.
Object& ImportVideo(const AssetSource& source) {
  const Json json = source.ParseJson();
  Ref<AudioClip> sound;
  if (json.IsObject()) {
    json.AllowOnly({"stills", "sound"});
    if (json.Has("sound")) sound = source.Require<AudioClip>(json.At("sound"));
  }
  // In the short form the root is the list itself; only the object form can name a sound, so a
  // bare list leaves it null.
  const Json& list = json.IsObject() ? json.At("stills") : json;
  std::vector<VideoClip::Still> stills;
  for (const Json& still : list.Items()) stills.push_back(ReadStill(source, still));
  if (stills.empty()) list.Fail("a video needs at least one still");
  return VideoClip::Create(source.name, std::move(stills), sound);
}

}  // namespace

void RegisterVideoTypes() {
  RegisterTypes<VideoClip, VideoPlayer>();
  RegisterImporter("video.json", ImportVideo);
}

}  // namespace engine
