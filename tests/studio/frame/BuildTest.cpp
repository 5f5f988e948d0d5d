/*
 * Runs real builds in a temporary repository and counts how many jobs run, to show what is
 * rebuilt, what is restored from the store and what is cleaned up. One maker copies each text and
 * another packs the copy of "a" in a later phase, so a full build is three jobs. Tests change a
 * source or an output between builds, then compare the count and the files.
 */
#include "studio/frame/Build.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "studio/tables/TableMaker.h"
#include "support/TempFolder.h"

namespace qv::studio {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A repository whose texts are copied, and then joined into one file by a later phase.
class BuildTest : public testing::Test {
 protected:
  BuildTest() {
    WriteFile(root / "content/a.txt", "A");
    WriteFile(root / "content/b.txt", "B");
    WriteFile(root / "code/Copy.cpp", "1");
  }

  void AddCopies(Plan& plan) {
    for (const Path& file : ListFiles(plan.folders.Content(), ".txt")) {
      const std::string text = ReadFile(file);
      // The job runs after this function has returned, so it takes the file and text by value.
      plan.Add({file.stem(), text, [this, file, text](const Path& folder) {
                  ++runs;
                  WriteFile(folder / file.stem() / "copy", text);
                  // Throws after writing, so that a failed job leaves a half-finished output
                  // behind for the build to deal with.
                  if (text == "broken") throw SourceError(file, "title", "is broken");
                }});
    }
  }

  void AddPack(Plan& plan) {
    const auto pack = [this, output = plan.folders.output](const Path& folder) {
      ++runs;
      WriteFile(folder / "pack", ReadFile(output / "a/copy") + "!");
    };
    // Depends on "a" alone. A change to "b" must therefore not run it.
    plan.Add({"pack", "", pack, {"a"}});
  }

  void BuildInto(const Path& output, const std::vector<Maker>& makers) {
    std::ostringstream progress;
    Build(makers, {{root, output}, root / "store", 2}, progress);
  }

  /// Returns how many jobs ran.
  int Run(const char* output = "out") {
    const int before = runs;
    // The pack is listed first on purpose of its phase: it reads what the copies wrote, so the
    // phases and not the list must decide the order.
    BuildInto(root / output, {{"pack", Phase::Packs, [this](Plan& plan) { AddPack(plan); }, {}},
                              {"copy", Phase::Assets, [this](Plan& plan) { AddCopies(plan); }, {"code"}}});
    return runs - before;
  }

  // The folder comes first because root is initialised from it. The counter is atomic because jobs
  // may run on several threads.
  TempFolder folder;
  const Path root = folder.Path();
  std::atomic<int> runs = 0;
};

TEST_F(BuildTest, RunsOnlyWhatAChangeReaches) {
  EXPECT_EQ(Run(), 3);
  EXPECT_EQ(Run(), 0);
  WriteFile(root / "content/b.txt", "B2");
  EXPECT_EQ(Run(), 1);
  WriteFile(root / "content/a.txt", "A2");
  EXPECT_EQ(Run(), 2);
  EXPECT_EQ(ReadFile(root / "out/pack"), "A2!");
  WriteFile(root / "code/Copy.cpp", "2");
  // The copy maker names "code" as its source, so both copies run again. The pack follows,
  // although the copied text it reads is still the same.
  EXPECT_EQ(Run(), 3);
}

TEST_F(BuildTest, RestoresOutputsFromTheStore) {
  Run();
  WriteFile(root / "content/a.txt", "A2");
  Run();
  WriteFile(root / "content/a.txt", "A");
  remove(root / "out/b/copy");
  // Both the earlier "A" results and the deleted copy of "b" come back from the store without a
  // job running.
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(ReadFile(root / "out/pack"), "A!");
  EXPECT_EQ(ReadFile(root / "out/b/copy"), "B");
}

TEST_F(BuildTest, ConcurrentBuildsShareEachJob) {
  {
    // The jthread joins at the end of this block, so the total is read after both builds are done.
    // The counts returned by Run overlap here and are of no use.
    const std::jthread other([this] { Run("other"); });
    Run();
  }
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(ReadFile(root / "other/pack"), "A!");
}

TEST_F(BuildTest, RemovesOnlyItsOwnStaleOutputs) {
  Run();
  WriteFile(root / "out/notes", "mine");
  remove(root / "content/b.txt");
  Run();
  EXPECT_FALSE(exists(root / "out/b"));
  EXPECT_TRUE(exists(root / "out/notes"));
}

TEST_F(BuildTest, AFailedBuildLeavesNothingThatPassesForFinished) {
  Run();
  WriteFile(root / "content/a.txt", "A2");
  WriteFile(root / "content/b.txt", "broken");
  // The second attempt must fail just like the first; a stored result from the failed job would
  // let it pass.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([&] { Run(); }, ThrowsMessage<std::runtime_error>(HasSubstr("b.txt: title: is broken")));
  }
  WriteFile(root / "content/a.txt", "A");
  WriteFile(root / "content/b.txt", "B");
  Run();
  EXPECT_EQ(ReadFile(root / "out/a/copy"), "A");
  EXPECT_EQ(ReadFile(root / "out/b/copy"), "B");
}

TEST_F(BuildTest, ABrokenTableIsNamedWithItsField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"lsTips": [{"id": "first"}]})", "lsTips.0.id"},
      {R"({"lsTips": [{"contnet": ""}]})", "contnet"},
      {R"({"lsTips": [)", ""},
  };
  for (const auto& [text, field] : cases) {
    WriteFile(root / "content/tables/ConfigTips.json", text);
    const auto build = [&] { BuildInto(root / "out", {{"tables", Phase::Tables, MakeTables, {}}}); };
    EXPECT_THAT(build, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("ConfigTips.json"), HasSubstr(field))));
  }
}

}  // namespace
}  // namespace qv::studio
