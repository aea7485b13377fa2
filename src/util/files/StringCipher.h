#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Crypto.h"

namespace util {

/// AES-256 in CBC mode with PKCS #7 padding, as Base64 texts, and RSA signatures of texts. The key text has
/// 32 UTF-8 bytes and the vector text 16; anything else is an `ArgumentError`.
namespace StringCipher {

std::string EncryptBytes(std::string_view key, std::string_view iv, base::BytesView bytes);
std::string EncryptText(std::string_view key, std::string_view iv, std::string_view text);
/// Throws `FormatError` for a text that is not Base64 or not whole blocks, or whose padding is wrong.
base::Bytes DecryptBytes(std::string_view key, std::string_view iv, std::string_view base64);
std::string DecryptText(std::string_view key, std::string_view iv, std::string_view base64);

/// Of the text's UTF-8 bytes: 32 bytes.
base::Bytes Sha256(std::string_view text);
/// Reads a DER SubjectPublicKeyInfo of an RSA key; nothing for anything else, or for data that ends early.
std::optional<base::RsaPublicKey> DecodePublicKey(base::BytesView der);
/// Checks a Base64 RSA PKCS #1 version 1.5 signature of the text's SHA-256 digest against the key of
/// `ProtectionSettings`. False also when that key or the signature cannot be read.
bool VerifySignature(std::string_view text, std::string_view signatureBase64);
/// False at once for different lengths; equal lengths are compared in full, in the same time wherever they
/// differ.
bool BytesEqual(base::BytesView a, base::BytesView b);

}  // namespace StringCipher
}  // namespace util
