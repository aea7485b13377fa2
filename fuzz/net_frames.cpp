// A TCP receive stream from the game server: cut into frames as the client cuts it, each frame's payload read
// as a handshake or as a message.

#include "fuzz/FuzzSupport.h"
#include "fuzz/NetInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  namespace Wire = rules::WireFormat;
  base::BytesView stream = fuzz::AsText(data, size);
  while (stream.size() >= Wire::kFrameHeaderSize) {
    Wire::Frame frame;
    if (Wire::CutFrame(stream, frame) != Wire::Cut::Frame) break;
    if (frame.payload[0] == Wire::kHandshakeMarker) {
      (void)Wire::ReadTcpHandshakeAnswer(frame.payload);
      (void)Wire::ReadTcpHandshakeRequest(frame.payload);
    } else {
      fuzz::ReadAsClient(frame.payload);
    }
    stream.remove_prefix(static_cast<std::size_t>(frame.size));
  }
  return 0;
}
