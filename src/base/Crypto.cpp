#include "base/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

#include "base/Errors.h"

namespace base {
namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* Raw(BytesView bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Writable(Bytes& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool succeeded) {
  if (!succeeded) throw StateError("The cryptography library refused the operation");
}

Bytes Digest(const EVP_MD* kind, BytesView data) {
  Bytes digest(EVP_MD_get_size(kind), '\0');
  Require(EVP_Digest(Raw(data), data.size(), Writable(digest), nullptr, kind, nullptr));
  return digest;
}

Bytes Hmac(const EVP_MD* kind, BytesView key, BytesView data) {
  Bytes digest(EVP_MD_get_size(kind), '\0');
  Require(
      HMAC(kind, Raw(key), static_cast<int>(key.size()), Raw(data), data.size(), Writable(digest), nullptr));
  return digest;
}

const EVP_CIPHER* AesCbc(BytesView key, BytesView iv) {
  if (iv.size() != kAesBlockSize)
    throw ArgumentError(fmt::format("An AES vector has 16 bytes, not {}", iv.size()));
  switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw ArgumentError(fmt::format("An AES key has 16, 24 or 32 bytes, not {}", key.size()));
  }
}

const EVP_CIPHER* TripleDesEcb(BytesView key) {
  switch (key.size()) {
    case 16: return EVP_des_ede_ecb();
    case 24: return EVP_des_ede3_ecb();
    default: throw ArgumentError(fmt::format("A Triple DES key has 16 or 24 bytes, not {}", key.size()));
  }
}

Bytes RunCipher(const EVP_CIPHER* cipher, Direction direction, BytesView key, BytesView iv, BytesView input,
                Padding padding) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, Raw(key), Raw(iv),
                                       direction == Direction::Encrypt));
  EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7);

  Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  Require(
      EVP_CipherUpdate(context.get(), Writable(output), &body, Raw(input), static_cast<int>(input.size())));
  if (!EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail)) {
    throw FormatError("Cannot decrypt: the data is damaged or the key is wrong");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

Bytes Md5(BytesView data) { return Digest(EVP_md5(), data); }
Bytes Sha1(BytesView data) { return Digest(EVP_sha1(), data); }
Bytes Sha256(BytesView data) { return Digest(EVP_sha256(), data); }
Bytes HmacSha1(BytesView key, BytesView data) { return Hmac(EVP_sha1(), key, data); }
Bytes HmacSha256(BytesView key, BytesView data) { return Hmac(EVP_sha256(), key, data); }

Bytes SecureRandomBytes(int count) {
  Bytes bytes(count, '\0');
  Require(RAND_bytes(Writable(bytes), count) == 1);
  return bytes;
}

Bytes EncryptAesCbc(BytesView key, BytesView iv, BytesView plain, Padding padding) {
  Bytes input(plain);
  if (padding == Padding::Zeros) input.append(-input.size() % kAesBlockSize, '\0');
  return RunCipher(AesCbc(key, iv), Direction::Encrypt, key, iv, input, padding);
}

Bytes DecryptAesCbc(BytesView key, BytesView iv, BytesView cipher, Padding padding) {
  return RunCipher(AesCbc(key, iv), Direction::Decrypt, key, iv, cipher, padding);
}

Bytes EncryptTripleDesEcb(BytesView key, BytesView plain) {
  return RunCipher(TripleDesEcb(key), Direction::Encrypt, key, {}, plain, Padding::Pkcs7);
}

Bytes DecryptTripleDesEcb(BytesView key, BytesView cipher) {
  return RunCipher(TripleDesEcb(key), Direction::Decrypt, key, {}, cipher, Padding::Pkcs7);
}

}  // namespace base
