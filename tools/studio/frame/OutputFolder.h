#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "studio/Studio.h"

namespace qv::studio {

/// The built content, with a ledger of the job that each file came from. Files outside the ledger are left alone.
class OutputFolder {
 public:
  explicit OutputFolder(Path folder);

  /// Keeps the job's files when they are all still in place.
  bool Keep(const std::string& digest);
  /// Links or copies a job's outputs in. Safe from several threads.
  void Install(const std::string& digest, const Path& outputs);
  /// Removes the files that no job of this build has kept or installed.
  void RemoveStale();
  void SaveLedger() const;

 private:
  void Claim(const std::string& file);

  Path folder_;
  std::map<std::string, std::string> digestByFile_;
  /// As the last build left them.
  std::map<std::string, std::vector<std::string>> filesByDigest_;
  std::set<std::string> claimed_;
  std::mutex mutex_;
};

}  // namespace qv::studio
