#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "base/Text.h"
#include "rules/net/CompactList.h"

namespace rules {

/// One unit of the reliable session, as it travels after a 28-byte header, and what the sender keeps of it.
struct ReliableSegment {
  static constexpr int kHeaderSize = 28;

  ReliableSegment() = default;
  /// Zero-filled data of that size.
  explicit ReliableSegment(int size) : data(static_cast<std::size_t>(size), '\0') {}

  uint64_t conversation = 0;
  uint32_t command = 0;   ///< One byte on the wire.
  uint32_t fragment = 0;  ///< How many fragments of the same message follow; one byte on the wire.
  uint32_t window = 0;    ///< The sender's free receive window, in segments; two bytes on the wire.
  uint32_t timestamp = 0;
  uint32_t serial = 0;          ///< Of a push; the acknowledged serial in an acknowledgement.
  uint32_t unacknowledged = 0;  ///< The sender's next expected serial.
  // Kept by the sender only.
  uint32_t resendTime = 0;
  uint32_t timeout = 0;
  uint32_t fastAckCount = 0;
  uint32_t transmitCount = 0;
  base::Bytes data;

  /// Writes the header at a place inside the buffer; returns its size.
  int EncodeHeader(std::span<char> buffer, int at) const;
};

/// An automatic-repeat-request protocol over datagrams: it numbers segments, acknowledges what arrives, sends
/// again what is not acknowledged, reassembles messages cut into fragments, and paces the sender with
/// windows. It knows no socket and no clock: its owner hands it each datagram, each message and the time, and
/// it hands finished datagrams to the output, which must send them before it returns.
///
/// Serials and times are 32-bit and wrap; a is before b when a - b, read as signed, is negative.
class ReliableSession {
 public:
  enum Command : uint32_t { Push = 81, Acknowledge = 82, WindowAsk = 83, WindowTell = 84 };

  static constexpr int kMtu = 1400;
  static constexpr int kMss = kMtu - ReliableSegment::kHeaderSize;
  static constexpr int kMaxFragments = 255;

  /// Receives the first `count` bytes of a datagram to send.
  using Output = std::function<void(const char* bytes, int count)>;

  /// A conversation id of 0 cannot serve: its segments would read as control datagrams.
  ReliableSession(uint64_t conversation, Output output);

  /// Queues one message: 0, -1 for no bytes at all, -2 when it needs more than 255 fragments. Throws
  /// `RangeError` when the part lies outside the bytes.
  int Send(base::BytesView data, int offset, int length);
  /// Takes the segments of one datagram: 0, -1 for a foreign conversation id, -2 when a segment claims more
  /// data than the datagram holds, -3 for an unknown command. Segments before an error keep their effect.
  int Input(base::BytesView data, int offset, int size);
  /// The clock in milliseconds; flushes when a flush is due.
  void Update(uint32_t current);
  void Flush();

  /// The size of the next whole message, or -1.
  int PeekSize() const;
  /// Appends the next whole message and returns its size; -1 for an empty queue, -2 for no whole message.
  int Receive(base::Bytes& destination);
  /// Segments sent and not acknowledged, and segments not sent yet.
  int WaitSend() const { return sendBuffer.Count() + sendQueue.Count(); }

  /// No-delay above 0 shortens the timeouts; interval 0 or above sets the flush interval (10 to 5000 ms);
  /// resend 0 or above the acknowledgements that pass a segment before it goes again early; a no-congestion
  /// flag 0 or above whether the congestion window is ignored. Returns 0.
  int SetNoDelay(int noDelay, int interval, int resend, int noCongestionWindow);
  /// Each window at least 32. Returns 0.
  int SetWindowSize(uint32_t send, uint32_t receive);

  uint64_t Conversation() const { return conversation; }
  uint32_t RetransmissionTimeout() const { return rto; }
  uint32_t RemoteWindow() const { return remoteWindow; }
  uint32_t TimeoutRetransmissions() const { return timeoutRetransmissions; }

 private:
  uint32_t FreeReceiveWindow() const;
  void DropAcknowledged(uint32_t unacknowledgedNumber);
  void ResetSendUnacknowledged();
  void AcknowledgeSerial(uint32_t serial);
  void UpdateRoundTrip(int32_t rtt);
  void FilePush(ReliableSegment segment);
  void MoveInOrderSegments();
  void GrowCongestionWindow(uint32_t oldUnacknowledged);
  /// Sends what the buffer holds, if anything.
  void Emit(int& position);

  uint64_t conversation;
  uint32_t mtu = kMtu;
  uint32_t mss = kMss;
  uint32_t sendUnacknowledged = 0;
  uint32_t sendNext = 0;
  uint32_t receiveNext = 0;
  uint32_t slowStartThreshold = 2;
  uint32_t roundTripVariance = 0;
  uint32_t smoothedRoundTrip = 0;
  uint32_t rto = 200;
  uint32_t minimumTimeout = 100;
  uint32_t sendWindow = 32;
  uint32_t receiveWindow = 32;
  uint32_t remoteWindow = 32;
  uint32_t congestionWindow = 0;
  uint32_t probe = 0;
  uint32_t current = 0;
  uint32_t interval = 100;
  uint32_t nextFlush = 100;
  uint32_t timeoutRetransmissions = 0;
  uint32_t noDelay = 0;
  bool updated = false;
  uint32_t nextProbe = 0;
  uint32_t probeWait = 0;
  uint32_t congestionBytes = 0;
  CompactList<ReliableSegment> sendQueue;
  CompactList<ReliableSegment> sendBuffer;
  CompactList<ReliableSegment> receiveQueue;
  CompactList<ReliableSegment> receiveBuffer;
  CompactList<uint32_t> acknowledgements;  ///< Serial and timestamp, one after the other.
  std::array<char, 3 * (kMtu + ReliableSegment::kHeaderSize)> buffer{};
  int fastResendThreshold = 0;
  int noCongestionWindow = 0;
  Output output;
};

}  // namespace rules
