/*
 * Packs and unpacks gzip data through zlib. Both directions point a stream at the whole input,
 * then let one loop collect the output buffer by buffer until zlib reports the end. A guard frees
 * zlib's state even when that loop throws.
 */
#include "base/Compression.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <zlib.h>

#include "base/Errors.h"
#include "base/ScopeGuard.h"

namespace base {
namespace {

// Adding 16 selects the gzip wrapper instead of zlib's own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

// Initialise only the returned stream and do not move it afterwards: zlib's state points back at
// it.
z_stream StreamOver(BytesView input) {
  z_stream stream{};
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  return stream;
}

/// Runs `step` over one buffer after another until the stream ends.
Bytes Drain(z_stream& stream, std::size_t limit, auto step) {
  Bytes output;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    Bytef buffer[16 * 1024];
    stream.next_out = buffer;
    stream.avail_out = sizeof buffer;
    status = step();
    // Input that runs out early gives Z_BUF_ERROR, normally without a message, hence the fallback
    // text.
    if (status != Z_OK && status != Z_STREAM_END) {
      throw FormatError(fmt::format("Bad gzip data: {}", stream.msg ? stream.msg : "it ends too soon"));
    }
    output.append(reinterpret_cast<const char*>(buffer), sizeof buffer - stream.avail_out);
    // Checked after each buffer, so the output passes the limit by at most 16 KiB.
    if (output.size() > limit)
      throw FormatError(fmt::format("The gzip data holds more than {} bytes", limit));
  }
  return output;
}

}  // namespace

Bytes Gzip(BytesView data) {
  z_stream stream = StreamOver(data);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw StateError("Cannot start to compress");
  }
  const ScopeGuard end([&] { deflateEnd(&stream); });
  return Drain(stream, Bytes::npos, [&] { return deflate(&stream, Z_FINISH); });
}

Bytes Gunzip(BytesView packed, std::size_t limit) {
  z_stream stream = StreamOver(packed);
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw StateError("Cannot start to decompress");
  const ScopeGuard end([&] { inflateEnd(&stream); });
  return Drain(stream, limit, [&] { return inflate(&stream, Z_NO_FLUSH); });
}

}  // namespace base
