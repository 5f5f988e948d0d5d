/*
 * Keeps the outputs of jobs in folders named by digest, so that a finished job need not run again.
 * Obtain runs a job in a ".part" folder while it holds that digest's lock file, and renames the
 * folder once the job is done. A folder under the plain digest is therefore complete, and can be
 * looked up without the lock.
 */
#include "studio/frame/JobStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace qv::studio {

namespace fs = std::filesystem;

namespace {

/// The system drops the lock with the process, so a killed build blocks nobody.
class FileLock {
 public:
  explicit FileLock(const Path& file) : descriptor_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), file.string());
    // A signal can cut the wait short with EINTR; then it asks again.
    while (flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() { close(descriptor_); }

 private:
  int descriptor_;
};

}  // namespace

JobStore::JobStore(Path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }

Path JobStore::DefaultFolder(const Path& fallback) {
  constexpr auto kName = "quavelo-studio";
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return Path(cache) / kName;
  if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".cache" / kName;
  return fallback;
}

Path JobStore::Obtain(const std::string& digest, const Job& job) const {
  const Path finished = folder_ / digest;
  if (fs::is_directory(finished)) return finished;

  const FileLock lock(folder_ / (digest + ".lock"));
  // Another build may have finished the job during the wait for the lock.
  if (fs::is_directory(finished)) return finished;

  const Path unfinished = folder_ / (digest + ".part");
  // A run that failed or was killed may have left some of its outputs here.
  fs::remove_all(unfinished);
  fs::create_directory(unfinished);
  job.run(unfinished);
  fs::rename(unfinished, finished);
  return finished;
}

}  // namespace qv::studio
