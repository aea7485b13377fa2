// Datagrams as the game server's client receives them over UDP: control datagrams with their handshake
// answers, and the reliable session's segments, whose whole messages are read as payloads.

#include <exception>

#include "fuzz/FuzzSupport.h"
#include "fuzz/NetInputs.h"
#include "rules/net/ReliableSession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  namespace Wire = rules::WireFormat;
  rules::ReliableSession session(fuzz::kConversation, [](const char*, int) {});
  uint32_t clock = 0;
  for (const base::BytesView datagram : fuzz::SplitDatagrams(fuzz::AsText(data, size))) {
    // The client catches what a datagram throws, logs it and goes on with the next.
    try {
      if (Wire::IsControlDatagram(datagram)) {
        (void)Wire::ReadUdpHandshakeAnswer(datagram);
        (void)Wire::ReadUdpHandshakeRequest(datagram);
        continue;
      }
      session.Input(datagram, 0, static_cast<int>(datagram.size()));
      session.Update(clock += 10);
      for (int next = session.PeekSize(); next >= 0; next = session.PeekSize()) {
        base::Bytes message;
        session.Receive(message);
        if (!message.empty()) fuzz::ReadAsClient(message);
      }
    } catch (const std::exception& error) {
      fuzz::ShowLine(error.what());
    }
  }
  return 0;
}
