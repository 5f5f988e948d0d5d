#pragma once

#include <iosfwd>
#include <vector>

#include "studio/Studio.h"

namespace qv::studio {

struct BuildOptions {
  Folders folders;
  Path store;
  unsigned threads = 1;
};

/// Brings the output folder up to date. Throws, naming the job, at the first one that fails.
void Build(const std::vector<Maker>& makers, const BuildOptions& options, std::ostream& progress);

}  // namespace qv::studio
