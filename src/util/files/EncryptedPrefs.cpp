/*
 * Keeps preferences under the MD5 of their name, with values encrypted by AES-CBC and written as
 * Base64. Numbers travel as text through `SetString` and `GetString`. The key and vector come from
 * the protection settings and are cached in the world's state. Without a usable pair the setters
 * do nothing and the getters fall back, whereas `Encrypt` and `Decrypt` throw.
 */
#include "util/files/EncryptedPrefs.h"

#include "base/Crypto.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "engine/prefs/PlayerPrefs.h"
#include "util/files/HashUtil.h"
#include "util/files/ProtectionSettings.h"

namespace util::EncryptedPrefs {
namespace {

constexpr std::size_t kKeyBytes = 16;

struct PrefsCipher {
  base::Bytes key;
  base::Bytes iv;
};

struct CipherState {
  std::optional<PrefsCipher> cipher;
  bool reported = false;
};

std::optional<PrefsCipher> ReadSettings() {
  const ProtectionSettings& settings = ProtectionSettings::Instance();
  // The key is used as the bytes it is stored as; the vector is Base64 and has to be decoded.
  PrefsCipher cipher{settings.prefsKey, {}};
  try {
    cipher.iv = base::FromBase64(settings.prefsIv);
  } catch (const base::FormatError&) {
    return std::nullopt;
  }
  // Checked here so that a wrong length counts as missing settings, not as a failure in a later
  // cipher call.
  if (cipher.key.size() != kKeyBytes || cipher.iv.size() != static_cast<std::size_t>(base::kAesBlockSize)) {
    return std::nullopt;
  }
  return cipher;
}

/// Null, after one error in the world's life, when the settings hold no usable key and vector.
const PrefsCipher* Cipher() {
  CipherState& state = engine::WorldState<CipherState>();
  // A failed read is not remembered, so each later call tries the settings again; `reported` keeps
  // the error from being logged again.
  if (!state.cipher) state.cipher = ReadSettings();
  if (!state.cipher && !state.reported) {
    state.reported = true;
    base::Log::Error(
        "The protection settings hold no 16-byte preference key and vector: protected "
        "preferences read their defaults and store nothing");
  }
  // Points into the world's state, so callers should use it at once and not store it.
  return state.cipher ? &*state.cipher : nullptr;
}

const PrefsCipher& RequireCipher() {
  const PrefsCipher* cipher = Cipher();
  if (!cipher) throw base::StateError("The protection settings hold no usable preference key");
  return *cipher;
}

}  // namespace

std::string HashKey(std::string_view key) { return HashUtil::Md5Hex(key); }

std::string Encrypt(std::string_view text) {
  const PrefsCipher& cipher = RequireCipher();
  return base::ToBase64(base::EncryptAesCbc(cipher.key, cipher.iv, text, base::Padding::Zeros));
}

std::string Decrypt(std::string_view base64) {
  const PrefsCipher& cipher = RequireCipher();
  std::string text =
      base::DecryptAesCbc(cipher.key, cipher.iv, base::FromBase64(base64), base::Padding::Zeros);
  // Removes the zero padding: "abc" is found to end at index 2 and is cut from 3. If there are
  // nothing but zeros the search gives `npos`, and adding 1 wraps to 0, which empties the text.
  // Zero bytes that ended the original text are lost too.
  text.erase(text.find_last_not_of('\0') + 1);
  return text;
}

void SetString(std::string_view key, std::string_view value) {
  // Must come before `Encrypt`, which would throw without a cipher.
  if (!Cipher()) return;
  PlayerPrefs::SetString(HashKey(key), Encrypt(value));
}

void SetInt(std::string_view key, int value) { SetString(key, base::ToText(value)); }
void SetFloat(std::string_view key, float value) { SetString(key, base::ToText(value)); }

std::string GetString(std::string_view key, std::string_view fallback) {
  if (!Cipher()) return std::string(fallback);
  const std::string hashed = HashKey(key);
  const std::string stored = PlayerPrefs::GetString(hashed, fallback);
  // A missing preference comes back as the fallback, which is plain text and must not reach
  // `Decrypt`.
  if (stored == fallback) return stored;
  try {
    return Decrypt(stored);
  } catch (const base::FormatError& error) {
    base::Log::Warning("The protected preference {} is damaged and reads its default: {}", hashed,
                       error.what());
    return std::string(fallback);
  }
}

int GetInt(std::string_view key, int fallback) {
  // The fallback makes the trip as text and is parsed back. A stored value that is not a number
  // reads as 0, not as the fallback.
  return base::TryParseInt(GetString(key, base::ToText(fallback))).value_or(0);
}

float GetFloat(std::string_view key, float fallback) {
  return base::TryParseFloat(GetString(key, base::ToText(fallback))).value_or(0);
}

// Needs just the hashed name, so it also works without a cipher, as does `DeleteKey`.
bool HasKey(std::string_view key) { return PlayerPrefs::HasKey(HashKey(key)); }
void DeleteKey(std::string_view key) { PlayerPrefs::DeleteKey(HashKey(key)); }
// Clears the whole preference store, including entries that were not written through these
// functions.
void DeleteAll() { PlayerPrefs::DeleteAll(); }
void Save() { PlayerPrefs::Save(); }

}  // namespace util::EncryptedPrefs
