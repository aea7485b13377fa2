#pragma once

#include "engine/web/WebRequest.h"

// A body that cannot be decoded is the request's error. What is decoded is the caller's to destroy.
namespace engine {

class AudioClip;

class DownloadHandlerTexture : public DownloadHandler {
 public:
  /// Null until the request has succeeded.
  Ref<Texture2D> GetTexture() const { return texture; }

 protected:
  void Process() override;

 private:
  Ref<Texture2D> texture;
};

/// The body is a sound in the form that the content has.
class DownloadHandlerAudioClip : public DownloadHandler {
 public:
  /// Null until the request has succeeded.
  Ref<AudioClip> GetAudioClip() const { return clip; }

 protected:
  void Process() override;

 private:
  Ref<AudioClip> clip;
};

}  // namespace engine
