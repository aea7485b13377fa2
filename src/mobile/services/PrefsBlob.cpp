/*
 * Offers two sets of functions for keeping values in player preferences, built on shared helpers
 * for Base64 and pictures. Bytes and pictures have the same stored form in both sets, but texts do
 * not: one set encodes them and the other stores them as they are. The sets also differ in what
 * they return for an absent picture.
 */
#include "mobile/services/PrefsBlob.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Bitmap.h"

namespace mobile {
namespace {

base::Bytes DecodeStored(std::string_view key, std::string_view operation) {
  try {
    return base::FromBase64(engine::PlayerPrefs::GetString(key));
  } catch (const base::Error& error) {
    // Keeps the decoder's message and adds the operation and the key, so that the broken
    // preference can be found.
    throw base::FormatError(
        fmt::format("{}: the preference {} is no Base64: {}", operation, key, error.what()));
  }
}

// The decoder's failure leaves the new texture as it was, as the engine's image load does.
engine::Texture2D& DecodeTexture(base::BytesView bytes) {
  // Made before the decoding, so that the caller gets a texture even when the bytes are no image.
  engine::Texture2D& texture = engine::Texture2D::Create(engine::Bitmap(1, 1));
  try {
    // `Decode` runs first, so its failure means that `SetPixels` is not called and the 1 x 1
    // bitmap stays. Only `FormatError` is swallowed; other exceptions reach the caller.
    texture.SetPixels(engine::Bitmap::Decode(bytes));
  } catch (const base::FormatError&) {
  }
  return texture;
}

std::string PngBase64(const engine::Texture2D& texture) {
  return base::ToBase64(texture.Pixels().EncodePng());
}

}  // namespace

namespace PrefsBlob {

void SaveText(std::string_view key, std::string_view text) {
  engine::PlayerPrefs::SetString(key, base::ToBase64(text));
}

void SaveBytes(std::string_view key, base::BytesView bytes) {
  engine::PlayerPrefs::SetString(key, base::ToBase64(bytes));
}

void SavePicture(std::string_view key, const engine::Texture2D& picture) {
  engine::PlayerPrefs::SetString(key, PngBase64(picture));
}

std::string LoadText(std::string_view key) { return DecodeStored(key, "PrefsBlob.LoadText"); }

base::Bytes LoadBytes(std::string_view key) { return DecodeStored(key, "PrefsBlob.LoadBytes"); }

engine::Texture2D& LoadPicture(std::string_view key) {
  // The texture returned here is shared, while the one below is new for each call. A caller that
  // changes or destroys its result must tell the two cases apart.
  if (!engine::PlayerPrefs::HasKey(key)) return engine::Texture2D::White();
  return DecodeTexture(DecodeStored(key, "PrefsBlob.LoadPicture"));
}

void Delete(std::string_view key) {
  if (engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::DeleteKey(key);
}

}  // namespace PrefsBlob

namespace PrefsBlobStore {

// Stored without encoding, so `LoadBytes` under the same key would try to read the plain text as
// Base64.
void SaveText(std::string_view key, std::string_view text) { engine::PlayerPrefs::SetString(key, text); }

std::string LoadText(std::string_view key) { return engine::PlayerPrefs::GetString(key); }

void SaveBytes(std::string_view key, base::BytesView bytes) {
  engine::PlayerPrefs::SetString(key, base::ToBase64(bytes));
}

base::Bytes LoadBytes(std::string_view key) { return DecodeStored(key, "PrefsBlobStore.LoadBytes"); }

void SaveTexture(std::string_view key, const engine::Texture2D& texture) {
  engine::PlayerPrefs::SetString(key, PngBase64(texture));
}

// There is no check for the key: an absent one gives no bytes, which are no image, so the new
// texture stays 1 x 1.
engine::Texture2D& LoadTexture(std::string_view key) {
  return DecodeTexture(DecodeStored(key, "PrefsBlobStore.LoadTexture"));
}

void Delete(std::string_view key) { engine::PlayerPrefs::DeleteKey(key); }

}  // namespace PrefsBlobStore
}  // namespace mobile
