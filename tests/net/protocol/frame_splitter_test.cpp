#include "net/protocol/frame_splitter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/net/protocol/hex.h"
#include "tests/support/test_log.h"

namespace coral::test {
namespace {

std::vector<Bytes> Drain(FrameSplitter& splitter) {
  std::vector<Bytes> frames;
  while (const auto frame = splitter.Next()) frames.emplace_back(frame->begin(), frame->end());
  return frames;
}

TEST(FrameSplitter, GivesTheSameFramesForPiecesOfEverySize) {
  // A frame of the length field alone, in the middle and at the end, where nothing behind it tells it is complete.
  const std::vector<Bytes> frames = {Framed(Hex("0100 0800")), Framed({}), Framed(Bytes(300, 7)), Framed(Hex("01")),
                                     Framed({})};
  const Bytes stream = frames[0] + frames[1] + frames[2] + frames[3] + frames[4];
  for (size_t piece = 1; piece <= stream.size(); ++piece) {
    FrameSplitter splitter;
    std::vector<Bytes> found;
    for (size_t at = 0; at < stream.size(); at += piece) {
      splitter.Append(std::span(stream).subspan(at, std::min(piece, stream.size() - at)));
      for (const Bytes& frame : Drain(splitter)) found.push_back(frame);
    }
    ASSERT_EQ(found, frames) << "in pieces of " << piece;
  }
}

TEST(FrameSplitter, ALengthOutOfRangeBreaksTheStreamWithoutWaitingForItsBytes) {
  const Bytes good = Framed(Hex("0100 0800"));
  ExpectError("len==0 ms.Length=6 content=0 0 0 0 A FF ");
  for (const char* length : {"00000000", "03000000", "FFFFFFFF", "01001000", "FFFFFF7F"}) {
    FrameSplitter splitter;
    splitter.Append(good + Hex(length) + Hex("0AFF"));
    EXPECT_THAT(Drain(splitter), testing::ElementsAre(good));
    EXPECT_TRUE(splitter.IsBroken()) << length;
    splitter.Append(good);
    EXPECT_FALSE(splitter.Next());
  }
  // The length field alone is enough to tell.
  FrameSplitter splitter;
  splitter.Append(Hex("FFFFFFFF"));
  EXPECT_FALSE(splitter.Next());
  EXPECT_TRUE(splitter.IsBroken());
}

// A connection lasts a whole session: what has been handed out goes at the next Append.
TEST(FrameSplitter, LetsGoOfTheFramesHandedOut) {
  const Bytes frame = Framed(Bytes(100, 1));
  FrameSplitter splitter;
  for (int round = 0; round < 3; ++round) {
    splitter.Append(frame + Bytes(frame.begin(), frame.begin() + 10));
    ASSERT_EQ(Drain(splitter).size(), 1u);
    splitter.Append(std::span(frame).subspan(10));
    ASSERT_EQ(Drain(splitter).size(), 1u);
    EXPECT_EQ(splitter.HeldBytes(), frame.size()) << "round " << round;
  }
}

TEST(FrameSplitter, TakesAFrameOfOneMebibyte) {
  const Bytes largest = Framed(Bytes((1 << 20) - 4));
  FrameSplitter splitter;
  splitter.Append(largest);
  EXPECT_EQ(splitter.Next().value().size(), largest.size());
}

}  // namespace
}  // namespace coral::test
