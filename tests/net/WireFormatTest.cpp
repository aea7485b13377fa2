/*
 * Checks the growing list and the byte layouts used on the wire. The list tests cover growth in
 * steps of 32 slots and indexes outside the items. The wire tests compare whole handshakes with
 * hex text, since both ends must agree on every byte, and read the answers back. Frames are then
 * cut from a stream that may end anywhere or carry a bad length.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/Text.h"
#include "rules/net/CompactList.h"
#include "rules/net/WireFormat.h"

using rules::CompactList;
namespace Wire = rules::WireFormat;

namespace {

// Copies the counted items only; spare slots within the capacity are left out.
std::vector<int> Items(const CompactList<int>& list) { return {list.begin(), list.end()}; }

CompactList<int> Counting(int count) {
  CompactList<int> list;
  for (int i = 0; i < count; ++i) list.Add(i);
  return list;
}

}  // namespace

TEST(CompactList, GrowsByThirtyTwoAndMovesInBlocks) {
  CompactList<int> list = Counting(32);
  EXPECT_EQ(list.Capacity(), 32);
  list.Add(32);
  EXPECT_EQ(list.Capacity(), 64);
  EXPECT_EQ(list.Count(), 33);

  CompactList<int> full = Counting(32);
  // The list is full, so it grows first and then moves all 32 items up by one; the last, 31, lands
  // in slot 32.
  EXPECT_EQ(full.Insert(0, -1), 0);
  EXPECT_EQ(full.Capacity(), 64);
  EXPECT_EQ(full.Get(0), -1);
  EXPECT_EQ(full.Get(32), 31);

  CompactList<int> small = Counting(3);
  // An index outside the items is clamped and the place actually used is returned: 99 becomes 3,
  // the end, and -4 becomes 0.
  EXPECT_EQ(small.Insert(99, 7), 3);
  EXPECT_EQ(small.Insert(-4, 8), 0);
  EXPECT_EQ(Items(small), (std::vector<int>{8, 0, 1, 2, 7}));
  small.RemoveAt(1);
  small.RemoveAt(4);  // past the count: nothing
  small.RemoveAt(-1);
  EXPECT_EQ(Items(small), (std::vector<int>{8, 1, 2, 7}));
  small.RemoveFront(0);
  small.RemoveFront(2);
  EXPECT_EQ(Items(small), (std::vector<int>{2, 7}));
}

TEST(CompactList, RemovalAndClearingLeaveTheSlotsAsTheyWere) {
  CompactList<int> list = Counting(5);
  list.RemoveFront(5);
  EXPECT_EQ(list.Count(), 0);
  list = Counting(5);
  // Removing more than there is empties the list instead of failing.
  list.RemoveFront(9);
  EXPECT_EQ(list.Count(), 0);
  list = Counting(5);
  list.Clear();
  // Clearing resets the count and not the slots, and Get checks its index against the capacity. An
  // old value can therefore still be read after Clear.
  EXPECT_EQ(list.Get(3), 3);
  EXPECT_EQ(list.Get(31), 0);  // a spare slot inside the capacity
  EXPECT_THROW(list.Get(32), base::RangeError);
  EXPECT_THROW(list.Set(-1, 0), base::RangeError);
}

TEST(WireFormat, NumbersAreLowestByteFirstAndStayInsideTheBuffer) {
  base::Bytes buffer(12, '\0');
  // Put returns the number of bytes written, so a caller can advance its offset by it.
  EXPECT_EQ(Wire::Put(std::span<char>(buffer), 0, uint64_t{0x0102030405060708}), 8);
  EXPECT_EQ(Wire::Put(std::span<char>(buffer), 8, int32_t{-2}), 4);
  EXPECT_EQ(base::ToHex(buffer), "0807060504030201feffffff");
  EXPECT_EQ(Wire::Get<int32_t>(buffer, 8), -2);
  // The first two bytes are 08 and 07, and the lower one comes first.
  EXPECT_EQ(Wire::Get<uint16_t>(buffer, 0), 0x0708);
  // Four bytes from offset 9 would end at 13, one past the buffer; the 8 bytes from offset 5 below
  // end there too.
  EXPECT_THROW(Wire::Get<uint32_t>(buffer, 9), base::RangeError);
  EXPECT_THROW(Wire::Put(std::span<char>(buffer), 5, uint64_t{1}), base::RangeError);
}

TEST(WireFormat, HandshakesHaveTheirLayouts) {
  const Wire::KeyPairPublics publics{0x1111111111111111, 0x2222222222222222};
  const base::Bytes udp = Wire::UdpHandshakeRequest(publics, "tactics");
  EXPECT_EQ(base::ToHex(udp),
            "0000000000000000"
            "1111111111111111"
            "2222222222222222" +
                base::ToHex("tactics"));
  const auto request = Wire::ReadUdpHandshakeRequest(udp);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->first.second, publics.second);
  EXPECT_EQ(request->second, "tactics");

  const base::Bytes answer = Wire::UdpHandshakeAnswer(9, publics);
  // 8 zero bytes, 1 byte of kind, 8 of id and two public values of 8 each.
  EXPECT_EQ(answer.size(), 33u);
  EXPECT_EQ(base::ToHex(answer.substr(0, 17)),
            "000000000000000001"
            "0900000000000000");
  EXPECT_EQ(Wire::ReadUdpHandshakeAnswer(answer)->id, 9u);
  // One byte short gives an empty result, not a partly filled one.
  EXPECT_FALSE(Wire::ReadUdpHandshakeAnswer(answer.substr(0, 32)));
  EXPECT_TRUE(Wire::IsControlDatagram(Wire::UdpControl(8)));
  EXPECT_FALSE(Wire::IsControlDatagram("\0\0\0\0\0\0\0"));

  const base::Bytes tcp = Wire::TcpHandshakeRequest(publics, "tactics");
  EXPECT_EQ(base::ToHex(tcp.substr(0, 13)),
            "0000000000000000"
            "18000000"
            "01");  // 17 + 7
  // Both limits keep a request within 1400 bytes: 12 of frame header, 17 of fixed payload and 1371
  // of text over TCP, or 24 and 1376 over UDP.
  EXPECT_THROW(Wire::TcpHandshakeRequest(publics, base::Bytes(1372, 'x')), base::ArgumentError);
  EXPECT_NO_THROW(Wire::TcpHandshakeRequest(publics, base::Bytes(1371, 'x')));
  EXPECT_THROW(Wire::UdpHandshakeRequest(publics, base::Bytes(1377, 'x')), base::ArgumentError);
  const base::Bytes tcpAnswer = Wire::TcpHandshakeAnswer(3, publics);
  Wire::Frame frame;
  ASSERT_EQ(Wire::CutFrame(tcpAnswer, frame), Wire::Cut::Frame);
  // 12 bytes of header and a payload of 1 + 8 + 16 = 25.
  EXPECT_EQ(frame.size, 37);
  EXPECT_EQ(Wire::ReadTcpHandshakeAnswer(frame.payload)->id, 3u);
  EXPECT_FALSE(Wire::ReadTcpHandshakeAnswer(frame.payload.substr(0, 24)));
  // The two numbers are laid end to end, each lowest byte first, which makes the 16 bytes of an
  // AES-128 key.
  EXPECT_EQ(base::ToHex(Wire::SessionKey(1, 0x0200000000000000)),
            "0100000000000000"
            "0000000000000002");
}

TEST(WireFormat, FramesAreCutWholeAndBadLengthsStopTheCutter) {
  base::Bytes stream;
  Wire::AppendFrameHeader(stream, 5, 3);
  stream += "abc";
  Wire::Frame frame;
  // The header is 8 bytes of session id and 4 of length, so 11 bytes cannot be judged yet; the 14
  // bytes below hold a whole header but only two of the three payload bytes.
  EXPECT_EQ(Wire::CutFrame(base::BytesView(stream).substr(0, 11), frame), Wire::Cut::NeedMore);
  EXPECT_EQ(Wire::CutFrame(base::BytesView(stream).substr(0, 14), frame), Wire::Cut::NeedMore);
  ASSERT_EQ(Wire::CutFrame(stream, frame), Wire::Cut::Frame);
  EXPECT_EQ(frame.sessionId, 5u);
  EXPECT_EQ(frame.payload, "abc");
  // Each stream here is a bare header, so a bad length is reported at once and not after waiting
  // for a payload that may never come.
  for (const int32_t length : {0, -1, INT32_MAX, Wire::kMaxFrameLength + 1}) {
    base::Bytes bad;
    Wire::AppendFrameHeader(bad, 5, length);
    EXPECT_EQ(Wire::CutFrame(bad, frame), Wire::Cut::BadLength) << length;
  }
  base::Bytes largest;
  Wire::AppendFrameHeader(largest, 5, Wire::kMaxFrameLength);
  // The largest length is still allowed, so the cutter simply waits for the payload.
  EXPECT_EQ(Wire::CutFrame(largest, frame), Wire::Cut::NeedMore);
}
