/*
 * Decodes a finished body into a texture or a sound; a Process that throws makes the request a
 * DataProcessingError.
 */
#include "engine/web/MediaDownloadHandlers.h"

#include "base/Json.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace engine {

void DownloadHandlerTexture::Process() { texture = Texture2D::Decode(data); }

void DownloadHandlerAudioClip::Process() {
  clip = AudioClip::Create("Download", Score::Read(Json::Parse(Text(), "The downloaded sound")));
}

}  // namespace engine
