/*
 * Runs whole command lines through ParseCommandLine and ToApplicationOptions, with the config
 * first written to a real file that the line can name. One test reads back the merged options, the
 * other goes through bad input and checks the message of the exception that comes out of Parse. No
 * state passes between cases, except that within a test the same config file is written anew each
 * time.
 */
#include "game/app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Strings.h"
#include "support/TempFolder.h"

namespace qv {
namespace {

class CommandLineTest : public testing::Test {
 protected:
  /// "FILE" in `line` stands for a file that holds `config`.
  ApplicationOptions Parse(const std::string& line, const std::string& config) {
    // The file exists even when `config` is empty, which the "--data-dir FILE" cases need: they
    // want a file where a folder belongs. "FILE.missing" becomes "config.json.missing", which
    // nothing creates.
    const std::string file = folder_.Path() + "/config.json";
    // The stream is a temporary, so it is closed and its text written out before the next
    // statement parses the file.
    std::ofstream(file) << config;
    return ParseCommandLine(Split(Replace(line, "FILE", file), ' ')).value().ToApplicationOptions();
  }

 private:
  TempFolder folder_;
};

TEST_F(CommandLineTest, ArgumentsWinOverTheFile) {
  // --config comes last here, so the 600x900 that beats the file's 200x200 cannot be winning by
  // its place on the line.
  const ApplicationOptions options =
      Parse("--size 600x900 --play 21003 --config FILE",
            R"({"size": "200x200", "tester": true, "host": "https://songs.test", "serviceKeys": {"ads": "k"}})");
  EXPECT_EQ(options.windowSize, glm::ivec2(600, 900));
  EXPECT_TRUE(options.platform.tester);
  EXPECT_EQ(options.platform.host, "https://songs.test");
  EXPECT_EQ(options.platform.serviceKeys.at("ads"), "k");
  EXPECT_EQ(options.playChart, 21003);
}

TEST_F(CommandLineTest, ABadOptionGetsOneLineThatShowsNoKey) {
  // A mistaken option points to the help, which a file that cannot be read does not need.
  const struct {
    const char *line, *config, *complaint;
    bool isMistake;
  } cases[] = {
      {"--loud", "", "--loud", true},
      {"--size", "", "--size", true},
      {"--size 540", "", "--size", true},
      {"--size 0x960", "", "--size", true},
      {"--host file:///etc", "", "--host", true},
      {"--play 1002", "", "--play", true},
      {"--scene Nowhere", "", "no scene called Nowhere", true},
      {"--data-dir FILE", "", "config.json\" is a file, not a folder", true},
      {"--data-dir FILE/save/game", "", "config.json\" is a file, not a folder", true},
      {"--config FILE.missing", "", "cannot read", false},
      {"--config FILE", R"({"serviceKeys": {"ads": "SECRET)", "JSON", false},
      {"--config FILE", R"({"serviceKeys": "SECRET"})", "serviceKeys", true},
      {"--config FILE", R"({"colour": 1})", "colour", true},
  };
  using namespace testing;
  // The unclosed JSON row holds "SECRET" at the very place where parsing breaks off, so a message
  // that quoted the text near the error would fail here.
  for (const auto& row : cases) {
    const Matcher<std::string> pointsToHelp = EndsWith("; see --help");
    const auto isClear = AllOf(HasSubstr(row.complaint), Not(HasSubstr("\n")), Not(HasSubstr("SECRET")),
                               row.isMistake ? pointsToHelp : Not(pointsToHelp));
    EXPECT_THAT([&] { Parse(row.line, row.config); }, ThrowsMessage<std::runtime_error>(isClear)) << row.line;
  }
}

}  // namespace
}  // namespace qv
