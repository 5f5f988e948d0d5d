/*
 * Runs the makers' jobs phase by phase and redoes only those whose digest the output folder does
 * not already hold. A job's digest covers its maker's code, its name and key, and the digests of
 * the jobs it needs, so a change spreads to all that depends on it. Tasks of one phase run in
 * parallel, and a phase is planned only after the one before has finished. The first failure ends
 * the build with an exception.
 */
#include "studio/frame/Build.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <ostream>
#include <thread>

#include "studio/frame/Digest.h"
#include "studio/frame/JobStore.h"
#include "studio/frame/OutputFolder.h"

namespace qv::studio {

namespace fs = std::filesystem;

namespace {

struct Task {
  Job job;
  std::string digest;
};

Digest CodeDigest(const Maker& maker, const Path& repository) {
  Digest digest;
  for (const auto& entry : maker.code) {
    const Path path = repository / entry;
    for (const Path& file : fs::is_directory(path) ? ListFiles(path) : std::vector{path}) digest.Add(ReadFile(file));
  }
  return digest;
}

class Builder {
 public:
  Builder(const BuildOptions& options, std::ostream& progress)
      : options_(options), progress_(progress), store_(options.store), output_(options.folders.output) {}

  void Run(const std::vector<Maker>& makers) {
    for (const Phase phase : {Phase::Tables, Phase::Assets, Phase::Packs, Phase::Site}) {
      std::vector<Task> tasks;
      for (const Maker& maker : makers) {
        if (maker.phase == phase) AddOutdated(maker, tasks);
      }
      RunTasks(tasks);
    }
    // Reached only when all phases have succeeded, so a failed build removes no stale files and
    // saves no ledger here.
    output_.RemoveStale();
    output_.SaveLedger();
  }

 private:
  struct Planned {
    Phase phase;
    std::string digest;
  };

  void AddOutdated(const Maker& maker, std::vector<Task>& tasks) {
    Plan plan{options_.folders};
    maker.addJobs(plan);
    const Digest code = CodeDigest(maker, options_.folders.repository);
    for (Job& job : plan.jobs) {
      const std::string digest = JobDigest(job, maker.phase, code);
      // Names are unique across all makers and phases, because needs refer to jobs by name alone.
      // Jobs that are up to date are recorded too, as later ones may need their digest.
      if (!planned_.emplace(job.name, Planned{maker.phase, digest}).second) {
        throw std::runtime_error(fmt::format("{}: two jobs are named {}", maker.name, job.name));
      }
      if (!output_.Keep(digest)) tasks.push_back({std::move(job), digest});
    }
  }

  // Takes the code digest by value, so each job of a maker adds to its own copy.
  std::string JobDigest(const Job& job, Phase phase, Digest digest) const {
    digest.Add(job.name).Add(job.key);
    for (const auto& name : job.needs) {
      const auto needed = planned_.find(name);
      // Jobs of the same phase run in no fixed order, so a needed job must belong to a strictly
      // earlier one.
      if (needed == planned_.end() || needed->second.phase >= phase) {
        throw std::runtime_error(fmt::format("{} needs {}, which no earlier phase makes", job.name, name));
      }
      digest.Add(needed->second.digest);
    }
    return digest.Hex();
  }

  void RunTasks(const std::vector<Task>& tasks) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::size_t finished = 0;
    std::string failure;
    const auto work = [&] {
      for (std::size_t index = next++; index < tasks.size(); index = next++) {
        const auto& [job, digest] = tasks[index];
        try {
          output_.Install(digest, store_.Obtain(digest, job));
          // The lock covers the counter and the progress line, while the job itself runs outside
          // it.
          const std::scoped_lock lock(mutex);
          progress_ << fmt::format("[{}/{}] {}", ++finished, tasks.size(), job.name) << std::endl;
        } catch (const std::exception& error) {
          // Moves the counter to the end so that no worker starts another task. Tasks already
          // running still finish, and only the first failure noted is kept.
          next = tasks.size();
          const std::scoped_lock lock(mutex);
          if (failure.empty()) failure = fmt::format("{}: {}", job.name, error.what());
        }
      }
    };
    std::vector<std::jthread> workers;
    // With 8 threads and 3 tasks there are 3 workers, and with no tasks none. A setting of 0
    // threads counts as 1.
    while (workers.size() < std::min<std::size_t>(std::max(options_.threads, 1U), tasks.size())) {
      workers.emplace_back(work);
    }
    // Destroying the threads joins them, so the failure can be read below without the lock.
    workers.clear();
    if (!failure.empty()) throw std::runtime_error(failure);
  }

  const BuildOptions& options_;
  std::ostream& progress_;
  JobStore store_;
  OutputFolder output_;
  std::map<std::string, Planned> planned_;
};

}  // namespace

void Build(const std::vector<Maker>& makers, const BuildOptions& options, std::ostream& progress) {
  Builder(options, progress).Run(makers);
}

}  // namespace qv::studio
