/*
 * Packs game messages into encrypted payloads and unpacks them again. Writing serialises the
 * message, puts down the flags byte and encrypts behind it; reading goes the other way,
 * decrypting, then inflating, then parsing, with the flags byte deciding which of the first two
 * steps run. The stream arguments carry the intermediate bytes from step to step. Library errors
 * are caught here and become a return value.
 */
#include "rules/net/PayloadCodec.h"

#include "base/Compression.h"
#include "base/Crypto.h"
#include "base/Log.h"
#include "protocol/GameMessage.h"
#include "protocol/ProtoCodec.h"

namespace rules::PayloadCodec {

bool Encrypt(base::BytesView key, base::BytesView source, base::Bytes& destination) {
  try {
    // A new vector for each call makes equal plain bytes encrypt to different ciphertext. It needs
    // no secrecy and travels in front, where Decrypt looks for it.
    const base::Bytes vector = base::SecureRandomBytes(base::kAesBlockSize);
    base::Bytes cipher = base::EncryptAesCbc(key, vector, source);
    if (destination.empty()) {
      // A payload is mostly its body: the vector goes in front rather than the body behind.
      cipher.insert(0, vector);
      destination = std::move(cipher);
    } else {
      destination.reserve(destination.size() + vector.size() + cipher.size());
      destination += vector;
      destination += cipher;
    }
    return true;
  } catch (const base::Error& failure) {
    base::Log::Error("Cannot encrypt: {}", failure.what());
    return false;
  }
}

bool Decrypt(base::BytesView key, base::BytesView source, base::Bytes& destination) {
  try {
    // Without a whole vector the second substr below would start past the end.
    if (source.size() < base::kAesBlockSize) throw base::FormatError("the vector is cut short");
    destination +=
        base::DecryptAesCbc(key, source.substr(0, base::kAesBlockSize), source.substr(base::kAesBlockSize));
    return true;
  } catch (const base::Error& failure) {
    base::Log::Error("Cannot decrypt: {}", failure.what());
    return false;
  }
}

bool Inflate(base::Bytes& stream, std::size_t position) {
  try {
    if (position > stream.size()) throw base::RangeError("the position lies past the stream");
    // Unpacked into a buffer of its own, because the input is a view into the stream that the
    // resize below cuts off. A failure here leaves the stream as it was.
    base::Bytes plain = base::Gunzip(base::BytesView(stream).substr(position), kMaxInflatedSize);
    stream.resize(position);
    stream += plain;
    return true;
  } catch (const base::Error& failure) {
    base::Log::Error("Cannot unpack: {}", failure.what());
    return false;
  }
}

bool WritePayload(base::BytesView key, const GameMessage& message, uint8_t flags, base::Bytes& messageStream,
                  base::Bytes& payloadStream) {
  messageStream = ProtoCodec::Encode(message);
  // Event code 5 goes out as 133. With this byte in place the destination is not empty, so Encrypt
  // appends; if it fails, the byte stays behind.
  payloadStream += static_cast<char>(flags | kEncrypted);
  return Encrypt(key, messageStream, payloadStream);
}

ReadFailure ReadPayload(base::BytesView key, base::BytesView payload, base::Bytes& messageStream, int& flags,
                        GameMessage& message) {
  messageStream.clear();
  flags = 0;
  message = GameMessage();
  if (payload.empty()) return ReadFailure::Parse;
  // The cast keeps a byte of 128 or more from turning negative where char is signed. A byte of 197
  // is 128 + 64 + 5: both steps run and 5 is left.
  flags = static_cast<uint8_t>(payload[0]);
  const base::BytesView body = payload.substr(1);
  if (flags & kEncrypted) {
    if (!Decrypt(key, body, messageStream)) return ReadFailure::Decrypt;
    flags &= ~kEncrypted;
  } else {
    messageStream.assign(body);
  }
  // Inflating has to wait for the decryption, since the compressed form lies inside the encrypted
  // one. When a step fails, its bit is still set in the flags.
  if (flags & kCompressed) {
    if (!Inflate(messageStream)) return ReadFailure::Inflate;
    flags &= ~kCompressed;
  }
  try {
    ProtoCodec::Decode(messageStream, message);
  } catch (const std::exception& failure) {
    base::Log::Error("Cannot read a message: {}", failure.what());
    return ReadFailure::Parse;
  }
  return ReadFailure::None;
}

}  // namespace rules::PayloadCodec
