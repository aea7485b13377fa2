#pragma once

#include <string>
#include <string_view>

namespace util {

/// Player preferences under MD5-hex key names, with values in AES-128-CBC with zero padding, as Base64. The
/// key and vector come from `ProtectionSettings`. This is obfuscation: it keeps values from casual editing,
/// and the program itself holds what reads them.
///
/// Without usable settings, one error is logged; reads answer their defaults and writes store nothing.
namespace EncryptedPrefs {

/// 32 lower-case hex digits.
std::string HashKey(std::string_view key);
std::string Encrypt(std::string_view text);
/// Trailing zero characters are taken off. Throws `FormatError` for a damaged text.
std::string Decrypt(std::string_view base64);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
/// A stored value that cannot be decrypted answers the default, with a warning.
std::string GetString(std::string_view key, std::string_view fallback = {});
/// 0 for a stored text that is not a number.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

}  // namespace EncryptedPrefs
}  // namespace util
