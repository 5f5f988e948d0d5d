#pragma once

#include <string>

#include "studio/Studio.h"

namespace qv::studio {

/// The outputs of finished jobs by digest, shared by all the builds of one user. Deleting it only costs time.
class JobStore {
 public:
  explicit JobStore(Path folder);

  /// "quavelo-studio" in the user's cache folder; `fallback` when there is none.
  static Path DefaultFolder(const Path& fallback);

  /// The folder with the job's outputs, running it unless it has run before. Waits for a build that is running it.
  Path Obtain(const std::string& digest, const Job& job) const;

 private:
  Path folder_;
};

}  // namespace qv::studio
