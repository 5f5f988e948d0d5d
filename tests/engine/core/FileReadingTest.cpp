/*
 * Reads files, devices, a pipe and a folder through the size-limited readers, and checks the
 * bytes, the too-large flag and the line that is logged.
 */
#include "engine/core/FileReading.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace qv {
namespace {

constexpr size_t kLimit = 8;

TEST(FileReadingTest, ReadsUpToTheLimitOfItsKindAndNeverWaits) {
  const TempFolder folder;
  const auto place = [&](const char* name, const char* text) {
    std::ofstream(folder.Path() + "/" + name) << text;
    return folder.Path() + "/" + name;
  };
  const std::string pipe = folder.Path() + "/pipe";
  // No one ever opens the writing end, so a reader that opened the pipe in blocking mode would
  // hang here.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    const char* name;
    std::string path;
    // No value means the read failed; an empty string means it worked and found nothing, as with
    // the pipe.
    std::optional<std::string> bytes;
    bool isTooLarge = false;
  } cases[] = {
      {"a small file", place("small", "{}"), "{}"},
      {"a file as large as the limit", place("full", "12345678"), "12345678"},
      {"a file one byte larger", place("over", "123456789"), std::nullopt, true},
      {"a device without end", "/dev/zero", std::nullopt, true},
      {"a pipe that nobody writes", pipe, ""},
      {"a folder", folder.Path(), std::nullopt},
      {"nothing", folder.Path() + "/missing", std::nullopt},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const FileBytes read = ReadFileWithin(row.path, kLimit);
    EXPECT_EQ(read.bytes, row.bytes);
    EXPECT_EQ(read.isTooLarge, row.isTooLarge);
  }
}

TEST(FileReadingTest, AFileTooLargeIsNamedWithTheLimitInOneLine) {
  std::vector<std::string> lines;
  const Log::Listener listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  // /dev/zero never ends, so the read can finish only by stopping at the limit. 64 * 1024 bytes
  // must appear as "64 KiB", in a single log line.
  EXPECT_FALSE(ReadFileUpTo("/dev/zero", 64 * file_limit::kKiB));
  EXPECT_THAT(lines, testing::ElementsAre(testing::StartsWith("/dev/zero holds more than 64 KiB")));
}

}  // namespace
}  // namespace qv
