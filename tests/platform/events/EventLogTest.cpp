/*
 * Checks that an event becomes exactly one line of JSON, and that a file without room for it is
 * moved aside first.
 */
#include "platform/events/EventLog.h"

#include <gtest/gtest.h>

#include "platform/clock/WallClock.h"
#include "platform/files/Disk.h"
#include "platform/files/FileStore.h"
#include "support/TempFolder.h"

namespace qv {
namespace {

TEST(EventLogTest, AFullFileOfAnEarlierRunIsRotatedAndAnyTextStaysOnOneLine) {
  const TempFolder folder;
  FileStore files(folder.Path(), std::make_shared<Disk>());
  const VirtualClock clock(DateTime(2027, 3, 10, 4), [] { return 0; });
  // Ten bytes short of the limit, so the next line cannot fit.
  files.Append("events/test.jsonl", std::string(EventLog::kMaxFileBytes - 10, '\n'));

  // The quote and line break come back escaped, and the byte that is no UTF-8 as a replacement
  // character.
  EventLog(files, clock).Write("test", "named", {{"name", "a\"\n\xff"}});

  EXPECT_EQ(files.Read("events/test.jsonl"),
            R"({"time":"2027-03-10T04:00:00Z","event":"named","parameters":{"name":"a\"\n�"}})"
            "\n");
  EXPECT_TRUE(files.Exists("events/test.1.jsonl"));
}

}  // namespace
}  // namespace qv
