/*
 * Computes digests and HMACs, runs AES and Triple DES, and checks RSA signatures, all through
 * OpenSSL. The cipher functions first choose an algorithm from the key's length, which also
 * validates the sizes, and then share one routine that does the work in either direction. Wrong
 * sizes, refused library calls and undecryptable data each throw their own kind of error, while
 * signature checking answers false instead.
 */
#include "base/Crypto.h"

#include <fmt/format.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>

#include "base/Errors.h"

namespace base {
namespace {

enum class Direction { Decrypt, Encrypt };

// An empty view may hold a null pointer, which OpenSSL can read as "not given", so it is replaced
// by a valid address.
const unsigned char* Raw(BytesView bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Writable(Bytes& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool succeeded) {
  if (!succeeded) throw StateError("The cryptography library refused the operation");
}

// The hash decides the length of the result: 16 bytes for MD5, 20 for SHA-1 and 32 for SHA-256.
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

// OpenSSL gets bare pointers and reads as many bytes as the cipher expects, so these size checks
// keep it inside the key and the vector.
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
    // With 16 bytes, the first 8 serve again as the third DES key.
    case 16: return EVP_des_ede_ecb();
    case 24: return EVP_des_ede3_ecb();
    default: throw ArgumentError(fmt::format("A Triple DES key has 16 or 24 bytes, not {}", key.size()));
  }
}

// The key and the vector must already fit the cipher; AesCbc and TripleDesEcb see to that.
Bytes RunCipher(const EVP_CIPHER* cipher, Direction direction, BytesView key, BytesView iv, BytesView input,
                Padding padding) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, Raw(key), Raw(iv),
                                       direction == Direction::Encrypt));
  // With padding off, the final step fails unless the input is a whole number of blocks.
  EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7);

  // Padding can add a block: 16 bytes of plain text become 32 under AES with PKCS #7.
  Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  Require(
      EVP_CipherUpdate(context.get(), Writable(output), &body, Raw(input), static_cast<int>(input.size())));
  if (!EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail)) {
    throw FormatError("Cannot decrypt: the data is damaged or the key is wrong");
  }
  // Cuts off the spare room. Encrypting 20 bytes with AES and PKCS #7 gives a body of 16 and a
  // tail of 16, so 32 remain.
  output.resize(body + tail);
  return output;
}

// The free function is part of the type, so an owner needs no stored function pointer and cannot
// be given the wrong one.
template <class T, void (*Free)(T*)>
struct Freeing {
  void operator()(T* pointer) const { Free(pointer); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freeing<T, Free>>;

using OwnedNumber = Owned<BIGNUM, BN_free>;
using OwnedKey = Owned<EVP_PKEY, EVP_PKEY_free>;
using OwnedKeyContext = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;

OwnedNumber Number(BytesView bigEndian) {
  return OwnedNumber(BN_bin2bn(Raw(bigEndian), static_cast<int>(bigEndian.size()), nullptr));
}

// Returns null when any step fails. The numbers must outlive the call that turns the builder into
// parameters, because until then the builder only refers to them.
OwnedKey MakeRsaKey(const RsaPublicKey& key) {
  const OwnedNumber modulus = Number(key.modulus);
  const OwnedNumber exponent = Number(key.exponent);
  const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
  if (!modulus || !exponent || !builder ||
      !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) ||
      !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get())) {
    return nullptr;
  }
  const Owned<OSSL_PARAM, OSSL_PARAM_free> params(OSSL_PARAM_BLD_to_param(builder.get()));
  const OwnedKeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* made = nullptr;
  if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
      EVP_PKEY_fromdata(context.get(), &made, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
    return nullptr;
  }
  return OwnedKey(made);
}

}  // namespace

bool VerifyRsaPkcs1(const RsaPublicKey& key, std::string_view hashName, BytesView digest,
                    BytesView signature) {
  // The name is copied because a view need not end in the null that OpenSSL looks for.
  const EVP_MD* hash = EVP_get_digestbyname(std::string(hashName).c_str());
  if (!hash || digest.size() != static_cast<std::size_t>(EVP_MD_get_size(hash))) return false;
  const OwnedKey rsa = MakeRsaKey(key);
  // A key that could not be made leaves the context null, which ends the chain below at its first
  // test.
  const OwnedKeyContext context(rsa ? EVP_PKEY_CTX_new(rsa.get(), nullptr) : nullptr);
  // The order matters: padding and hash can be set only after the initialisation. Results are
  // compared with 1 because OpenSSL also reports errors as negative numbers, which would otherwise
  // count as true.
  const bool verified =
      context && EVP_PKEY_verify_init(context.get()) == 1 &&
      EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) == 1 &&
      EVP_PKEY_CTX_set_signature_md(context.get(), hash) == 1 &&
      EVP_PKEY_verify(context.get(), Raw(signature), signature.size(), Raw(digest), digest.size()) == 1;
  // A refused key or signature leaves its reasons queued; they belong to no later call.
  ERR_clear_error();
  return verified;
}

Bytes Md5(BytesView data) { return Digest(EVP_md5(), data); }
Bytes Sha1(BytesView data) { return Digest(EVP_sha1(), data); }
Bytes Sha256(BytesView data) { return Digest(EVP_sha256(), data); }
Bytes HmacSha1(BytesView key, BytesView data) { return Hmac(EVP_sha1(), key, data); }
Bytes HmacSha256(BytesView key, BytesView data) { return Hmac(EVP_sha256(), key, data); }

Bytes SecureRandomBytes(int count) {
  Bytes bytes(count, '\0');
  // A failure throws, so the zeros that fill the buffer at first are not returned as random bytes.
  Require(RAND_bytes(Writable(bytes), count) == 1);
  return bytes;
}

// Only zero padding needs a copy of the plain text; the cipher pads PKCS #7 itself.
Bytes EncryptAesCbc(BytesView key, BytesView iv, BytesView plain, Padding padding) {
  if (padding != Padding::Zeros)
    return RunCipher(AesCbc(key, iv), Direction::Encrypt, key, iv, plain, padding);
  Bytes input(plain);
  // The negated size wraps around as an unsigned number, so the remainder is what the last block
  // lacks: 20 bytes get 12 zeros, while 32 bytes or none get no zeros.
  input.append(-input.size() % kAesBlockSize, '\0');
  return RunCipher(AesCbc(key, iv), Direction::Encrypt, key, iv, input, padding);
}

Bytes DecryptAesCbc(BytesView key, BytesView iv, BytesView cipher, Padding padding) {
  return RunCipher(AesCbc(key, iv), Direction::Decrypt, key, iv, cipher, padding);
}

Bytes EncryptTripleDesEcb(BytesView key, BytesView plain) {
  // ECB takes no vector, so an empty one is passed.
  return RunCipher(TripleDesEcb(key), Direction::Encrypt, key, {}, plain, Padding::Pkcs7);
}

Bytes DecryptTripleDesEcb(BytesView key, BytesView cipher) {
  return RunCipher(TripleDesEcb(key), Direction::Decrypt, key, {}, cipher, Padding::Pkcs7);
}

}  // namespace base
