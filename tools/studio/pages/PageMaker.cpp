/*
 * Adds one job to the plan for each file in the pages folder, keeping its relative path; the job
 * holds its own copy of the bytes and writes them to two places.
 */
#include "studio/pages/PageMaker.h"

#include "game/menu/settings/WebSite.h"

namespace qv::studio {

void MakePages(Plan& plan) {
  const Path source = plan.folders.Content() / kPagesFolder;
  for (const Path& file : ListFiles(source)) {
    const Path page = Path(kPagesFolder) / file.lexically_relative(source);
    const std::string bytes = ReadFile(file);
    plan.Add({page.generic_string(), bytes, [page, bytes](const Path& folder) {
                WriteFile(folder / page, bytes);
                WriteFile(folder / "site" / page, bytes);
              }});
  }
}

}  // namespace qv::studio
