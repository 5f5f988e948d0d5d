/*
 * The command line of the studio: it settles the folders, then runs the one subcommand that was
 * given. Building goes through Build with the shared job store, while checks and sheets are walked
 * here one after the other. An exception from any of them ends in the handler of main, which
 * prints it and returns a failure.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "engine/assets/Content.h"
#include "studio/Studio.h"
#include "studio/frame/Build.h"
#include "studio/frame/JobStore.h"

namespace qv::studio {
namespace {

void BuildContent(const Folders& folders) {
  const Path store = JobStore::DefaultFolder(folders.output.parent_path() / "studio-cache");
  Build(Makers(), {folders, store, std::thread::hardware_concurrency()}, std::cout);
}

bool RunChecks(const Folders& folders) {
  bool passed = true;
  for (const Check& check : Checks()) {
    Findings findings;
    check.run(folders, findings);
    for (const auto& problem : findings.problems) std::cout << check.name << ": " << problem << '\n';
    if (findings.problems.empty()) std::cout << check.name << ": ok\n";
    // A failed check does not stop the loop, so one run reports the problems of them all.
    passed = passed && findings.problems.empty();
  }
  return passed;
}

void DrawSheets(const Folders& folders, const Path& folder, const std::string& only) {
  std::filesystem::create_directories(folder);
  for (const Sheet& sheet : Sheets()) {
    // An empty name means that every sheet is drawn.
    if (only.empty() || only == sheet.name) sheet.draw(folders, folder);
  }
}

}  // namespace
}  // namespace qv::studio

int main(int argc, char** argv) try {
  using namespace qv::studio;

  // The program lies in <repository>/<build>/bin.
  const Path buildFolder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
  // For a program in /r/build/bin these are /r and /r/build/content. They are only defaults, which
  // the options below overwrite in place.
  Folders folders{buildFolder.parent_path(), buildFolder / "content"};
  Path sheetFolder;
  std::string onlySheet;

  CLI::App app("Makes and checks Quavelo's content.");
  // Falling through lets --source and --out also stand after the subcommand.
  app.fallthrough()->require_subcommand(1);
  app.add_option("--source", folders.repository, "The repository")->check(CLI::ExistingDirectory);
  app.add_option("--out", folders.output, "The built content");
  const auto* build = app.add_subcommand("build", "Make whatever is out of date");
  const auto* check = app.add_subcommand("check", "Hold the built content to the game's rules");
  auto* sheets = app.add_subcommand("sheets", "Draw overviews of the built content");
  sheets->add_option("DIR", sheetFolder, "Where to write them")->required();
  sheets->add_option("--only", onlySheet, "The name of one sheet");
  // Returns from main by itself on a bad command line or a request for help.
  CLI11_PARSE(app, argc, argv);

  // Must come after the parsing, which may change the output folder, and before the subcommands
  // run.
  qv::Content::SetRoot(folders.output.string());
  if (*build) BuildContent(folders);
  if (*sheets) DrawSheets(folders, sheetFolder, onlySheet);
  return *check && !RunChecks(folders) ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "quavelo-studio: error: " << error.what() << '\n';
  return EXIT_FAILURE;
}
