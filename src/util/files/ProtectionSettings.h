#pragma once

#include <string>

#include "util/ResourceSingleton.h"

namespace util {

/// The deployment's values for `EncryptedPrefs` and `StringCipher::VerifySignature`, from the resource
/// asset of this name. They keep stored values from casual readers and editors; anyone with the program
/// can read them back, so they protect nothing that matters.
class ProtectionSettings : public ResourceSingleton<ProtectionSettings> {
 public:
  static void Describe(TypeBuilder<ProtectionSettings>& type);

  /// 16 characters, whose UTF-8 bytes are the AES key of the stored preferences.
  std::string prefsKey;
  /// The Base64 text of their 16-byte initialisation vector.
  std::string prefsIv;
  /// The Base64 text of a DER-encoded RSA public key (X.509 SubjectPublicKeyInfo) that signs texts.
  std::string signingPublicKey;
  /// The hash of the signatures, as the cryptography library names it ("SHA256").
  std::string signatureHashName;
};

}  // namespace util
