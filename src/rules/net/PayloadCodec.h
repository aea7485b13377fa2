#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Text.h"
#include "protocol/Forward.h"

/// The body of a payload between the game and its server: a fresh 16-byte vector, then the AES-CBC ciphertext
/// with PKCS #7 padding; after decryption it may be one gzip member. The same encrypted form serves data
/// files. A failure is logged once and answered with false; what was appended before it stays, and callers
/// drop it.
namespace rules::PayloadCodec {

/// The flags byte that comes first in a payload.
constexpr uint8_t kEncrypted = 128;
constexpr uint8_t kCompressed = 64;
constexpr uint8_t kEventCodeMask = 63;
/// A member that unpacks to more is damaged or hostile.
constexpr std::size_t kMaxInflatedSize = std::size_t{16} << 20;

/// Appends the vector and the ciphertext of `source` to `destination`.
bool Encrypt(base::BytesView key, base::BytesView source, base::Bytes& destination);
/// Appends the plain bytes of the encrypted form in `source` to `destination`.
bool Decrypt(base::BytesView key, base::BytesView source, base::Bytes& destination);
/// Replaces the bytes of `stream` from `position` on by their unpacked form.
bool Inflate(base::Bytes& stream, std::size_t position = 0);

/// Serialises the message into `messageStream` and appends the flags byte and its encrypted form to
/// `payloadStream`. Messages are never compressed on the way out.
bool WritePayload(base::BytesView key, const GameMessage& message, uint8_t flags, base::Bytes& messageStream,
                  base::Bytes& payloadStream);

enum class ReadFailure { None, Decrypt, Inflate, Parse };

/// Reads a payload: `flags` keeps what is left of the flags byte once the body is plain, the event code.
/// An empty body is a message with every field at its default.
ReadFailure ReadPayload(base::BytesView key, base::BytesView payload, base::Bytes& messageStream, int& flags,
                        GameMessage& message);

}  // namespace rules::PayloadCodec
