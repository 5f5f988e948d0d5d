/*
 * Feeds faulty cast sources to the book's job and checks that the error names both the file and
 * the field at fault. Planning and running are separate steps: the maker only puts a job into the
 * plan, and the mistake has to surface when that job runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "studio/cast/Cast.h"
#include "support/TempFolder.h"

namespace qv::studio {
namespace {

TEST(CastBook, AMistakeStopsTheBuildWithItsFileAndField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"pieces": [{"name": "hat", "with": ["brim"]}]})", "pieces[hat].with"},
      {R"({"pieces": [{"name": "hat"}, {"name": "hat"}]})", "pieces[hat].name"},
      {R"({"pieces": [{"name": "hat", "shapes": [{"paint": "mauve"}]}]})", "shapes.paint"},
      {R"({"pieces": [{"name": "hat", "shapes": [{"kind": "Plate", "path": "M 0 0 Q 1 1"}]}]})", "shapes.path"},
      {R"({"pieces": [{"name": "hat", "shapes": [{"kind": "Tube", "points": [[0, 1], [1, 1]]}]}]})", "shapes.points"},
      {R"({"pieces": [{"name": "hat", "jiont": "head"}]})", "jiont"},
      {R"({"moves": [{"name": "hop", "beats": 2, "steps": [{"arms": "up"}]}]})", "moves[hop].steps.arms"},
  };
  for (const auto& [text, field] : cases) {
    // A new folder for each case keeps one faulty file from being read with the next. It serves as
    // both folders of the plan.
    const TempFolder folder;
    Plan plan{{folder.Path(), folder.Path()}};
    WriteFile(plan.folders.Content() / "cast/body.json", R"({"joints": [{"name": "head"}]})");
    WriteFile(plan.folders.Content() / "cast/faulty.json", text);
    MakeCastBook(plan);
    try {
      plan.jobs.at(0).run(folder.Path());
      // Reached only if the job accepts the faulty source. An exception of another type is not
      // caught here and fails the test as well.
      ADD_FAILURE() << text;
    } catch (const SourceError& error) {
      EXPECT_TRUE(Contains(error.what(), "faulty.json") && Contains(error.what(), field)) << error.what();
    }
  }
}

}  // namespace
}  // namespace qv::studio
