#pragma once

#include "base/Text.h"

// Digests are raw bytes: `ToHex` or `ToBase64` makes a text of them.
namespace base {

Bytes Md5(BytesView data);
Bytes Sha1(BytesView data);
Bytes Sha256(BytesView data);
Bytes HmacSha1(BytesView key, BytesView data);
Bytes HmacSha256(BytesView key, BytesView data);

/// From the operating system, for keys and initialisation vectors.
Bytes SecureRandomBytes(int count);

constexpr int kAesBlockSize = 16;

/// `Zeros` fills the last block only where it is short, and decryption leaves the zeros in place.
enum class Padding { Pkcs7, Zeros };

/// The key has 16, 24 or 32 bytes and the vector 16; anything else is an `ArgumentError`.
Bytes EncryptAesCbc(BytesView key, BytesView iv, BytesView plain, Padding padding = Padding::Pkcs7);
/// Throws `FormatError` when the length or the padding is wrong, as it mostly is under a wrong key.
Bytes DecryptAesCbc(BytesView key, BytesView iv, BytesView cipher, Padding padding = Padding::Pkcs7);

/// With a key of 16 or 24 bytes, and PKCS #7 padding.
Bytes EncryptTripleDesEcb(BytesView key, BytesView plain);
Bytes DecryptTripleDesEcb(BytesView key, BytesView cipher);

/// An RSA public key: modulus and exponent, big-endian, without sign bytes.
struct RsaPublicKey {
  Bytes modulus;
  Bytes exponent;
};

/// Checks a PKCS #1 version 1.5 signature of a digest made with the hash named `hashName` ("SHA256"). False
/// for a wrong signature, a key that the library refuses, an unknown hash or a digest of the wrong size.
bool VerifyRsaPkcs1(const RsaPublicKey& key, std::string_view hashName, BytesView digest,
                    BytesView signature);

}  // namespace base
