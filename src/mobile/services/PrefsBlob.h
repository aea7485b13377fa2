#pragma once

#include <string>
#include <string_view>

#include "base/Text.h"
#include "engine/render/Texture.h"

// Texts, bytes and pictures in player preferences, which keep only texts and numbers: each value is stored as
// a Base64 text under the caller's key. A key holds no mark of its form; read it as it was written. Nothing
// here saves the preferences.
namespace mobile {

/// Texts go as the Base64 of their UTF-8; an absent picture reads as the shared white texture.
namespace PrefsBlob {
void SaveText(std::string_view key, std::string_view text);
void SaveBytes(std::string_view key, base::BytesView bytes);
/// As a PNG.
void SavePicture(std::string_view key, const engine::Texture2D& picture);
/// Empty when absent. Throws `FormatError` for a stored text that is no Base64.
std::string LoadText(std::string_view key);
base::Bytes LoadBytes(std::string_view key);
/// A new texture; bytes that are no image leave it 1 x 1.
engine::Texture2D& LoadPicture(std::string_view key);
void Delete(std::string_view key);
}  // namespace PrefsBlob

/// Texts go as they are; an absent texture reads as a new 1 x 1 one, which the caller destroys.
namespace PrefsBlobStore {
void SaveText(std::string_view key, std::string_view text);
std::string LoadText(std::string_view key);
void SaveBytes(std::string_view key, base::BytesView bytes);
base::Bytes LoadBytes(std::string_view key);
void SaveTexture(std::string_view key, const engine::Texture2D& texture);
engine::Texture2D& LoadTexture(std::string_view key);
void Delete(std::string_view key);
}  // namespace PrefsBlobStore

}  // namespace mobile
