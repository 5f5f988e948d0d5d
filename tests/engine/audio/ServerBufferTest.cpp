#include "engine/audio/ServerBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv {
namespace {

constexpr double kTopUp = 0.002;

TEST(ServerBufferTest, GrowsWhenTheServerRunsDryOrNearlyButNotWhileItFillsTheBuffer) {
  ServerBuffer buffer;
  // The first request fills it, and so does the one after each change.
  EXPECT_FALSE(buffer.OnRequest(ServerBuffer::kShortestSeconds));
  EXPECT_FALSE(buffer.OnRequest(kTopUp));
  EXPECT_FALSE(buffer.OnRequest(kTopUp));
  EXPECT_DOUBLE_EQ(buffer.Seconds(), ServerBuffer::kShortestSeconds);

  // A request that leaves less than the next one's worth: it nearly ran dry.
  EXPECT_TRUE(buffer.OnRequest(ServerBuffer::kShortestSeconds - 0.002));
  const double grown = ServerBuffer::kShortestSeconds + ServerBuffer::kStepSeconds;
  EXPECT_DOUBLE_EQ(buffer.Seconds(), grown);
  EXPECT_FALSE(buffer.OnRequest(grown));
  EXPECT_FALSE(buffer.OnRequest(kTopUp));
  // What left too little of the old buffer leaves enough of the new one.
  EXPECT_FALSE(buffer.OnRequest(ServerBuffer::kShortestSeconds - 0.002));
  EXPECT_FALSE(buffer.OnRequest(grown - 0.004));
  EXPECT_TRUE(buffer.OnRequest(grown - 0.002));
  EXPECT_DOUBLE_EQ(buffer.Seconds(), grown + ServerBuffer::kStepSeconds);
  EXPECT_FALSE(buffer.OnRequest(kTopUp));

  EXPECT_TRUE(buffer.OnDropOut());
  EXPECT_DOUBLE_EQ(buffer.Seconds(), std::min(ServerBuffer::kLongestSeconds, grown + 2 * ServerBuffer::kStepSeconds));
  EXPECT_FALSE(buffer.OnRequest(buffer.Seconds()));
}

TEST(ServerBufferTest, StartsLongWhereASoundStartedIsWrittenOverTheQueue) {
  EXPECT_DOUBLE_EQ(ServerBuffer().Seconds(), ServerBuffer::kShortestSeconds);
  ServerBuffer buffer(true);
  EXPECT_DOUBLE_EQ(buffer.Seconds(), ServerBuffer::kWrittenOverSeconds);
  EXPECT_TRUE(buffer.OnDropOut());
  EXPECT_DOUBLE_EQ(buffer.Seconds(), ServerBuffer::kWrittenOverSeconds + ServerBuffer::kStepSeconds);
}

TEST(ServerBufferTest, StopsAtTheLongest) {
  ServerBuffer buffer;
  while (buffer.OnDropOut()) {
  }
  EXPECT_DOUBLE_EQ(buffer.Seconds(), ServerBuffer::kLongestSeconds);
  EXPECT_FALSE(buffer.OnRequest(kTopUp));
  EXPECT_FALSE(buffer.OnRequest(ServerBuffer::kLongestSeconds));
  EXPECT_DOUBLE_EQ(buffer.Seconds(), ServerBuffer::kLongestSeconds);
}

}  // namespace
}  // namespace qv
