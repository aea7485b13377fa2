/*
 * Drives the reliable session by hand, with segments built here and a clock that is passed to
 * Update in milliseconds, so nothing sleeps. Input takes datagrams in, Update sends what is due
 * through the output callback, and PeekSize and Receive hand over whole messages. Command 81
 * carries data, 82 acknowledges it, 83 asks for the window and 84 tells it. The last test joins
 * two sessions over a link that loses, doubles and reorders datagrams.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "rules/net/ReliableSession.h"
#include "rules/net/WireFormat.h"

using rules::ReliableSegment;
using rules::ReliableSession;

namespace {

constexpr uint64_t kConversation = 0x1234;
constexpr int kMss = ReliableSession::kMss;

/// The datagrams a session put out, in order.
struct Capture {
  std::vector<base::Bytes> datagrams;
  // The callback holds a pointer to this object, so a Capture must stay in place for as long as
  // its session can send; the tests declare it before the session for that reason.
  ReliableSession::Output Output() {
    return [this](const char* bytes, int count) {
      datagrams.emplace_back(bytes, static_cast<std::size_t>(count));
    };
  }
  /// Each segment header of every datagram, as (command, fragment, serial, length).
  std::vector<std::array<uint32_t, 4>> Segments() const {
    std::vector<std::array<uint32_t, 4>> segments;
    for (const base::Bytes& datagram : datagrams) {
      // One datagram may carry several segments back to back, each a 28-byte header and its data.
      // Two segments of one byte each start at 0 and 29 and end at 58, where no further header
      // fits.
      for (std::size_t at = 0; at + 28 <= datagram.size();) {
        const auto length = rules::WireFormat::Get<uint32_t>(datagram, static_cast<int>(at) + 24);
        segments.push_back({rules::WireFormat::Get<uint8_t>(datagram, static_cast<int>(at) + 8),
                            rules::WireFormat::Get<uint8_t>(datagram, static_cast<int>(at) + 9),
                            rules::WireFormat::Get<uint32_t>(datagram, static_cast<int>(at) + 16), length});
        at += 28 + length;
      }
    }
    return segments;
  }
};

// Builds a segment as a peer would send it. The timestamp is left at its default, and the default
// window of 32 tells the session that the peer has room.
base::Bytes Segment(uint32_t command, uint32_t serial, base::BytesView data = {},
                    uint64_t conversation = kConversation, uint32_t fragment = 0, uint32_t window = 32) {
  ReliableSegment segment;
  segment.conversation = conversation;
  segment.command = command;
  segment.serial = serial;
  segment.fragment = fragment;
  segment.window = window;
  segment.data.assign(data);
  base::Bytes bytes(28, '\0');
  segment.EncodeHeader(std::span<char>(bytes), 0);
  return bytes + segment.data;
}

int Input(ReliableSession& session, base::BytesView datagram) {
  return session.Input(datagram, 0, static_cast<int>(datagram.size()));
}

// The content depends on both position and seed, so shifted bytes or a neighbouring message taken
// for this one fail the comparison.
base::Bytes Message(int size, int seed) {
  base::Bytes message(static_cast<std::size_t>(size), '\0');
  for (int i = 0; i < size; ++i) message[i] = static_cast<char>((i * 31 + seed * 7) & 0xFF);
  return message;
}

}  // namespace

TEST(ReliableSession, AMessageIsCutIntoFragmentsOfTheSegmentSize) {
  // Fragment numbers count down to 0 at the last piece, so a receiver knows from the first one how
  // many follow: kMss + 1 bytes give 1, 0. A count of 0 still makes one empty segment.
  const std::pair<int, std::vector<uint32_t>> cases[] = {
      {0, {0}}, {1, {0}}, {kMss, {0}}, {kMss + 1, {1, 0}}, {3 * kMss, {2, 1, 0}}};
  for (const auto& [size, fragments] : cases) {
    Capture capture;
    ReliableSession session(kConversation, capture.Output());
    session.SetNoDelay(1, 10, 2, 1);
    // The buffer is one byte longer than the message and read from offset 1, which also tests the
    // offset.
    ASSERT_EQ(session.Send(Message(size + 1, 0), 1, size), 0);
    session.Update(0);
    std::vector<uint32_t> sent;
    for (const auto& segment : capture.Segments()) sent.push_back(segment[1]);
    EXPECT_EQ(sent, fragments) << size;
    // A full segment travels alone.
    for (const base::Bytes& datagram : capture.datagrams) EXPECT_LE(datagram.size(), 1400u);
  }
  ReliableSession session(kConversation, [](const char*, int) {});
  // An empty buffer is refused, unlike the count of 0 out of a buffer with bytes in the first case
  // above.
  EXPECT_EQ(session.Send({}, 0, 0), -1);
  EXPECT_EQ(session.Send(Message(255 * kMss, 1), 0, 255 * kMss), 0);
  // One byte more would need 256 fragments. The refusal queues nothing, so 255 segments remain
  // waiting.
  EXPECT_EQ(session.Send(Message(255 * kMss + 1, 1), 0, 255 * kMss + 1), -2);
  EXPECT_EQ(session.WaitSend(), 255);
}

TEST(ReliableSession, InputKeepsWhatCameBeforeAnError) {
  Capture capture;
  ReliableSession session(kConversation, capture.Output());
  // Fewer bytes than a header are ignored without an error.
  EXPECT_EQ(Input(session, base::Bytes(27, '\x01')), 0);
  // The second segment names another conversation and gives -1, but the first has already been
  // taken in and stays readable.
  EXPECT_EQ(Input(session, Segment(81, 0, "one") + Segment(81, 1, "two", 99)), -1);
  EXPECT_EQ(session.PeekSize(), 3);
  // The header promises 3 bytes of data and only 2 follow it.
  EXPECT_EQ(Input(session, Segment(81, 1, "two").substr(0, 30)), -2);
  // 80 and 85 lie just outside the known commands 81 to 84.
  EXPECT_EQ(Input(session, Segment(80, 1)), -3);
  EXPECT_EQ(Input(session, Segment(85, 1)), -3);
  base::Bytes received;
  EXPECT_EQ(session.Receive(received), 3);
  EXPECT_EQ(received, "one");
  EXPECT_EQ(session.Receive(received), -1);
  // The count of 40 reaches past the 28 bytes given, which is a caller's mistake and throws
  // instead of returning a code.
  EXPECT_THROW(session.Input(Segment(81, 1), 0, 40), base::RangeError);
}

TEST(ReliableSession, PushesAreAcknowledgedInsideTheWindowAndStoredOnce) {
  Capture capture;
  ReliableSession session(kConversation, capture.Output());
  ASSERT_EQ(Input(session, Segment(81, 1, "b") + Segment(81, 1, "b")), 0);  // a duplicate, out of order
  // Serial 1 is stored, but nothing can be read until serial 0 arrives.
  EXPECT_EQ(session.PeekSize(), -1);
  // The order inside the datagram matters. Serial 32 is judged while 0 is still awaited, so it
  // falls just outside the window; after "a" the next serial would be 2 and 32 would fit.
  ASSERT_EQ(Input(session, Segment(81, 32, "x") + Segment(81, 0, "a")), 0);  // 32 = next + window
  // A segment already taken is acknowledged again, since the peer would otherwise keep sending it
  // if the first acknowledgement was lost.
  ASSERT_EQ(Input(session, Segment(81, 0, "a")), 0);                         // already taken
  session.Update(0);
  std::vector<uint32_t> acknowledged;
  for (const auto& segment : capture.Segments()) {
    EXPECT_EQ(segment[0], 82u);
    acknowledged.push_back(segment[2]);
  }
  // One acknowledgement per push, duplicates included, in order of arrival. Serial 32 is missing
  // because it was dropped.
  EXPECT_EQ(acknowledged, (std::vector<uint32_t>{1, 1, 0, 0}));
  base::Bytes received;
  EXPECT_EQ(session.Receive(received), 1);
  EXPECT_EQ(session.Receive(received), 1);
  // Receive appends to the buffer and does not replace what it holds.
  EXPECT_EQ(received, "ab");
  EXPECT_EQ(session.Receive(received), -1);
}

TEST(ReliableSession, AWholeMessageWaitsForItsLastFragment) {
  ReliableSession session(kConversation, [](const char*, int) {});
  ASSERT_EQ(Input(session, Segment(81, 0, "ab", kConversation, 2) + Segment(81, 1, "cd", kConversation, 1)),
            0);
  EXPECT_EQ(session.PeekSize(), -1);
  base::Bytes received;
  // -2 means that a message has begun but is not whole, where -1 means that there is nothing to
  // read.
  EXPECT_EQ(session.Receive(received), -2);
  ASSERT_EQ(Input(session, Segment(81, 2, "e") + Segment(81, 3, "", kConversation, 0)), 0);
  EXPECT_EQ(session.PeekSize(), 5);
  EXPECT_EQ(session.Receive(received), 5);
  EXPECT_EQ(received, "abcde");
  EXPECT_EQ(session.PeekSize(), 0);  // a message of no bytes is whole
  EXPECT_EQ(session.Receive(received), 0);
}

TEST(ReliableSession, AWindowAskIsToldAndAClosedWindowIsProbedAtGrowingIntervals) {
  Capture capture;
  ReliableSession session(kConversation, capture.Output());
  session.Update(0);
  ASSERT_EQ(Input(session, Segment(83, 0, {}, kConversation, 0, 0)), 0);  // also reports a window of 0
  session.Update(100);
  // The only output is the answer to the ask; the closed window itself is not probed yet.
  ASSERT_EQ(capture.Segments().size(), 1u);
  EXPECT_EQ(capture.Segments()[0][0], 84u);

  capture.datagrams.clear();
  std::vector<uint32_t> asks;
  // A minute is enough for three probes: by the bounds below they come no earlier than about 7100,
  // 17600 and 33350 ms.
  for (uint32_t now = 200; now <= 60000; now += 100) {
    session.Update(now);
    if (!capture.datagrams.empty()) asks.push_back(now);
    capture.datagrams.clear();
  }
  // The wait starts at 7000 ms from the first flush that saw the window closed, then grows by half.
  ASSERT_GE(asks.size(), 3u);
  EXPECT_GE(asks[0], 100u + 7000);
  EXPECT_GE(asks[1] - asks[0], 10500u);
  EXPECT_GE(asks[2] - asks[1], 15750u);
}

// Nothing is sent in this test, yet acknowledgements feed the round-trip estimate through their
// timestamps alone. Huge samples push the timeout against its ceiling of 60000 ms, then samples of
// zero pull it down to its floor, which is lower with no-delay on.
TEST(ReliableSession, TheTimeoutStaysInsideItsBounds) {
  for (const bool noDelay : {false, true}) {
    ReliableSession session(kConversation, [](const char*, int) {});
    if (noDelay) session.SetNoDelay(1, 200, 2, 1);
    session.Update(0);
    // Acknowledgements that carry a timestamp from long ago, then from just now.
    for (const uint32_t now : {100000u, 100001u, 100002u}) {
      session.Update(now);
      for (int i = 0; i < 20; ++i) ASSERT_EQ(Input(session, Segment(82, 0)), 0);
    }
    EXPECT_LE(session.RetransmissionTimeout(), 60000u);
    // The estimate is smoothed, so it takes many samples for the earlier huge ones to fade.
    for (int i = 0; i < 300; ++i) {
      base::Bytes ack = Segment(82, 0);
      // Offset 12 holds the timestamp; setting it to the session's present time makes the round
      // trip 0.
      rules::WireFormat::Put(std::span<char>(ack), 12, uint32_t{100002});
      ASSERT_EQ(Input(session, ack), 0);
    }
    EXPECT_EQ(session.RetransmissionTimeout(), noDelay ? 30u : 100u);
  }
}

// Serial 0 is passed over by the acknowledgements of 1 and 2. With a threshold of 2 that is enough
// to send it again on the next flush; a threshold of 0 turns the early resend off and leaves it to
// the timeout.
TEST(ReliableSession, ASegmentPassedByTwoAcknowledgementsGoesAgainEarly) {
  for (const int fastResend : {2, 0}) {
    Capture capture;
    ReliableSession session(kConversation, capture.Output());
    session.SetNoDelay(1, 10, fastResend, 1);
    for (int i = 0; i < 3; ++i) session.Send("m", 0, 1);
    session.Update(0);
    ASSERT_EQ(capture.Segments().size(), 3u);
    capture.datagrams.clear();
    // The peer has 1 and 2 but not 0.
    ASSERT_EQ(Input(session, Segment(82, 1) + Segment(82, 2)), 0);
    session.Update(10);  // long before the timeout of 200 ms
    const auto segments = capture.Segments();
    if (fastResend > 0) {
      ASSERT_EQ(segments.size(), 1u);
      EXPECT_EQ(segments[0][0], 81u);
      EXPECT_EQ(segments[0][2], 0u);
    } else {
      EXPECT_TRUE(segments.empty());
    }
    // Serials 1 and 2 have left the queue; serial 0 stays there until it is acknowledged, whether
    // it was resent or not.
    EXPECT_EQ(session.WaitSend(), 1);
  }
}

TEST(ReliableSession, AClockJumpFlushesAtOnce) {
  Capture capture;
  ReliableSession session(kConversation, capture.Output());
  session.Update(0);
  session.Send("x", 0, 1);
  session.Update(50);  // not due
  EXPECT_TRUE(capture.datagrams.empty());
  // As an unsigned value this is 4294947296. A session that only waited for its next due time
  // would stay silent until the clock caught up again.
  session.Update(static_cast<uint32_t>(-20000));  // far back
  EXPECT_EQ(capture.datagrams.size(), 1u);
}

TEST(ReliableSession, AnyBytesGiveOneOfTheFourAnswers) {
  std::mt19937 random(4131);
  ReliableSession session(kConversation, [](const char*, int) {});
  session.Update(0);
  for (int round = 0; round < 20000; ++round) {
    base::Bytes datagram(random() % 200, '\0');
    for (char& byte : datagram) byte = static_cast<char>(random());
    // Purely random bytes would nearly always stop at the conversation check, so every second
    // round gets a valid conversation and command to reach the code behind it.
    if (datagram.size() >= 28 && round % 2 == 0) {
      rules::WireFormat::Put(std::span<char>(datagram), 0, kConversation);
      datagram[8] = static_cast<char>(81 + random() % 4);
      // A random 32-bit length is almost always longer than the datagram, so some rounds get a
      // small one that can fit and be accepted.
      if (round % 4 == 0) rules::WireFormat::Put(std::span<char>(datagram), 24, uint32_t(random() % 64));
    }
    const int answer = Input(session, datagram);
    ASSERT_TRUE(answer >= -3 && answer <= 0) << answer;
    session.Update(static_cast<uint32_t>(round * 10));
    base::Bytes drained;
    while (session.PeekSize() >= 0) session.Receive(drained);
  }
}

/// Carries datagrams between two sessions, losing, doubling and delaying some of them.
class LossyLink {
 public:
  explicit LossyLink(uint32_t seed) : random(seed) {}

  // The callback keeps references to the link and the queue, so both have to outlive the sessions
  // that use it.
  ReliableSession::Output Into(std::deque<std::pair<uint32_t, base::Bytes>>& queue) {
    return [this, &queue](const char* bytes, int count) {
      // A fifth of the datagrams is lost, about one in twenty arrives twice, and the rest arrive
      // once.
      const double roll = std::uniform_real_distribution<>(0, 1)(random);
      if (roll < 0.2) return;
      const uint32_t delay = static_cast<uint32_t>(random() % 4) * 10;  // reordering
      queue.emplace_back(now + delay, base::Bytes(bytes, static_cast<std::size_t>(count)));
      if (roll > 0.95)
        queue.emplace_back(now + delay + 10, base::Bytes(bytes, static_cast<std::size_t>(count)));
    };
  }

  // The queue is in order of sending, not of arrival, so the walk covers all of it: an item with a
  // short delay overtakes earlier ones that are not due yet.
  static void Deliver(std::deque<std::pair<uint32_t, base::Bytes>>& queue, uint32_t now,
                      ReliableSession& to) {
    for (auto item = queue.begin(); item != queue.end();) {
      if (item->first <= now) {
        ASSERT_EQ(to.Input(item->second, 0, static_cast<int>(item->second.size())), 0);
        item = queue.erase(item);
      } else {
        ++item;
      }
    }
  }

  // The test sets this before each Update, because delivery times are counted from it.
  uint32_t now = 0;
  std::mt19937 random;
};

TEST(ReliableSession, TwoThousandMessagesCrossALossyLinkWholeAndInOrder) {
  LossyLink link(2000);
  std::deque<std::pair<uint32_t, base::Bytes>> toB, toA;
  ReliableSession a(kConversation, link.Into(toB)), b(kConversation, link.Into(toA));
  for (ReliableSession* session : {&a, &b}) {
    session->SetNoDelay(1, 10, 2, 1);
    // A message can be read only once it is whole, so the 255 fragments of the largest one have to
    // fit in the window of 256.
    session->SetWindowSize(32, 256);
  }
  std::mt19937 sizes(7);
  std::vector<base::Bytes> messages;
  for (int i = 0; i < 2000; ++i) {
    // Every 250th message has the largest allowed size, the other tenth ones span up to eight
    // segments, and the rest are short and may be empty.
    const int size = i % 250 == 0  ? 255 * kMss
                     : i % 10 == 0 ? static_cast<int>(sizes() % (8 * kMss))
                                   : static_cast<int>(sizes() % 300);
    messages.push_back(Message(size, i));
  }
  std::size_t sent = 0, received = 0;
  // The limit on ticks makes a stalled session fail the test instead of hanging it.
  for (int tick = 0; tick < 200000 && received < messages.size(); ++tick) {
    link.now = static_cast<uint32_t>(tick * 10);
    // Sending pauses at 512 waiting segments, so the queue does not take in all messages at once.
    while (sent < messages.size() && a.WaitSend() < 512) {
      const base::Bytes& message = messages[sent];
      // The codec never sends an empty message; a byte of its own stands in for one here.
      ASSERT_EQ(a.Send(message.empty() ? base::Bytes("!") : message, 0,
                       std::max<int>(1, static_cast<int>(message.size()))),
                0);
      ++sent;
    }
    // Both ends flush before anything is delivered, so an acknowledgement for data delivered in
    // this tick leaves on a later one.
    a.Update(link.now);
    b.Update(link.now);
    LossyLink::Deliver(toB, link.now, b);
    LossyLink::Deliver(toA, link.now, a);
    for (int size = b.PeekSize(); size >= 0; size = b.PeekSize()) {
      base::Bytes message;
      ASSERT_EQ(b.Receive(message), size);
      const base::Bytes& expected = messages[received];
      ASSERT_EQ(message, expected.empty() ? "!" : expected) << "message " << received;
      ++received;
    }
  }
  EXPECT_EQ(received, messages.size());
  // Shows that the link really lost data and the timeout path ran; without this a link that loses
  // nothing would pass as well.
  EXPECT_GT(a.TimeoutRetransmissions(), 0u);
}
