/*
 * Writes a table that names both real and missing pictures, and checks that each missing one is
 * reported with its table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "studio/covers/Covers.h"
#include "support/TempFolder.h"

namespace qv::studio {
namespace {

TEST(TablePictures, AMissingOneIsNamedWithItsTable) {
  const TempFolder output;
  WriteFile(Path(output.Path()) / "Configs/ConfigItem.json", R"({
    "records": [{"id": "no picture", "spriteItem": "coin"}, {"spriteItem": "lost item"}, {"spriteItem": ""}],
    "lsBGStages": ["gem", "lost stage"],
    "textureNode": "lost note"
  })");
  Findings findings;
  CheckTablePictures({QUAVELO_SOURCE_DIR, output.Path()}, findings);
  // The match is exact, so "coin" and "gem" must be found, and "no picture" must pass unreported
  // because an id is not a picture field. Names count inside records, in lists and at the top
  // level.
  EXPECT_THAT(findings.problems, testing::UnorderedElementsAre("ConfigItem names the missing picture lost item",
                                                               "ConfigItem names the missing picture lost stage",
                                                               "ConfigItem names the missing picture lost note"));
}

}  // namespace
}  // namespace qv::studio
