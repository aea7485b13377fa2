/*
 * Carries messages reliably and in order over datagrams that may be lost, repeated or reordered.
 * Send cuts a message into segments on a queue; Update drives Flush, which numbers them, moves
 * them to the send buffer and emits them until they are acknowledged. Input takes datagrams apart,
 * notes acknowledgements to send and files pushed segments by serial, and Receive joins finished
 * messages. Flush does nothing before the first Update, which also sets the clock that Input
 * measures round trips with. Serials and times are 32-bit and wrap, so they are compared through
 * Diff.
 */
#include "rules/net/ReliableSession.h"

#include <algorithm>
#include <cstdlib>

#include "rules/net/WireFormat.h"

namespace rules {
namespace {

constexpr uint32_t kNoDelayMinimumTimeout = 30;
constexpr uint32_t kMaxTimeout = 60000;
constexpr uint32_t kWindowFloor = 32;
constexpr uint32_t kProbeWaitFirst = 7000;
constexpr uint32_t kProbeWaitMost = 120000;
constexpr int32_t kClockJump = 10000;
constexpr uint32_t kIntervalLeast = 10;
constexpr uint32_t kIntervalMost = 5000;
// No count of skipped acknowledgements gets this high in practice, so fast resending is off.
constexpr uint32_t kNoFastResend = 0xFFFFFFFF;
constexpr uint32_t kProbeAsk = 1;
constexpr uint32_t kProbeTell = 2;

/// a - b read as signed: negative when a is before b.
int32_t Diff(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b); }

uint32_t Bound(uint32_t lower, uint32_t value, uint32_t upper) {
  return std::min(upper, std::max(lower, value));
}

}  // namespace

int ReliableSegment::EncodeHeader(std::span<char> buffer, int at) const {
  using WireFormat::Put;
  // The fields take 8, 1, 1 and 2 bytes and then four times 4, which gives the offsets 8, 9, 10,
  // 12, 16, 20 and 24 that Input reads. A change here must be made there and at the peer too.
  int offset = at;
  offset += Put(buffer, offset, conversation);
  offset += Put(buffer, offset, static_cast<uint8_t>(command));
  offset += Put(buffer, offset, static_cast<uint8_t>(fragment));
  offset += Put(buffer, offset, static_cast<uint16_t>(window));
  offset += Put(buffer, offset, timestamp);
  offset += Put(buffer, offset, serial);
  offset += Put(buffer, offset, unacknowledged);
  offset += Put(buffer, offset, static_cast<uint32_t>(data.size()));
  return offset - at;
}

ReliableSession::ReliableSession(uint64_t conversation, Output output)
    : conversation(conversation), output(std::move(output)) {}

int ReliableSession::Send(base::BytesView data, int offset, int length) {
  if (data.empty()) return -1;
  if (offset < 0 || length < 0 || static_cast<std::size_t>(offset) + length > data.size())
    throw base::RangeError("The message lies outside its bytes");
  // Rounds up: with an mss of 1000, 2500 bytes make 3 segments of 1000, 1000 and 500. A length of
  // 0 still makes one empty segment.
  const int count =
      length < static_cast<int>(mss) ? 1 : (length + static_cast<int>(mss) - 1) / static_cast<int>(mss);
  // Checked before anything is queued, so a refused message leaves no pieces behind.
  if (count > kMaxFragments) return -2;
  int queued = 0;
  for (int i = 0; i < count; ++i) {
    const int size = std::min(static_cast<int>(mss), length - queued);
    ReliableSegment segment;
    segment.data.assign(
        data.substr(static_cast<std::size_t>(offset + queued), static_cast<std::size_t>(size)));
    // Counts the pieces still to follow, here 2, 1, 0. The receiver knows the end of a message by
    // the 0.
    segment.fragment = static_cast<uint32_t>(count - i - 1);
    sendQueue.Add(std::move(segment));
    queued += size;
  }
  return 0;
}

void ReliableSession::Update(uint32_t now) {
  current = now;
  if (!updated) {
    updated = true;
    nextFlush = current;
  }
  int32_t slap = Diff(current, nextFlush);
  // A clock that leapt either way would cause a long silence or a pile of overdue flushes, so the
  // schedule restarts from now.
  if (slap >= kClockJump || slap < -kClockJump) {
    nextFlush = current;
    slap = 0;
  }
  if (slap < 0) return;
  nextFlush += interval;
  // Missed flushes are not made up for. With an interval of 10, a flush due at 1000 but run at
  // 1025 would next be due at 1010, so it is set to 1035 instead.
  if (Diff(current, nextFlush) >= 0) nextFlush = current + interval;
  Flush();
}

uint32_t ReliableSession::FreeReceiveWindow() const {
  const auto queued = static_cast<uint32_t>(receiveQueue.Count());
  // The test keeps the unsigned subtraction from wrapping when SetWindowSize has shrunk the window
  // below what is already queued.
  return queued < receiveWindow ? receiveWindow - queued : 0;
}

void ReliableSession::Emit(int& position) {
  if (position > 0) output(buffer.data(), position);
  position = 0;
}

void ReliableSession::Flush() {
  if (!updated) return;
  // One header serves for the acknowledgements and window messages below; its free window and next
  // expected serial are also copied into the data segments.
  ReliableSegment work;
  work.conversation = conversation;
  work.command = Acknowledge;
  work.window = FreeReceiveWindow();
  work.unacknowledged = receiveNext;
  int position = 0;
  const auto headerFits = [&] {
    if (position + ReliableSegment::kHeaderSize > static_cast<int>(mtu)) Emit(position);
  };

  // The list is flat, a serial followed by its timestamp. The sender's own timestamp goes back to
  // it so that it can measure the round trip.
  for (int i = 0; i + 1 < acknowledgements.Count(); i += 2) {
    headerFits();
    work.serial = acknowledgements.Get(i);
    work.timestamp = acknowledgements.Get(i + 1);
    position += work.EncodeHeader(buffer, position);
  }
  acknowledgements.Clear();

  // A closed window stops new data, and the message that reopens it can get lost, so the peer is
  // asked now and then. The first question goes out after 7000, the next 10500 later, then 15750,
  // up to 120000.
  if (remoteWindow == 0) {
    if (probeWait == 0) {
      probeWait = kProbeWaitFirst;
      nextProbe = current + probeWait;
    } else if (Diff(current, nextProbe) >= 0) {
      probeWait = std::max(probeWait, kProbeWaitFirst);
      probeWait += probeWait / 2;
      probeWait = std::min(probeWait, kProbeWaitMost);
      nextProbe = current + probeWait;
      probe |= kProbeAsk;
    }
  } else {
    nextProbe = 0;
    probeWait = 0;
  }
  for (const auto& [flag, command] : {std::pair{kProbeAsk, WindowAsk}, std::pair{kProbeTell, WindowTell}}) {
    if (!(probe & flag)) continue;
    // Serial and timestamp keep what the last acknowledgement left; Input does not use them for
    // these two commands.
    work.command = command;
    headerFits();
    position += work.EncodeHeader(buffer, position);
  }
  probe = 0;

  uint32_t window = std::min(sendWindow, remoteWindow);
  if (noCongestionWindow == 0) window = std::min(congestionWindow, window);

  int moved = 0;
  // Serials are given out here, in queue order, which keeps the send buffer sorted.
  // DropAcknowledged and ResetSendUnacknowledged rely on that.
  while (moved < sendQueue.Count() && Diff(sendNext, sendUnacknowledged + window) < 0) {
    ReliableSegment& segment = sendQueue.Get(moved++);
    segment.conversation = conversation;
    segment.command = Push;
    segment.window = work.window;
    segment.timestamp = current;
    segment.serial = sendNext++;
    segment.unacknowledged = receiveNext;
    segment.resendTime = current;
    segment.timeout = rto;
    segment.fastAckCount = 0;
    segment.transmitCount = 0;
    sendBuffer.Add(std::move(segment));
  }
  sendQueue.RemoveFront(moved);

  const uint32_t resent =
      fastResendThreshold > 0 ? static_cast<uint32_t>(fastResendThreshold) : kNoFastResend;
  // Gives a first transmission an eighth more time: with an rto of 200 it is resent after 225, or
  // after 200 in no-delay mode.
  const uint32_t extraDelay = noDelay == 0 ? rto >> 3 : 0;
  bool fastResends = false;
  bool lost = false;
  for (ReliableSegment& segment : sendBuffer) {
    bool goes = false;
    if (segment.transmitCount == 0) {
      goes = true;
      segment.transmitCount = 1;
      segment.timeout = rto;
      segment.resendTime = current + segment.timeout + extraDelay;
    } else if (Diff(current, segment.resendTime) >= 0) {
      goes = true;
      ++segment.transmitCount;
      ++timeoutRetransmissions;
      // The wait grows by a fixed step with each timeout, not by doubling: for an rto of 200 it
      // goes 200, 400, 600, or 200, 300, 400 in no-delay mode.
      segment.timeout += noDelay != 0 ? rto / 2 : rto;
      segment.resendTime = current + segment.timeout;
      lost = true;
    } else if (segment.fastAckCount >= resent) {
      goes = true;
      ++segment.transmitCount;
      segment.fastAckCount = 0;
      segment.resendTime = current + segment.timeout;
      fastResends = true;
    }
    if (!goes) continue;
    segment.timestamp = current;
    segment.window = work.window;
    segment.unacknowledged = receiveNext;
    const int size = ReliableSegment::kHeaderSize + static_cast<int>(segment.data.size());
    // Emit does nothing at position 0, so a segment that fills the mtu by itself still goes out,
    // as a datagram of its own.
    if (position + size >= static_cast<int>(mtu)) Emit(position);
    position += segment.EncodeHeader(buffer, position);
    std::ranges::copy(segment.data, buffer.begin() + position);
    position += static_cast<int>(segment.data.size());
  }
  Emit(position);

  // With 20 serials outstanding and a resend threshold of 2, the slow start threshold becomes 10
  // and the window 12. If a timeout happened in the same flush, the next block goes on from that
  // 12, leaving 6 and 1. The new window counts from the next flush.
  if (fastResends) {
    slowStartThreshold = std::max((sendNext - sendUnacknowledged) / 2, uint32_t{2});
    congestionWindow = slowStartThreshold + resent;
    congestionBytes = congestionWindow * mss;
  }
  if (lost) {
    slowStartThreshold = std::max(congestionWindow / 2, uint32_t{2});
    congestionWindow = 1;
    congestionBytes = mss;
  }
  // A congestion window of 0 would let no segment leave the queue while congestion control is on.
  if (congestionWindow < 1) {
    congestionWindow = 1;
    congestionBytes = mss;
  }
}

int ReliableSession::Input(base::BytesView data, int offset, int size) {
  const uint32_t oldUnacknowledged = sendUnacknowledged;
  if (size < ReliableSegment::kHeaderSize) return 0;
  if (offset < 0 || static_cast<std::size_t>(offset) + size > data.size())
    throw base::RangeError("The datagram lies outside its bytes");
  const base::BytesView datagram =
      data.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
  using WireFormat::Get;
  int consumed = 0;
  while (size - consumed >= ReliableSegment::kHeaderSize) {
    const int at = consumed;
    // An error ends the loop at once, but the segments before it in the datagram have already
    // taken effect.
    if (Get<uint64_t>(datagram, at) != conversation) return -1;
    const uint32_t command = Get<uint8_t>(datagram, at + 8);
    const uint32_t fragment = Get<uint8_t>(datagram, at + 9);
    const uint32_t window = Get<uint16_t>(datagram, at + 10);
    const uint32_t timestamp = Get<uint32_t>(datagram, at + 12);
    const uint32_t serial = Get<uint32_t>(datagram, at + 16);
    const uint32_t unacknowledged = Get<uint32_t>(datagram, at + 20);
    const uint32_t length = Get<uint32_t>(datagram, at + 24);
    // Compared in 64 bits, so that a huge length field cannot turn negative and pass.
    if (static_cast<int64_t>(size) - consumed - ReliableSegment::kHeaderSize < static_cast<int64_t>(length))
      return -2;
    if (command < Push || command > WindowTell) return -3;

    remoteWindow = window;
    // Every kind of segment carries the peer's window and its next expected serial, so both are
    // taken in before the command is looked at.
    DropAcknowledged(unacknowledged);
    if (command == Acknowledge) {
      if (Diff(current, timestamp) >= 0) UpdateRoundTrip(Diff(current, timestamp));
      AcknowledgeSerial(serial);
    } else if (command == Push) {
      // A serial already received is acknowledged again, since the first acknowledgement may have
      // been lost and the peer would keep resending. One beyond the window is not acknowledged, so
      // the peer sends it again later.
      if (Diff(serial, receiveNext + receiveWindow) < 0) {
        acknowledgements.Add(serial);
        acknowledgements.Add(timestamp);
        if (Diff(serial, receiveNext) >= 0) {
          ReliableSegment segment(static_cast<int>(length));
          datagram.copy(segment.data.data(), length,
                        static_cast<std::size_t>(at + ReliableSegment::kHeaderSize));
          segment.conversation = conversation;
          segment.command = command;
          segment.fragment = fragment;
          segment.window = window;
          segment.timestamp = timestamp;
          segment.serial = serial;
          segment.unacknowledged = unacknowledged;
          FilePush(std::move(segment));
        }
      }
    } else if (command == WindowAsk) {
      probe |= kProbeTell;
    }
    consumed += ReliableSegment::kHeaderSize + static_cast<int>(length);
  }
  GrowCongestionWindow(oldUnacknowledged);
  return 0;
}

void ReliableSession::DropAcknowledged(uint32_t unacknowledgedNumber) {
  int drop = 0;
  while (drop < sendBuffer.Count() && Diff(sendBuffer.Get(drop).serial, unacknowledgedNumber) < 0) ++drop;
  sendBuffer.RemoveFront(drop);
  ResetSendUnacknowledged();
}

void ReliableSession::ResetSendUnacknowledged() {
  // The oldest segment still held marks the start of the send window; with none held, everything
  // numbered so far has arrived.
  sendUnacknowledged = sendBuffer.Count() > 0 ? sendBuffer.Get(0).serial : sendNext;
}

void ReliableSession::AcknowledgeSerial(uint32_t serial) {
  if (Diff(serial, sendUnacknowledged) >= 0 && Diff(serial, sendNext) < 0) {
    for (int i = 0; i < sendBuffer.Count(); ++i) {
      ReliableSegment& segment = sendBuffer.Get(i);
      if (segment.serial == serial) {
        sendBuffer.RemoveAt(i);
        break;
      }
      // A segment passed on the way was sent before the acknowledged one and is still open. With
      // 5, 6 and 7 in flight, acknowledgements of 6 and 7 bring the count of 5 to 2.
      ++segment.fastAckCount;
    }
  }
  ResetSendUnacknowledged();
}

void ReliableSession::UpdateRoundTrip(int32_t rtt) {
  // 0 stands for no sample yet, which is why the branch below lifts an average of 0 to 1. A first
  // sample of 100 gives a variance of 50 and a timeout of 300; a second of 140 gives 105, 47 and
  // 293, before the bounds.
  if (smoothedRoundTrip == 0) {
    smoothedRoundTrip = static_cast<uint32_t>(rtt);
    roundTripVariance = static_cast<uint32_t>(rtt) / 2;
  } else {
    const auto delta = static_cast<uint32_t>(std::abs(static_cast<int64_t>(rtt) - smoothedRoundTrip));
    roundTripVariance = (3 * roundTripVariance + delta) / 4;
    smoothedRoundTrip = (7 * smoothedRoundTrip + static_cast<uint32_t>(rtt)) / 8;
    if (smoothedRoundTrip == 0) smoothedRoundTrip = 1;
  }
  rto = Bound(minimumTimeout, smoothedRoundTrip + std::max(uint32_t{1}, 4 * roundTripVariance), kMaxTimeout);
}

void ReliableSession::FilePush(ReliableSegment segment) {
  const uint32_t serial = segment.serial;
  if (Diff(serial, receiveNext + receiveWindow) >= 0 || Diff(serial, receiveNext) < 0) return;
  int place = 0;
  // Searched from the back, where a segment arriving in order belongs. With 5, 7 and 9 held, 8
  // passes 9 and goes in after 7, at index 2; a serial already held is dropped, and one below all
  // of them stays at index 0.
  for (int i = receiveBuffer.Count() - 1; i >= 0; --i) {
    const uint32_t held = receiveBuffer.Get(i).serial;
    if (held == serial) return;
    if (Diff(serial, held) > 0) {
      place = i + 1;
      break;
    }
  }
  receiveBuffer.Insert(place, std::move(segment));
  MoveInOrderSegments();
}

void ReliableSession::MoveInOrderSegments() {
  int moved = 0;
  // Stops at the first gap or when the queue is full. Receive calls this again once it has made
  // room.
  while (moved < receiveBuffer.Count() && receiveBuffer.Get(moved).serial == receiveNext &&
         static_cast<uint32_t>(receiveQueue.Count()) < receiveWindow) {
    receiveQueue.Add(std::move(receiveBuffer.Get(moved++)));
    ++receiveNext;
  }
  receiveBuffer.RemoveFront(moved);
}

void ReliableSession::GrowCongestionWindow(uint32_t oldUnacknowledged) {
  // Grows only when this datagram moved the oldest open serial forward and the peer's window
  // leaves room.
  if (Diff(sendUnacknowledged, oldUnacknowledged) <= 0 || congestionWindow >= remoteWindow) return;
  if (congestionWindow < slowStartThreshold) {
    ++congestionWindow;
    congestionBytes += mss;
  } else {
    congestionBytes = std::max(congestionBytes, mss);
    // Past the threshold the window grows by a part of a segment at a time. With an mss of 1000
    // and a window of 10 at 10000 bytes, the first step adds 100 + 62, and the window reaches 11
    // on the seventh.
    congestionBytes += mss * mss / congestionBytes + mss / 16;
    if ((congestionWindow + 1) * mss <= congestionBytes) ++congestionWindow;
  }
  if (congestionWindow > remoteWindow) {
    congestionWindow = remoteWindow;
    congestionBytes = remoteWindow * mss;
  }
}

int ReliableSession::PeekSize() const {
  if (receiveQueue.Count() == 0) return -1;
  const ReliableSegment& front = receiveQueue.Get(0);
  if (front.fragment == 0) return static_cast<int>(front.data.size());
  // The first piece tells how many follow, so a message still incomplete is known without walking
  // the queue.
  if (receiveQueue.Count() < static_cast<int>(front.fragment) + 1) return -1;
  int size = 0;
  for (const ReliableSegment& segment : receiveQueue) {
    size += static_cast<int>(segment.data.size());
    if (segment.fragment == 0) break;
  }
  return size;
}

int ReliableSession::Receive(base::Bytes& destination) {
  if (receiveQueue.Count() == 0) return -1;
  if (PeekSize() < 0) return -2;
  const bool wasFull = static_cast<uint32_t>(receiveQueue.Count()) >= receiveWindow;
  int taken = 0;
  int written = 0;
  while (taken < receiveQueue.Count()) {
    const ReliableSegment& segment = receiveQueue.Get(taken++);
    destination += segment.data;
    written += static_cast<int>(segment.data.size());
    if (segment.fragment == 0) break;
  }
  receiveQueue.RemoveFront(taken);
  MoveInOrderSegments();
  // The peer may have stopped at a window of 0, so it is told of the new room. This is judged
  // after the refill, which may have filled the queue again.
  if (wasFull && static_cast<uint32_t>(receiveQueue.Count()) < receiveWindow) probe |= kProbeTell;
  return written;
}

// A negative argument leaves its setting as it was. An interval of 0 is accepted and becomes 10,
// the lower bound.
int ReliableSession::SetNoDelay(int noDelayOn, int flushInterval, int resend, int noCongestion) {
  if (noDelayOn > 0) {
    noDelay = static_cast<uint32_t>(noDelayOn);
    minimumTimeout = kNoDelayMinimumTimeout;
  }
  if (flushInterval >= 0)
    interval = Bound(kIntervalLeast, static_cast<uint32_t>(flushInterval), kIntervalMost);
  if (resend >= 0) fastResendThreshold = resend;
  if (noCongestion >= 0) noCongestionWindow = noCongestion;
  return 0;
}

int ReliableSession::SetWindowSize(uint32_t send, uint32_t receive) {
  sendWindow = std::max(send, kWindowFloor);
  // PeekSize wants all pieces of a message in the receive queue, and the queue is filled no
  // further than this window, so it must hold at least as many segments as the peer's longest
  // message has.
  receiveWindow = std::max(receive, kWindowFloor);
  return 0;
}

}  // namespace rules
