#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The studio turns what people write in content/ into what the game loads from build/content/.
namespace qv::studio {

using Path = std::filesystem::path;

struct Folders {
  Path repository;
  /// The built content. It is also the game's content root here, so tables can be read after `Phase::Tables`.
  Path output;

  Path Content() const { return repository / "content"; }
};

/// Thrown by a maker or a job to stop the build over a broken source.
class SourceError : public std::runtime_error {
 public:
  SourceError(const Path& file, std::string_view field, std::string_view problem);
};

struct Job {
  /// Unique in the whole build, such as "audio/501".
  std::string name;
  /// Everything that the outputs depend on, apart from the maker's code: as a rule the source text itself.
  std::string key;
  /// Writes the outputs under an empty folder, laid out as in the built content. Runs on a worker thread.
  std::function<void(const Path& folder)> run;
  /// Jobs of earlier phases whose outputs `run` reads from `Folders::output`.
  std::vector<std::string> needs = {};
};

struct Plan {
  Folders folders;
  std::vector<Job> jobs = {};

  void Add(Job job) { jobs.push_back(std::move(job)); }
};

/// A maker is called once the outputs of all earlier phases are in place.
enum class Phase { Tables, Assets, Packs, Site };

struct Maker {
  std::string name;
  Phase phase;
  /// Runs in every build, so it only lists jobs and leaves the work to them.
  std::function<void(Plan&)> addJobs;
  /// Files and folders of the repository whose change makes all its jobs run again.
  std::vector<std::string> code;
};

struct Findings {
  /// Each names the offending id.
  std::vector<std::string> problems;

  void Add(std::string problem) { problems.push_back(std::move(problem)); }
  /// Returns `holds`, so that a check can stop where going on makes no sense.
  bool Require(bool holds, std::string problem);
};

struct Check {
  std::string name;
  std::function<void(const Folders&, Findings&)> run;
};

/// Draws an overview of some content into `folder`, for people to look at.
struct Sheet {
  std::string name;
  std::function<void(const Folders&, const Path& folder)> draw;
};

std::vector<Maker> Makers();
std::vector<Check> Checks();
std::vector<Sheet> Sheets();

/// Throws when the file cannot be read.
std::string ReadFile(const Path& file);
/// Makes the missing folders; throws when the file cannot be written.
void WriteFile(const Path& file, std::string_view bytes);
/// The files under `folder` at any depth, sorted; with an `extension` (".svg"), only those that have it.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

}  // namespace qv::studio
